/*
 * Checks that an interface pass which keeps unchanged canvases gives the same result as one that
 * starts from nothing. The first test changes a random scene, lets UISystem draw and answer
 * raycasts, and copies the results. It then runs a separate layout, draw list build and pointer
 * over the same nodes and compares the two. The copies have to be taken first, because the fresh
 * build refills the lists the canvases hold. The second test counts how often a slowly filling bar
 * is drawn again. UISystem is shared by the whole process, so both tests reset it before building
 * a scene.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "UITestNodes.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawLists.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIPointer.h"
#include "engine/ui/UISystem.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Holds a draw list by value. The lists collected from UISystem are only pointers to lists the
// fresh build writes into again, so comparing through them would compare a list with itself.
struct ListCopy {
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand2D> commands;
};

// Compares without any tolerance, so a kept list has to hold the very values a fresh one would.
// Sizes are asserted before each loop, which keeps the indexing in range. A failed ASSERT leaves
// only this helper, and the test that called it goes on with the next canvas.
void ExpectSameList(const DrawList2D& got, const ListCopy& want, int frame) {
    ASSERT_EQ(got.vertices.size(), want.vertices.size()) << frame;
    for (std::size_t i = 0; i < want.vertices.size(); ++i) {
        ASSERT_EQ(got.vertices[i].position, want.vertices[i].position) << frame << " " << i;
        ASSERT_EQ(got.vertices[i].uv, want.vertices[i].uv) << frame << " " << i;
        ASSERT_EQ(got.vertices[i].color, want.vertices[i].color) << frame << " " << i;
    }
    ASSERT_EQ(got.indices, want.indices) << frame;
    ASSERT_EQ(got.commands.size(), want.commands.size()) << frame;
    // Fields are checked with EXPECT here, so one wrong command reports all its differences at
    // once.
    for (std::size_t c = 0; c < want.commands.size(); ++c) {
        EXPECT_EQ(got.commands[c].texture, want.commands[c].texture) << frame;
        EXPECT_EQ(got.commands[c].clipped, want.commands[c].clipped) << frame;
        EXPECT_EQ(got.commands[c].clip, want.commands[c].clip) << frame;
        EXPECT_EQ(got.commands[c].firstIndex, want.commands[c].firstIndex) << frame;
        EXPECT_EQ(got.commands[c].indexCount, want.commands[c].indexCount) << frame;
    }
}

}  // namespace

// Frame after frame of random changes made the way game code makes them (fields set directly,
// setters, nodes turned off, added, moved and destroyed, the screen turned), the interface pass
// that keeps the canvases nothing changed under draws and hits exactly what a pass laying out
// and drawing everything afresh does.
TEST(KeptLayoutTest, KeptCanvasesDrawAndHitWhatFreshOnesDo) {
    Screen::Set(750, 1500);
    UISystem::Instance().Reset();
    Scene scene;
    Node* eye = scene.CreateNode("camera");
    eye->SetTag("MainCamera");
    eye->SetPosition(Vec3(0, 10, -10));
    eye->LookAt(Vec3(0.0f));
    eye->AddComponent<Camera>();

    // The fixed seed repeats the same changes on each run of a build, so the frame number in a
    // failure message leads back to the same state.
    std::mt19937 random(11);
    // Gives 0 to count - 1. The count must be above zero, since the remainder of a division by
    // zero is undefined; callers check lists that can become empty.
    auto pick = [&](int count) {
        return static_cast<int>(random() % static_cast<unsigned>(count));
    };
    // Gives one of nine steps from -4 to 4 times the scale: some(20) lies between -80 and 80 in
    // steps of 20.
    auto some = [&](float scale) { return scale * static_cast<float>(pick(9) - 4); };

    // These are plain pointers to nodes and components in the scene. Whatever destroys a node has
    // to take its entries out of these lists, or a later random pick would touch freed memory.
    std::vector<Node*> canvases, panels;
    std::vector<ui::Image*> images;
    std::vector<Text*> texts;
    std::vector<CanvasGroup*> groups;
    std::vector<VerticalLayoutGroup*> columns;
    // Adds a row with an image and, half the time, a label stretched over it. Both are entered in
    // the lists above, so rows added halfway through the run are picked for later changes too.
    auto addRow = [&](Node* parent) {
        Node* row = MakeRect(
            scene, "row", parent,
            {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, Vec2(some(20), some(20)), Vec2(120, 40)});
        images.push_back(row->AddComponent<ui::Image>());
        if (pick(2) == 0) {
            Node* label = MakeRect(scene, "label", row, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
            texts.push_back(label->AddComponent<Text>());
            texts.back()->SetText("row");
        }
        return row;
    };
    for (int c = 0; c < 4; ++c) {
        Node* canvas = MakeCanvas(scene, "canvas");
        // The last canvas stands in the world and turns to the camera, so moving the camera can
        // change its picture although none of its own fields changed. At a scale of 0.01 its 400 x
        // 300 units are 4 x 3 in the world.
        if (c == 3) {
            auto* world = canvas->GetComponent<Canvas>();
            world->renderMode = RenderMode::WorldSpace;
            world->faceCamera = true;
            RectOf(canvas)->sizeDelta = Vec2(400, 300);
            canvas->SetLocalScale(0.01f);
        }
        canvases.push_back(canvas);
        for (int p = 0; p < 2; ++p) {
            Node* panel = MakeRect(scene, "panel", canvas,
                                   {{0.5f, 0.5f},
                                    {0.5f, 0.5f},
                                    {0.5f, 0.5f},
                                    Vec2(some(30), some(30)),
                                    Vec2(300, 200)});
            groups.push_back(panel->AddComponent<CanvasGroup>());
            // One panel of each canvas masks its rows, which brings clipped commands into the
            // comparison.
            if (p == 1) panel->AddComponent<RectMask>();
            auto* column = panel->AddComponent<VerticalLayoutGroup>();
            // Canvases 0 and 2 size their panels to the content; 1 and 3 leave them as they are.
            column->fitContent = c % 2 == 0;
            columns.push_back(column);
            panels.push_back(panel);
            for (int r = 0; r < 3; ++r)
                addRow(panel);
        }
    }

    // Lives through all frames, like the pointer inside a running system, and is handed the fresh
    // layout of each frame before it is asked for hits.
    UIPointer freshPointer;
    int laidOut = 0, placed = 0;
    for (int frame = 0; frame < 240; ++frame) {
        // Makes zero, one or two changes. Frames with none matter as much as the others, since
        // there the canvases can be kept. The check for an empty list protects pick from a count
        // of zero.
        for (int change = pick(3); change > 0 && !images.empty(); --change) {
            ui::Image* image =
                images[static_cast<std::size_t>(pick(static_cast<int>(images.size())))];
            Node* panel = panels[static_cast<std::size_t>(pick(static_cast<int>(panels.size())))];
            // Many cases write a field directly, with no setter to announce it, so the pass has to
            // notice the new value by itself. Values 0 to 12 have their own case and 13 falls to
            // the default.
            switch (pick(14)) {
                case 0:
                    image->color = Vec4(0.1f * static_cast<float>(pick(10)), 0.5f, 0.5f, 1);
                    break;
                case 1:
                    // Eleven steps let the amount reach both ends, 0 and 1.
                    image->SetFillAmount(0.1f * static_cast<float>(pick(11)));
                    break;
                case 2:
                    image->raycastTarget = !image->raycastTarget;
                    break;
                case 3:
                    image->SetEnabled(!image->Enabled());
                    break;
                case 4:
                    // Widths stay between 40 and 120 and heights between 20 and 60, so a row never
                    // shrinks to nothing.
                    RectOf(&image->GetNode())->sizeDelta = Vec2(80 + some(10), 40 + some(5));
                    break;
                case 5:
                    RectOf(&image->GetNode())->SetAnchoredPosition(Vec2(some(15), some(15)));
                    break;
                case 6:
                    image->GetNode().SetActive(!image->GetNode().ActiveSelf());
                    break;
                case 7:
                    // Steps through 0, 0.25, 0.5, 0.75 and 1, so groups also become fully
                    // transparent and come back.
                    groups[static_cast<std::size_t>(pick(static_cast<int>(groups.size())))]->alpha =
                        0.25f * static_cast<float>(pick(5));
                    break;
                case 8:
                    columns[static_cast<std::size_t>(pick(static_cast<int>(columns.size())))]
                        ->spacing = some(3) + 12;
                    break;
                case 9:
                    if (!texts.empty()) {
                        Text* text =
                            texts[static_cast<std::size_t>(pick(static_cast<int>(texts.size())))];
                        if (pick(2) == 0)
                            text->SetText(pick(2) == 0 ? "one" : "two lines\nhere");
                        else
                            text->fontSize = 20 + some(2);
                    }
                    break;
                case 10:
                    addRow(panel);
                    break;
                case 11:
                    // Needs two children, so this case never takes the last row of a panel.
                    if (panel->ChildCount() > 1) {
                        Node* row = panel->Child(pick(panel->ChildCount()));
                        // The lists are cleaned before Destroy because the tests on each entry
                        // still read its node. An image sits on the row itself and is found by
                        // comparing nodes; a label hangs below the row and is found through its
                        // parent.
                        std::erase_if(images, [row](ui::Image* i) { return &i->GetNode() == row; });
                        std::erase_if(texts,
                                      [row](Text* t) { return t->GetNode().IsChildOf(*row); });
                        row->Destroy();
                    }
                    break;
                case 12:
                    // The new panel may belong to another canvas, in which case both the canvas
                    // left behind and the one joined have changed.
                    image->GetNode().SetParent(panel, false);
                    break;
                default:
                    canvases[3]->SetPosition(Vec3(some(1), 0, some(1)));
            }
        }
        // Happens on frames 59, 119, 179 and 239, with a width of 750, 800, 850 or 900. A pick of
        // 0 sets 750, which may be no change at all.
        if (frame % 60 == 59) Screen::Set(750 + 50 * pick(4), 1500);
        if (frame % 40 == 39) eye->SetPosition(Vec3(some(2), 10, -10));

        Time::Advance(1.0f / 60.0f);
        scene.Update();
        UISystem& system = UISystem::Instance();
        system.Update(true);
        // Overlay lists are collected before world lists. The fresh layout is walked in the same
        // order below, so the two sides can be matched by position alone.
        std::vector<const DrawList2D*> lists;
        system.CollectOverlay(lists);
        system.CollectWorld(Camera::Main()->ViewProjection(), ~0u, lists);
        std::vector<ListCopy> kept;
        for (const DrawList2D* list : lists)
            kept.push_back({list->vertices, list->indices, list->commands});
        // Hits are asked for on a grid of 26 by 41 points, before the fresh pass runs. The loops
        // are repeated below in the same order, so a running index is enough to pair them.
        std::vector<UIPointer::Hit> keptHits;
        for (int y = 0; y < 1500; y += 37)
            for (int x = 0; x < 750; x += 29)
                keptHits.push_back(system.Raycast(Vec2(x, y)));
        laidOut += system.LastStats().canvasesLaidOut;
        placed += static_cast<int>(canvases.size());

        // Afresh: a layout and draw lists of their own fill the canvases' lists again.
        UILayout fresh;
        fresh.Run();
        UIDrawLists freshLists;
        freshLists.Build(fresh);
        freshPointer.RecordHits(fresh);
        std::size_t at = 0;
        for (const auto* group : {&fresh.Overlay(), &fresh.World()})
            for (const PlacedCanvas& canvas : *group) {
                const DrawList2D& list = canvas.canvas->List();
                // A canvas that draws nothing is passed over without advancing the index, as the
                // collected lists are expected to leave it out.
                if (list.commands.empty()) continue;
                ASSERT_LT(at, kept.size()) << frame;
                ExpectSameList(list, kept[at++], frame);
            }
        // Catches kept lists left over after the last fresh one, such as a canvas that should have
        // stopped drawing.
        ASSERT_EQ(at, kept.size()) << frame;
        std::size_t hit = 0;
        for (int y = 0; y < 1500; y += 37)
            for (int x = 0; x < 750; x += 29) {
                UIPointer::Hit want = freshPointer.Raycast(Vec2(x, y));
                ASSERT_EQ(keptHits[hit].graphic, want.graphic) << frame << " " << x << "," << y;
                ASSERT_EQ(keptHits[hit].interactable, want.interactable) << frame;
                ++hit;
            }
    }
    // Four canvases over 240 frames make 960 placements, so fewer than 480 layouts are allowed.
    // The lower bound below keeps a count stuck near zero from passing.
    EXPECT_LT(laidOut, placed / 2) << "most canvases keep their layout";
    EXPECT_GT(laidOut, 20) << "and changes lay them out afresh";
}

// A bar that fills slowly is drawn again when it shows a pixel more, not at every step in
// between; what it shows is never a pixel off the amount.
TEST(KeptLayoutTest, AFillIsDrawnAgainAtEachPixel) {
    Screen::Set(750, 1500);  // a unit is a pixel
    UISystem::Instance().Reset();
    Scene scene;
    Node* canvas = MakeCanvas(scene, "canvas");
    // The pivot is on the left edge and anchored to the canvas centre, so the bar starts at x =
    // 375 and a full one reaches 200 further right.
    Node* bar = MakeRect(scene, "bar", canvas,
                         {Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(200, 20)});
    auto* fill = bar->AddComponent<ui::Image>();
    UISystem& system = UISystem::Instance();
    // Finds the rightmost vertex and measures it from the bar's left edge. With no vertices it
    // gives a huge negative number, which fails the checks on it.
    auto rightEdge = [&] {
        float right = -1e9f;
        for (const Vertex2D& vertex : canvas->GetComponent<Canvas>()->List().vertices)
            right = std::max(right, vertex.position.x);
        return right - 375.0f;
    };
    fill->SetFillAmount(0.5f);
    Time::Advance(1.0f / 60.0f);
    system.Update(true);
    ASSERT_NEAR(rightEdge(), 100.0f, 1e-3f);

    struct Step {
        float amount;
        bool drawn;
    };
    // On 200 pixels, 0.501 and 0.504 ask for 100.2 and 100.8, less than a pixel from the 100
    // drawn. 0.5055 asks for 101.1 and is drawn; 0.508 is 101.6, only half a pixel on. Falling to
    // 0.1 draws again, and repeating it does not.
    const Step steps[] = {{0.501f, false}, {0.504f, false}, {0.5055f, true}, {0.508f, false},
                          {0.52f, true},   {0.1f, true},    {0.1f, false}};
    for (const Step& step : steps) {
        fill->SetFillAmount(step.amount);
        Time::Advance(1.0f / 60.0f);
        system.Update(true);
        EXPECT_EQ(system.LastStats().canvasesDrawn, step.drawn ? 1 : 0) << step.amount;
        // Holds for skipped steps too: at 0.504 the edge may still stand at 100 while the amount
        // asks for 100.8.
        EXPECT_LT(std::abs(rightEdge() - 200.0f * step.amount), 1.0f) << step.amount;
    }
}
