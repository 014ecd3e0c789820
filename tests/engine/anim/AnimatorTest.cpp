/*
 * Checks how an Animator turns triggers, bools and enabling into timed events and tweened motions.
 * The fixture puts a Journal on one node; each test attaches an animator with its rules through
 * Make, sets parameters, moves the clock with Step and compares what reached heard_. Events run on
 * the animator's own clock, stepped by Animator::StepAll, while motions run as tweens and need
 * engine::Tweens::Step instead. The last test builds the animator from template text and counts
 * the warnings for its faulty entries.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"

using engine::Animator;
using engine::Node;
using When = engine::Animator::EventRule::When;

namespace {

// Writes each event it hears, prefixed with its own name, into a list that several journals can
// share, which shows both who heard an event and in what order. The event is recorded before react
// runs, so it is kept even when the reaction hides or destroys the node. The list is held by
// reference and must outlive the journal.
class Journal : public engine::Component, public engine::AnimationEventListener {
  public:
    explicit Journal(std::vector<std::string>& heard, std::string name = "")
        : heard_(heard), name_(std::move(name)) {}
    std::function<void(std::string_view)> react;
    void OnAnimationEvent(std::string_view event) override {
        heard_.push_back(name_ + std::string(event));
        if (react) react(event);
    }

  private:
    std::vector<std::string>& heard_;
    std::string name_;
};

// One node with one unnamed Journal, ready for an animator. Members are initialized in the order
// they are declared, so scene_ must stay ahead of node_, and both node_ and heard_ ahead of
// journal_, whose initializer uses them.
class AnimatorTest : public ::testing::Test {
  protected:
    // Rules are authored before the animator is enabled, as a template does.
    Animator* Make(std::vector<Animator::EventRule> rules) {
        auto made = std::make_unique<Animator>();
        for (auto& rule : rules)
            made->AddRule(rule);
        // Taken before the move, which leaves made empty; from then on the node owns the animator.
        Animator* animator = made.get();
        node_->AttachComponent(std::move(made));
        return animator;
    }
    // Passes the same seconds as scaled and unscaled time, so a test that must tell the two apart
    // calls StepAll itself.
    static void Step(float seconds, int steps = 1) {
        for (int i = 0; i < steps; ++i)
            Animator::StepAll(seconds, seconds);
    }

    engine::Scene scene_;
    Node* node_ = scene_.CreateNode("overlay");
    std::vector<std::string> heard_;
    Journal* journal_ = node_->AddComponent<Journal>(heard_);
};

}  // namespace

TEST_F(AnimatorTest, TriggersFireTheirEventsAfterTheAuthoredTimeToEveryListenerOfTheNode) {
    Animator* animator = Make({{When::Trigger, "Next", true, 0.5f, "DarkDown"},
                               {When::Trigger, "Disable", true, 0.5f, "DarkUp"}});
    node_->AddComponent<Journal>(heard_, "second:");
    Node* elsewhere = scene_.CreateNode("elsewhere");
    elsewhere->AddComponent<Journal>(heard_, "elsewhere:");

    // Four steps reach 0.4 s, short of the authored 0.5; the fifth reaches it. Both journals on
    // the node hear the event in the order they were added, the one on the other node does not,
    // and the "Disable" rule stays quiet because its trigger is not set.
    animator->SetTrigger("Next");
    Step(0.1f, 4);
    EXPECT_TRUE(heard_.empty());
    Step(0.1f);
    EXPECT_EQ(heard_, (std::vector<std::string>{"DarkDown", "second:DarkDown"}));
    Step(1);
    EXPECT_EQ(heard_.size(), 2u);     // once only
    animator->SetTrigger("Unknown");  // no rule: nothing
    Step(1);
    EXPECT_EQ(heard_.size(), 2u);
}

TEST_F(AnimatorTest, BoolsFireOnlyWhenTheyChangeToTheAuthoredValue) {
    Animator* animator =
        Make({{When::Bool, "Ready", true, 0, "Up"}, {When::Bool, "Ready", false, 0, "Down"}});
    // A bool not yet set counts as false, so this is no change and must not fire "Down".
    animator->SetBool("Ready", false);  // already false
    animator->SetBool("Ready", true);
    animator->SetBool("Ready", true);
    Step(0.01f);
    animator->SetBool("Ready", false);
    Step(0.01f);
    EXPECT_EQ(heard_, (std::vector<std::string>{"Up", "Down"}));
    EXPECT_TRUE(!animator->GetBool("Ready"));
    animator->SetFloat("Speed", 0.5f);
    EXPECT_EQ(animator->GetFloat("Speed"), 0.5f);
    // Reading a float that was not set gives 0 instead of failing.
    EXPECT_EQ(animator->GetFloat("Missing"), 0.0f);
}

TEST_F(AnimatorTest, EnableRulesRunEachTimeTheObjectIsShownAndHidingDropsWhatWaits) {
    Animator* animator = Make({{When::Enable, "", true, 1.0f, "FinishAppear"}});
    // The node is already active when the animator is attached, so the enable rule is waiting at
    // once.
    EXPECT_EQ(animator->PendingEventCount(), 1);
    Step(0.5f);
    node_->SetActive(false);
    EXPECT_EQ(animator->PendingEventCount(), 0);
    animator->SetTrigger("Next");  // hidden: plays nothing
    Step(2);
    EXPECT_TRUE(heard_.empty());
    node_->SetActive(true);
    // Had the 0.5 s from before the hiding been kept, this step would bring it to 1.1 s and fire.
    // Counted afresh it is 0.6 s, and the 0.5 s step after it passes the authored second.
    Step(0.6f);
    EXPECT_TRUE(heard_.empty());  // counts from the new showing
    Step(0.5f);
    EXPECT_EQ(heard_, std::vector<std::string>{"FinishAppear"});
}

TEST_F(AnimatorTest, SpeedAndUnscaledTimeDriveTheClock) {
    struct Case {
        float speed;
        bool unscaled;
        float scaled, unscaledSeconds;
        bool fires;
    };
    // An event due after 0.5 s fires when speed times the chosen time reaches it: 2 * 0.26 = 0.52
    // fires, 0.5 * 0.9 = 0.45 does not. Speeds of 0 and -3 fire nothing however long the step. The
    // two cases with 0.55 s of unscaled time alone differ in the unscaled flag, which picks the
    // clock.
    const Case cases[] = {
        {2, false, 0.26f, 0, true}, {0.5f, false, 0.9f, 0, false}, {0, false, 100, 100, false},
        {1, true, 0, 0.55f, true},  {1, false, 0, 0.55f, false},   {-3, false, 10, 10, false},
    };
    for (const auto& c : cases) {
        heard_.clear();
        Animator* animator = Make({{When::Trigger, "Go", true, 0.5f, "E"}});
        animator->speed = c.speed;
        animator->unscaled = c.unscaled;
        animator->SetTrigger("Go");
        Animator::StepAll(c.scaled, c.unscaledSeconds);
        EXPECT_EQ(!heard_.empty(), c.fires) << "speed " << c.speed << " unscaled " << c.unscaled;
        // Leaves the node with one animator at a time, so an earlier case's animator cannot add to
        // heard_.
        node_->RemoveComponent(animator);
    }
}

TEST_F(AnimatorTest, DueEventsFireEarliestFirstAndListenersCanRetriggerOrHideSafely) {
    Animator* animator = Make({{When::Trigger, "Dead", true, 0.3f, "Late"},
                               {When::Trigger, "Dead", true, 0.1f, "Early"},
                               {When::Trigger, "Loop", true, 0, "Looped"}});
    animator->SetTrigger("Dead");
    animator->SetTrigger("Dead");  // still waiting: not started twice
    // One step covers both delays, so the order comes from the due times, 0.1 before 0.3, and not
    // from the order of the rules.
    Step(1);
    EXPECT_EQ(heard_, (std::vector<std::string>{"Early", "Late"}));

    // A listener that sets the trigger of the event it hears waits for the next step.
    heard_.clear();
    journal_->react = [animator](std::string_view event) {
        if (event == "Looped") animator->SetTrigger("Loop");
    };
    animator->SetTrigger("Loop");
    Step(0.01f, 3);
    EXPECT_EQ(heard_.size(), 3u);

    journal_->react = nullptr;
    // The third "Looped" set the trigger once more. With react gone, this step delivers that last
    // event, so it cannot turn up in the next part.
    Step(0.01f);

    // A listener that hides the object drops the rest.
    heard_.clear();
    journal_->react = [this](std::string_view) { node_->SetActive(false); };
    animator->SetTrigger("Dead");
    Step(1);
    EXPECT_EQ(heard_, std::vector<std::string>{"Early"});
}

// Both events fall due in the same step, and the first one's listener destroys the node, so the
// second must not be delivered. The closing update and step have no expectation of their own: they
// pass by running through once the node has been destroyed.
TEST_F(AnimatorTest, DestroyingTheObjectFromAnEventIsSafe) {
    Animator* animator = Make(
        {{When::Trigger, "Dead", true, 0, "EnemyDead"}, {When::Trigger, "Dead", true, 0, "Again"}});
    journal_->react = [this](std::string_view) { node_->Destroy(); };
    animator->SetTrigger("Dead");
    Step(0.1f);
    EXPECT_EQ(heard_, std::vector<std::string>{"EnemyDead"});
    scene_.Update();
    Step(0.1f);
}

TEST_F(AnimatorTest, MotionsMoveTheNodeOrAChildOnceOrBackAndForth) {
    using Motion = Animator::MotionRule;
    // Tweens are shared by the whole program, so leftovers of other tests are cleared here, and
    // this test's own at its end.
    engine::Tweens::Clear();
    Node* sign = scene_.CreateNode("sign", node_);
    // With no start value given, the child rises from where it stands: y goes from 0 to 2 in 1 s,
    // so it is 1 at the half and stays at 2 after 1.1 s. The pulse and the turn leave the node
    // name empty, which means the animator's own node.
    Motion rise{When::Trigger, "Enable", true, "sign", Motion::Property::Position};
    rise.to = engine::Vec3(0, 2, 0);
    rise.duration = 1;
    rise.ease = engine::Ease::Linear;
    Motion pulse{When::Bool, "Ready", true, "", Motion::Property::Scale, true};
    pulse.from = engine::Vec3(1);
    pulse.to = engine::Vec3(2);
    pulse.duration = 0.5f;
    pulse.ease = engine::Ease::Linear;
    pulse.loop = true;
    Motion turn{When::Trigger, "Turn", true, "", Motion::Property::Rotation};
    turn.to = engine::Vec3(0, 0, 10);
    turn.duration = 1;
    turn.ease = engine::Ease::Linear;
    Animator* animator = Make({});
    animator->AddMotion(rise);
    animator->AddMotion(pulse);
    animator->AddMotion(turn);
    // Splits the time into ten steps, so that a motion is carried over many frames and not in one
    // jump.
    auto tween = [](float seconds) {
        for (int i = 0; i < 10; ++i)
            engine::Tweens::Step(seconds / 10, seconds / 10);
    };

    animator->SetTrigger("Enable");
    tween(0.5f);
    EXPECT_NEAR(sign->LocalPosition().y, 1, 1e-4f);
    tween(0.6f);
    EXPECT_NEAR(sign->LocalPosition().y, 2, 1e-4f);

    // Back and forth while the bool holds; it stays where it was when the bool goes.
    animator->SetBool("Ready", true);
    // 0.5 s up to 2 and 0.25 s of the way back leave the scale near 1.5.
    tween(0.75f);
    float back = node_->LocalScale().x;  // up to 2 in 0.5 s, then on its way back
    EXPECT_GT(back, 1.4f);
    EXPECT_LT(back, 1.6f);
    animator->SetBool("Ready", false);
    tween(1);
    EXPECT_EQ(node_->LocalScale().x, back);

    // Turns take the short way, even across 0.
    node_->SetLocalEulerAngles(engine::Vec3(0, 0, 350));
    animator->SetTrigger("Turn");
    // From 350 to 10 the short way is 20 degrees, so the half lies at 0, which may read as just
    // under 360. The long way would be at 180.
    tween(0.5f);
    float z = node_->LocalEulerAngles().z;
    EXPECT_NEAR(std::min(z, 360 - z), 0, 1e-2f);

    // Hiding stops every motion.
    node_->SetActive(false);
    // Motion tweens are registered under the animator, so one query covers all of them.
    EXPECT_FALSE(engine::Tweens::IsTweening(animator));
    engine::Tweens::Clear();
}

TEST_F(AnimatorTest, TemplatesAuthorParametersAndRulesAndBadRulesAreLoggedAndSkipped) {
    engine::RegisterAnimComponents();
    // Capturing starts before the parse, so warnings from parsing and from instantiating are both
    // counted.
    engine::LogCapture log;
    std::string error;
    auto authored = engine::Template::Parse("test/overlay", R"({
        "name": "dark",
        "components": [{"type": "Animator", "speed": 1.5,
            "parameters": {"Speed": 0.25, "Fly": true, "Bad": "x"},
            "events": [
                {"trigger": "Next", "after": 0.5, "event": "DarkDown"},
                {"bool": "Ready", "value": false, "after": 0.2, "event": "Off"},
                {"enable": true, "after": 1, "event": "FinishAppear"},
                {"trigger": "Next"},
                {"after": 2, "event": "Nothing"}
            ],
            "motions": [
                {"bool": "Enable", "node": "sign", "property": "scale", "from": 0, "to": [1, 1, 1],
                 "duration": 0.2, "ease": "OutQuart", "loop": true},
                {"trigger": "Dead", "property": "colour", "to": 1},
                {"trigger": "Dead", "property": "rotation", "to": [0, 0, 30], "ease": "Bouncy"}
            ]}]})",
                                            error);
    ASSERT_TRUE(authored) << error;
    Node* made = authored->Instantiate(nullptr);
    auto* animator = made->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->speed, 1.5f);
    EXPECT_EQ(animator->GetFloat("Speed"), 0.25f);
    EXPECT_TRUE(animator->GetBool("Fly"));
    // Of the five events, the one without an event name and the one without a condition are
    // dropped.
    ASSERT_EQ(animator->Rules().size(), 3u);
    EXPECT_EQ(animator->Rules()[1].when, When::Bool);
    EXPECT_FALSE(animator->Rules()[1].value);
    EXPECT_EQ(animator->Rules()[2].when, When::Enable);
    // The unknown property drops its motion, while the unknown ease keeps its motion and falls
    // back to the default ease.
    ASSERT_EQ(animator->Motions().size(), 2u);
    const auto& sign = animator->Motions()[0];
    EXPECT_EQ(sign.node, "sign");
    EXPECT_EQ(sign.property, Animator::MotionRule::Property::Scale);
    EXPECT_TRUE(sign.hasFrom && sign.loop);
    // A single number in the template fills all three axes.
    EXPECT_EQ(sign.from, engine::Vec3(0.0f));
    EXPECT_EQ(sign.ease, engine::Ease::OutQuart);
    EXPECT_EQ(animator->Motions()[1].ease, engine::kDefaultEase);
    // One each for the text parameter "Bad", the two faulty events, the property "colour" and the
    // ease "Bouncy".
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 5);
}
