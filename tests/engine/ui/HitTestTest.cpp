/*
 * Asks which node lies under a screen point, for canvases on the screen and in the world. HitScene
 * builds a small layout of known rectangles, and HitAt updates the interface and returns the name
 * of the node that is hit. The table test builds a new scene for each row, while the fixture tests
 * change one scene step by step. Later tests go through the camera, through the pointer query used
 * for world taps, and back from a rectangle to its point on the screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UITestNodes.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UISystem.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 750 x 1500 screen (one pixel a unit): a full-screen backdrop with a button in its middle on
// the normal layer, and a popup above the middle on the modal layer.
struct HitScene {
    // Screen, Input and UISystem are reset before the first canvas is made, because they carry
    // over from earlier scenes.
    HitScene() {
        Screen::Set(750, 1500);
        Input::Reset();
        UISystem::Instance().Reset();
        Node* normal = MakeCanvas(scene, "Normal");
        back = Graphic(
            MakeRect(scene, "back", normal, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}));
        // Covers x 275 to 475 and y 700 to 800. It is a child of the backdrop, so it lies above it
        // and is switched off with it.
        button = Graphic(MakeRect(scene, "button", back,
                                  {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}}));
        Node* modal = MakeCanvas(scene, "Modal", CanvasLayer::Modal);
        // Centred at (375, 1050), covering x 225 to 525 and y 950 to 1150, clear of the button.
        popup = Graphic(MakeRect(scene, "popup", modal,
                                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {300, 200}}));
    }
    // Gives the node an image, without which a tap would pass it by, and returns it so that calls
    // can be nested.
    static Node* Graphic(Node* node) {
        node->AddComponent<ui::Image>();
        return node;
    }
    // The update comes first so that moved, scaled or disabled nodes are seen as they are now. An
    // empty string means that nothing was hit.
    std::string HitAt(Vec2 screen) {
        UISystem::Instance().Update(false);
        Node* node = UISystem::Instance().Raycast(screen).node;
        return node ? node->Name() : "";
    }
    Scene scene;
    Node* back;
    Node* button;
    Node* popup;
};

// Gives each test the scene as its own members, for tests that change it in several steps.
class HitTestTest : public ::testing::Test, public HitScene {};

}  // namespace

TEST(HitTest, TheTopmostRaycastTargetIsHit) {
    struct Case {
        const char* name;
        std::function<void(HitScene&)> change;
        Vec2 point;
        const char* hit;
    };
    // Points are picked to tell the cases apart. Edges count as inside, so (475, 800) is still the
    // button. Scaled by 2 it covers x 175 to 575 and y 650 to 850, which takes in (570, 840).
    // Turned by 90 degrees it covers x 325 to 425 and y 650 to 850, so (375, 840) hits only
    // because of the turn.
    const Case cases[] = {
        {"child above its parent", nullptr, {375, 750}, "button"},
        {"higher layer above", nullptr, {375, 1050}, "popup"},
        {"backdrop elsewhere", nullptr, {10, 10}, "back"},
        {"edge of the button", nullptr, {475, 800}, "button"},
        {"just outside it", nullptr, {476, 801}, "back"},
        {"not a raycast target",
         [](HitScene& t) { t.popup->GetComponent<ui::Image>()->raycastTarget = false; },
         {375, 1050},
         "back"},
        {"group lets taps through",
         [](HitScene& t) { t.button->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         {375, 750},
         "back"},
        {"inactive node", [](HitScene& t) { t.button->SetActive(false); }, {375, 750}, "back"},
        {"scaled to nothing",
         [](HitScene& t) { t.button->SetLocalScale(0.0f); },
         {375, 750},
         "back"},
        {"scaled up", [](HitScene& t) { t.button->SetLocalScale(2.0f); }, {570, 840}, "button"},
        {"rotated",
         [](HitScene& t) { t.button->SetLocalEulerAngles(Vec3(0, 0, 90)); },
         {375, 840},
         "button"},
        {"disabled graphic",
         [](HitScene& t) { t.button->GetComponent<ui::Image>()->SetEnabled(false); },
         {375, 750},
         "back"},
        {"off the screen", nullptr, {-5, 750}, ""},
    };
    for (const auto& c : cases) {
        // A new scene for each row, since the changes are never undone.
        HitScene fresh;
        // Rows without a change hold an empty function, and calling one would throw.
        if (c.change) c.change(fresh);
        EXPECT_EQ(fresh.HitAt(c.point), c.hit) << c.name;
    }
}

TEST_F(HitTestTest, SiblingOrderAndLayersDecideOverlaps) {
    // Shifted 20 to the right it covers x 295 to 495, so (380, 750) lies in both buttons and only
    // their order decides.
    Node* second = Graphic(MakeRect(
        scene, "second", back, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 0}, {200, 100}}));
    EXPECT_EQ(HitAt({380, 750}), "second");
    second->SetAsFirstSibling();
    EXPECT_EQ(HitAt({380, 750}), "button");

    // A system canvas made before everything else still covers them.
    Node* system = MakeCanvas(scene, "System", CanvasLayer::System);
    // First in the hierarchy would put it at the bottom if the layer did not count for more.
    system->SetAsFirstSibling();
    Graphic(MakeRect(scene, "toast", system,
                     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}}));
    EXPECT_EQ(HitAt({375, 750}), "toast");
    system->GetComponent<Canvas>()->layer = CanvasLayer::Normal;
    // On the same layer the sorting order decides, and -1 puts this canvas below the other one.
    system->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(HitAt({375, 750}), "button");
}

TEST_F(HitTestTest, MasksClipWhatTheyHold) {
    // Covers x 275 to 475 and y 250 to 450. It has no image of its own, so it masks without being
    // hit.
    Node* viewport = MakeRect(scene, "viewport", back,
                              {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -400}, {200, 200}});
    viewport->AddComponent<RectMask>();
    Graphic(MakeRect(scene, "content", viewport,
                     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 600}}));
    EXPECT_EQ(HitAt({375, 350}), "content");
    // x 525 is within the content, which reaches 675, but outside the viewport, so the tap falls
    // through to the backdrop.
    EXPECT_EQ(HitAt({375 + 150, 350}), "back");
}

// A world canvas 2 x 2 world units, 10 in front of a camera and facing it.
TEST_F(HitTestTest, WorldCanvasesAreHitThroughTheirCamera) {
    Node* eye = scene.CreateNode("camera");
    eye->SetTag("MainCamera");
    eye->SetPosition(Vec3(0, 0, -10));
    Camera* camera = eye->AddComponent<Camera>();
    camera->cullingMask = 1u << 5;
    Node* world = scene.CreateNode("world canvas");
    world->SetLayer(5);
    world->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    // 200 units at a scale of 0.01 are 2 world units; around (1, 0, 0) the canvas covers x 0 to 2
    // and y -1 to 1, so x 1.5 is on it and 2.5 is beside it.
    RectOf(world)->sizeDelta = Vec2(200, 200);
    world->SetLocalScale(0.01f);
    world->SetPosition(Vec3(1, 0, 0));
    Graphic(MakeRect(scene, "price", world, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}));
    // Screen graphics would be hit before the world canvas, so they are switched off first.
    back->SetActive(false);
    popup->SetActive(false);

    Vec2 onCanvas(camera->WorldToScreenPoint(Vec3(1.5f, 0.5f, 0)));
    Vec2 beside(camera->WorldToScreenPoint(Vec3(2.5f, 0, 0)));
    EXPECT_EQ(HitAt(onCanvas), "price");
    EXPECT_EQ(HitAt(beside), "");
    camera->cullingMask = 1u;  // the camera no longer draws that layer
    EXPECT_EQ(HitAt(onCanvas), "");
    // With every layer drawn again the world canvas could be hit, so the backdrop wins by order
    // alone.
    camera->cullingMask = ~0u;
    back->SetActive(true);  // screen canvases come first
    EXPECT_EQ(HitAt(onCanvas), "back");
}

TEST_F(HitTestTest, PointerOverTheInterfaceForWorldTaps) {
    // IsPointerOverUI asks whatever function is installed here; no engine runs in this test to
    // install one.
    UIEventSystem::SetHitTester(
        [](const Vec2& point) { return UISystem::Instance().HitsUI(point); });
    Input::FeedTouchDown(1, Vec2(375, 1050));
    // Makes the touch fed above the current pointer state.
    Input::BeginFrame();
    EXPECT_TRUE(UIEventSystem::IsPointerOverUI());
    popup->SetActive(false);
    back->SetActive(false);
    // The touch is still down at the same point; only the interface beneath it has gone.
    Input::BeginFrame();
    UISystem::Instance().Update(false);
    EXPECT_FALSE(UIEventSystem::IsPointerOverUI());
    // The tester is static and would stay in place for later tests.
    UIEventSystem::SetHitTester(nullptr);
}

// Where a rectangle's centre lies on the screen is where a tap hits it: on a screen canvas and,
// through the main camera, on a world canvas turned away from the camera's axis.
TEST_F(HitTestTest, ARectanglesCentreOnScreenIsWhereATapHitsIt) {
    Vec2 screen(0.0f);
    // The popup's centre is 300 units above the middle of the screen: 750 + 300 = 1050.
    ASSERT_TRUE(UISystem::Instance().CenterOnScreen(*RectOf(popup), screen));
    EXPECT_NEAR(screen.x, 375, 1e-3);
    EXPECT_NEAR(screen.y, 1050, 1e-3);
    EXPECT_EQ(HitAt(screen), "popup");

    Node* eye = scene.CreateNode("camera");
    eye->SetTag("MainCamera");
    eye->SetEulerAngles(Vec3(60, -60, 0));
    // Backing off along its own view direction keeps the world origin in the middle of the view.
    eye->SetPosition(Vec3(0, 0, 0) - eye->Forward() * 50.0f);
    Camera* camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 20;
    Node* world = scene.CreateNode("world canvas");
    world->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    RectOf(world)->sizeDelta = Vec2(200, 100);
    world->SetLocalScale(0.02f);
    world->SetPosition(Vec3(3, 1, -2));
    world->SetEulerAngles(Vec3(20, 10, 0));
    Node* plate = Graphic(MakeRect(scene, "plate", world,
                                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 10}, {60, 30}}));
    back->SetActive(false);
    popup->SetActive(false);
    UISystem::Instance().Update(false);
    ASSERT_TRUE(UISystem::Instance().CenterOnScreen(*RectOf(plate), screen));
    EXPECT_EQ(HitAt(screen), "plate");
    // Works the point out a second way: the plate's centre in canvas units, taken to the world by
    // the canvas and to the screen by the camera.
    Vec2 expected(camera->WorldToScreenPoint(world->TransformPoint(Vec3(40, 10, 0))));
    EXPECT_NEAR(screen.x, expected.x, 1e-2);
    EXPECT_NEAR(screen.y, expected.y, 1e-2);
    // Behind the camera nothing can be tapped.
    eye->SetPosition(Vec3(0, 0, 0) + eye->Forward() * 50.0f);
    UISystem::Instance().Update(false);
    // An orthographic projection would still give x and y for a point behind the camera, so the
    // return value has to tell that it cannot be tapped.
    EXPECT_FALSE(UISystem::Instance().CenterOnScreen(*RectOf(plate), screen));
}
