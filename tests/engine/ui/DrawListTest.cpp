/*
 * Checks what canvases hand to the renderer: the order of their lists, vertex positions and
 * colours, clip rectangles and projections. Screen canvases are updated and collected through
 * Overlay, and their vertices are in screen pixels. World canvases are collected per camera, with
 * a view-projection matrix and a layer mask, and their vertices are in world space. In the quads
 * read here, vertex 0 and vertex 2 are opposite corners, which is how sizes and centres are
 * measured.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UITestNodes.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Screens twice the reference width: two pixels a unit.
class DrawListTest : public ::testing::Test {
  protected:
    DrawListTest() {
        Screen::Set(1500, 3000);
        UISystem::Instance().Reset();
    }
    // Centred on its parent by default; 100 units come out as 200 pixels on this screen.
    ui::Image* Square(Node* parent, const char* name, Vec2 position = Vec2(0.0f),
                      Vec2 size = Vec2(100.0f)) {
        Node* node = MakeRect(scene, name, parent,
                              {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size});
        return node->AddComponent<ui::Image>();
    }
    // Update comes before the collecting so that the lists show changes made since the last call.
    // The pointers lead to lists held by the canvases, so collect again after changing the scene.
    std::vector<const DrawList2D*> Overlay() {
        std::vector<const DrawList2D*> lists;
        UISystem::Instance().Update(true);
        UISystem::Instance().CollectOverlay(lists);
        return lists;
    }
    Scene scene;
};

}  // namespace

TEST_F(DrawListTest, ScreenCanvasesComeBackToFrontInScreenPixels) {
    // The canvases are made out of layer order on purpose, and each square's colour tells which
    // canvas a list came from: the result must be Normal, Modal, System.
    Node* system = MakeCanvas(scene, "System", CanvasLayer::System);
    Node* normal = MakeCanvas(scene, "Normal", CanvasLayer::Normal);
    MakeCanvas(scene, "Empty", CanvasLayer::Tips);
    Node* modal = MakeCanvas(scene, "Modal", CanvasLayer::Modal);
    Square(system, "s")->color = Vec4(0, 0, 1, 1);
    Square(normal, "n")->color = Vec4(1, 0, 0, 1);
    Square(modal, "m")->color = Vec4(0, 1, 0, 1);

    auto lists = Overlay();
    ASSERT_EQ(lists.size(), 3u);  // the empty canvas draws nothing
    EXPECT_EQ(lists[0]->vertices[0].color, Vec4(1, 0, 0, 1));
    EXPECT_EQ(lists[1]->vertices[0].color, Vec4(0, 1, 0, 1));
    EXPECT_EQ(lists[2]->vertices[0].color, Vec4(0, 0, 1, 1));

    // The 100-unit square in the middle of a 1500 x 3000 screen.
    const DrawList2D& list = *lists[0];
    // The centre is (750, 1500) and half the square is 50 units, or 100 pixels, which gives 650 to
    // 850 across and 1400 to 1600 up.
    EXPECT_EQ(Vec2(list.vertices[0].position), Vec2(650, 1400));
    EXPECT_EQ(Vec2(list.vertices[2].position), Vec2(850, 1600));
    // The projection takes pixels to clip space, so the screen's far corner must land on (1, 1).
    Vec4 corner = list.projection * Vec4(1500, 3000, 0, 1);
    EXPECT_NEAR(corner.x, 1, 1e-5);
    EXPECT_NEAR(corner.y, 1, 1e-5);
    EXPECT_FALSE(list.depthTest);
    ASSERT_EQ(list.commands.size(), 1u);
    // Two triangles sharing the quad's four vertices.
    EXPECT_EQ(list.commands[0].indexCount, 6u);
}

TEST_F(DrawListTest, GroupAlphaTintAndMasksReachTheVertices) {
    Node* canvas = MakeCanvas(scene, "Canvas");
    Node* window =
        MakeRect(scene, "Window", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto* group = window->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    ui::Image* image = Square(window, "Image");
    image->color = Vec4(1, 1, 1, 0.8f);
    image->SetTint(Vec4(0.5f, 0.5f, 0.5f, 1));
    auto lists = Overlay();
    ASSERT_EQ(lists.size(), 1u);
    // Colour, tint and group alpha multiply: 1 x 0.5 for red, green and blue, and 0.8 x 1 x 0.5 =
    // 0.4 for alpha. Halving is exact in floats, so plain equality works.
    EXPECT_EQ(lists[0]->vertices[0].color, Vec4(0.5f, 0.5f, 0.5f, 0.4f));

    // Invisible, yet still in the way of taps.
    group->alpha = 0;
    // At zero alpha the canvas yields no list at all, not one with transparent quads.
    EXPECT_TRUE(Overlay().empty());
    EXPECT_NE(UISystem::Instance().Raycast(Vec2(750, 1500)).graphic, nullptr);

    group->alpha = 1;
    window->AddComponent<RectMask>();
    // The window is stretched over its parent, so its size is added to the parent's 750 x 1500
    // units, hence the negative numbers.
    RectOf(window)->sizeDelta = Vec2(-650, -1400);  // 100 x 100 units in the middle
    // 400 units wide in a mask of 100, so it sticks out by 150 on either side; being the last
    // child, it is drawn by the last command.
    Square(window, "Wide", Vec2(0.0f), Vec2(400, 50));
    lists = Overlay();
    ASSERT_EQ(lists.size(), 1u);
    const DrawCommand2D& clipped = lists[0]->commands.back();
    EXPECT_TRUE(clipped.clipped);
    // Left, bottom, right and top in pixels, not a position with a size.
    EXPECT_EQ(clipped.clip, Vec4(650, 1400, 850, 1600));
}

TEST_F(DrawListTest, WorldCanvasesDrawForTheCamerasThatSeeTheirLayer) {
    Node* eye = scene.CreateNode("camera");
    eye->SetTag("MainCamera");
    eye->SetPosition(Vec3(0, 10, -10));
    eye->LookAt(Vec3(0.0f));
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 10;

    Node* world = scene.CreateNode("Price");
    world->SetLayer(3);
    auto* canvas = world->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    canvas->faceCamera = true;
    // At a scale of 0.01 the canvas measures 2 x 1 world units and the 100-unit square is 1 x 1.
    RectOf(world)->sizeDelta = Vec2(200, 100);
    world->SetLocalScale(0.01f);
    world->SetPosition(Vec3(5, 0, 0));
    Square(world, "Icon");

    std::vector<const DrawList2D*> lists;
    Mat4 viewProjection = camera->ViewProjection();
    // Bit 2 leaves out layer 3, where the canvas is; the second call uses bit 3 and finds it.
    UISystem::Instance().CollectWorld(viewProjection, 1u << 2, lists);
    EXPECT_TRUE(lists.empty());
    UISystem::Instance().CollectWorld(viewProjection, 1u << 3, lists);
    ASSERT_EQ(lists.size(), 1u);
    // The vertices are already in world space, so the camera's matrix is used unchanged.
    EXPECT_EQ(lists[0]->projection, viewProjection);
    EXPECT_TRUE(lists[0]->depthTest);
    // Turned to the camera, the square's corners are a world unit apart around the canvas.
    Vec3 centre = (lists[0]->vertices[0].position + lists[0]->vertices[2].position) * 0.5f;
    EXPECT_NEAR(glm::length(centre - Vec3(5, 0, 0)), 0, 1e-4);
    EXPECT_NEAR(glm::length(lists[0]->vertices[1].position - lists[0]->vertices[0].position), 1,
                1e-4);
    // A quaternion and its negation are the same rotation, so only the size of the dot product
    // matters.
    EXPECT_NEAR(std::abs(glm::dot(world->Rotation(), eye->Rotation())), 1, 1e-5);
}

// Glyphs are rasterised at the screen's device pixels (phone screens: two or three per layout
// pixel) and placed on whole pixels, so each texel lands on one pixel, wherever the label sits.
TEST_F(DrawListTest, TextIsRasterisedAtTheScreensDensity) {
    for (float ratio : {1.0f, 2.0f, 3.0f}) {
        Screen::Set(static_cast<int>(750 * ratio), static_cast<int>(1500 * ratio), ratio);
        // Glyphs cached for the previous density must not be reused for this one.
        GlyphCache::Instance().Reset();
        // A scene for each ratio, so that the canvas of the previous round does not add a second
        // list.
        Scene local;
        Node* canvas = MakeCanvas(local, "Canvas");
        // The offset of 0.3 and 0.7 units puts the label between pixels at each of the three
        // ratios, so whole-pixel vertices can only come from snapping.
        Node* label =
            MakeRect(local, "Label", canvas,
                     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.3f, 0.7f}, {400, 100}});
        auto* text = label->AddComponent<Text>();
        text->SetText("Hg");
        text->fontSize = 30;
        std::vector<const DrawList2D*> lists;
        UISystem::Instance().Update(true);
        UISystem::Instance().CollectOverlay(lists);
        ASSERT_EQ(lists.size(), 1u);
        const auto& vertices = lists[0]->vertices;
        // Two glyphs of four vertices each.
        ASSERT_EQ(vertices.size(), 8u);
        float screenHeight = vertices[2].position.y - vertices[0].position.y;
        // v grows down the page, so the bottom vertex has the larger value; the difference times
        // the page size is the glyph's height in texels.
        float texels = (vertices[0].uv.y - vertices[2].uv.y) * GlyphCache::kPageSize;
        EXPECT_NEAR(texels / screenHeight, 1.0f, 0.02f) << ratio;
        for (const auto& vertex : vertices) {
            Vec2 pixel(vertex.position);
            EXPECT_NEAR(pixel.x, std::round(pixel.x), 0.02f) << ratio;
            EXPECT_NEAR(pixel.y, std::round(pixel.y), 0.02f) << ratio;
        }
    }
}

TEST_F(DrawListTest, ANodeDrawsAllItsEnabledGraphicsInOrder) {
    Node* canvas = MakeCanvas(scene, "Canvas");
    Node* node = MakeRect(scene, "Stack", canvas, {});
    std::vector<ui::Image*> images;
    for (int i = 0; i < 7; ++i) {
        images.push_back(node->AddComponent<ui::Image>());
        // Reds from 0.1 to 0.7 make each image recognisable in the vertices.
        images.back()->color = Vec4(0.1f * static_cast<float>(i + 1), 0, 0, 1);
    }
    images[2]->SetEnabled(false);

    auto lists = Overlay();
    ASSERT_EQ(lists.size(), 1u);
    const auto& vertices = lists[0]->vertices;
    ASSERT_EQ(vertices.size(), 6u * 4u);
    // Counts drawn quads only, so it falls one behind i after the disabled image.
    std::size_t quad = 0;
    for (int i = 0; i < 7; ++i) {
        if (i == 2) continue;
        EXPECT_EQ(vertices[quad * 4].color, images[static_cast<std::size_t>(i)]->color) << i;
        ++quad;
    }
    EXPECT_EQ(UISystem::Instance().LastStats().elements, 6);
    // The last image added is drawn last and is therefore the one on top for taps.
    EXPECT_EQ(UISystem::Instance().Raycast(Vec2(750, 1500)).graphic, images.back());
}
