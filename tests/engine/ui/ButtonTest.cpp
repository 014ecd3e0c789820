/*
 * Feeds raw mouse and touch input to a centred button and checks clicks, pressed state and tint
 * after each interface frame. Most tests queue input inside UIFrame or UITap, let that frame
 * deliver it, then read the button or a counter raised by a listener. Screen, Input and UISystem
 * are shared by the whole process, so the fixture resets them before building its scene. The
 * listener list is also tested without a scene, and one last test runs the same tap through a
 * whole engine.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "UIFrames.h"
#include "UITestNodes.h"
#include "engine/core/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEventSystem.h"
#include "support/EngineOnlyFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 200 x 100 button in the middle of a 750 x 1500 screen.
class ButtonTest : public ::testing::Test {
  protected:
    ButtonTest() {
        Screen::Set(750, 1500);
        Input::Reset();
        UISystem::Instance().Reset();
        canvas = MakeCanvas(scene, "Canvas");
        // Anchored and pivoted at the centre, the button covers x 275 to 475 and y 700 to 800,
        // with y growing upwards.
        node = MakeRect(scene, "Button", canvas,
                        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
        image = node->AddComponent<ui::Image>();
        button = node->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    // Input is static, so a press left held by one test would otherwise be seen by the next.
    ~ButtonTest() override { Input::Reset(); }

    Scene scene;
    Node* canvas;
    Node* node;
    ui::Image* image;
    Button* button;
    int clicks = 0;
    const Vec2 on{375, 750};
    // 500 pixels below the button's lower edge at y 700.
    const Vec2 off{375, 200};
};

}  // namespace

TEST_F(ButtonTest, AClickIsAPressAndAReleaseOnTheButton) {
    struct Case {
        const char* name;
        Vec2 down, up;
        int clicks;
    };
    const Case cases[] = {
        {"on, on", {375, 750}, {380, 760}, 1},
        {"on, off", {375, 750}, {375, 200}, 0},
        {"off, on", {375, 200}, {375, 750}, 0},
    };
    for (const auto& c : cases) {
        // The rows share one button and one counter, so each starts again from zero.
        clicks = 0;
        UITap(scene, c.down, c.up);
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_FALSE(button->IsPressed()) << c.name;
    }
    // Touches are the same pointer.
    clicks = 0;
    // Press and release go into separate frames, as they would with a real finger; 3 is just a
    // finger id and must match in both.
    UIFrame(scene, [&] { Input::FeedTouchDown(3, on); });
    UIFrame(scene, [&] { Input::FeedTouchUp(3, on); });
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressedTintsItsGraphicWhileThePointerStaysOnIt) {
    UIFrame(scene, [&] { Input::FeedMouseDown(on); });
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->Tint(), button->pressedColor);
    // Leaving with the pointer still down clears the pressed look but not the press itself.
    UIFrame(scene, [&] { Input::FeedMouseMove(off); });
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(image->Tint(), button->normalColor);
    // No second press is fed: coming back is enough to be pressed again, and the release then
    // counts as a click.
    UIFrame(scene, [&] { Input::FeedMouseMove(on); });
    EXPECT_TRUE(button->IsPressed());
    UIFrame(scene, [&] { Input::FeedMouseUp(on); });
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->Tint(), button->normalColor);
}

TEST_F(ButtonTest, DisabledButtonsAndGroupsDoNotClick) {
    button->SetInteractable(false);
    // The tint changes inside SetInteractable, before any frame has run.
    EXPECT_EQ(image->Tint(), button->disabledColor);
    UITap(scene, on, on);
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    // The group sits on the canvas, an ancestor of the button, and blocks it although the button
    // itself is interactable again.
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    UITap(scene, on, on);
    EXPECT_EQ(clicks, 0);

    // A label over the button passes the tap to it.
    group->interactable = true;
    // Anchors from 0 to 1 with zero size stretch the label over the whole button, so its image is
    // hit first and the click has to travel up to the parent.
    Node* label = MakeRect(scene, "Label", node, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    label->AddComponent<ui::Image>();
    UITap(scene, on, on);
    EXPECT_EQ(clicks, 1);
}

// A listener may close the window the button is on.
TEST_F(ButtonTest, AListenerMayDestroyItsButton) {
    // Added after the counting listener, so the click is counted before the node is destroyed in
    // the middle of Invoke.
    button->onClick.AddListener([this] { node->Destroy(); });
    UITap(scene, on, on);
    EXPECT_EQ(clicks, 1);
    // From here the test reads only its own counter, because node and button may no longer be
    // used.
    UITap(scene, on, on);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, APressedButtonThatGoesAwayForgetsThePress) {
    UIFrame(scene, [&] { Input::FeedMouseDown(on); });
    node->SetActive(false);
    UIFrame(scene, [&] { Input::FeedMouseUp(on); });
    // Made active again before the checks, so that a press remembered across the inactive time
    // would show.
    node->SetActive(true);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());
}

namespace {

// Logs its id for one method and the negated id for the other, so a single list of numbers tells
// which owner and method ran, and in what order.
struct Owner {
    std::vector<int>* log;
    int id;
    void Clicked() { log->push_back(id); }
    void Other() { log->push_back(-id); }
};

}  // namespace

TEST(ClickEvent, ListenersAreAddedAndRemovedByIdOrByOwnerAndMethod) {
    std::vector<int> log;
    Owner a{&log, 1}, b{&log, 2};
    ClickEvent event;
    int lambda = event.AddListener([&] { log.push_back(0); });
    event.AddListener(&a, &Owner::Clicked);
    event.AddListener(&b, &Owner::Clicked);
    event.AddListener(&a, &Owner::Other);
    event.Invoke();
    // Listeners run in the order they were added, lambdas and methods alike.
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, -1}));

    log.clear();
    event.RemoveListener(&a, &Owner::Clicked);  // only that method of that owner
    event.RemoveListener(lambda);
    // An id that belongs to no listener is ignored.
    event.RemoveListener(12345);
    event.Invoke();
    EXPECT_EQ(log, (std::vector<int>{2, -1}));

    // A listener that changes the list affects the next run only.
    log.clear();
    // This listener comes last and removes itself along with the others while it is running.
    event.AddListener([&] { event.RemoveAllListeners(); });
    event.Invoke();
    EXPECT_EQ(log, (std::vector<int>{2, -1}));
    EXPECT_EQ(event.ListenerCount(), 0);
}

namespace {

class InterfaceInEngineTest : public EngineOnlyFixture {};

}  // namespace

// The engine runs the interface's pointer handling before the scene, hands the canvases to the
// renderer and answers the world's "is the pointer over the interface" question.
TEST_F(InterfaceInEngineTest, TheEngineWiresTapsDrawingAndThePointerQuery) {
    Screen::Set(750, 1500);
    Scene& scene = GetScene();
    Node* canvas = MakeCanvas(scene, "Canvas");
    Node* node = MakeRect(scene, "Button", canvas,
                          {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
    node->AddComponent<ui::Image>();
    int clicks = 0;
    node->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    Input::FeedMouseDown(Vec2(375, 750));
    RunFrames(1);
    EXPECT_TRUE(UIEventSystem::IsPointerOverUI());
    Input::FeedMouseUp(Vec2(375, 750));
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
    Input::FeedMouseMove(Vec2(10, 10));
    RunFrames(1);
    EXPECT_FALSE(UIEventSystem::IsPointerOverUI());

    std::vector<const DrawList2D*> lists;
    DrawListSources::CollectOverlay(lists);
    // The canvas's own list is looked up by address, so a copy of it would not pass.
    EXPECT_NE(std::find(lists.begin(), lists.end(), &canvas->GetComponent<Canvas>()->List()),
              lists.end());

    engine_.reset();
    // The same point was over the button before; with the engine gone the query answers false.
    // Nothing from the scene may be touched after the reset.
    EXPECT_FALSE(UIEventSystem::HitsUI(Vec2(375, 750)));
}
