#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "rewards/TutorialMgr.h"
#include "shell/LocalSave.h"
#include "support/GameFixture.h"
#include "ui/FingerGuideProxy.h"
#include "ui/TutorialProxy.h"

namespace {

class TutorialHintTest : public GameFixture {
  protected:
    engine::Node* Make(const char* name, engine::Node* parent = nullptr) {
        engine::Node* node = GetScene().CreateNode(name, parent);
        node->AddComponent<engine::ui::RectTransform>();
        return node;
    }
    // An authored hint object of that type, with its hint as first child.
    engine::Node* Hint(const char* type) {
        engine::Node* node = Make(type);
        Make("hint", node);
        node->AttachComponent(TutorialProxy::FromParams({{"tutorialType", type}}));
        return node;
    }
    static bool Shown(engine::Node* hint) { return hint->Child(0)->ActiveSelf(); }
};

}  // namespace

// Only the hints of the current type show; the type counts on from the saved one, and only the
// current type can move it on.
TEST_F(TutorialHintTest, OnlyTheCurrentTypesHintShowsAndOnlyItMovesOn) {
    engine::Node* drag = Hint("DragCtrl");
    engine::Node* nest = Hint("UnlockNest");
    EXPECT_TRUE(Shown(drag));
    EXPECT_FALSE(Shown(nest));

    TutorialMgr& tutorial = TutorialMgr::Instance();
    tutorial.NextTutorial(TutorialType::DragCtrl);
    EXPECT_FALSE(Shown(drag));
    EXPECT_TRUE(Shown(nest));
    tutorial.NextTutorial(TutorialType::DragCtrl);
    EXPECT_EQ(tutorial.TutorialID(), 1);

    tutorial.SetTutorialID(TutorialMgr::TUTORIAL_COUNT);
    EXPECT_FALSE(Shown(nest));
    EXPECT_FALSE(tutorial.InTutorial());
    EXPECT_EQ(LocalSave::GetInt("TutorialID", 0), TutorialMgr::TUTORIAL_COUNT);
    nest->Destroy();
    RunFrames(1);
    tutorial.SetTutorialID(1);
    EXPECT_TRUE(tutorial.InTutorial());
}

// The finger runs one circle clockwise left of its origin, then one anticlockwise right of it,
// meeting the origin at each switch.
TEST_F(TutorialHintTest, TheFingerDrawsAFigureEightThroughItsOrigin) {
    engine::Node* root = Make("finger");
    engine::Node* finger = Make("imgFinger", root);
    root->AttachComponent(FingerGuideProxy::FromParams({{"speed", 90}, {"radius", 50}}));
    auto* rect = finger->GetComponent<engine::ui::RectTransform>();
    float minX = 0, maxX = 0;
    auto run = [&](float seconds) {
        minX = maxX = rect->AnchoredPosition().x;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            RunFrames(1);
            minX = std::min(minX, rect->AnchoredPosition().x);
            maxX = std::max(maxX, rect->AnchoredPosition().x);
        }
    };
    run(4.0f);
    EXPECT_NEAR(minX, -100.0f, 1.0f);
    EXPECT_LE(maxX, 0.5f);
    EXPECT_NEAR(glm::length(rect->AnchoredPosition()), 0.0f, 3.0f);
    run(4.0f);
    EXPECT_GE(minX, -3.0f);
    EXPECT_NEAR(maxX, 100.0f, 1.0f);
    EXPECT_NEAR(glm::length(rect->AnchoredPosition()), 0.0f, 3.0f);
}
