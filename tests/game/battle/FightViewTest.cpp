// The battle scene's places as the fight finds them: the level's slots, the carrier model's water
// or space, and the enemy group's approach.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/FightView.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Node.h"
#include "support/GameFixture.h"

namespace {

using engine::Node;

class FightViewTest : public EngineFixture {
  protected:
    FightView Bind(int model, int mapIndex) {
        auto found = engine::Resources::Current().LoadTemplate("Prefab/Battle/Battle");
        EXPECT_NE(found, nullptr);
        Node* battle = found ? found->Instantiate(nullptr) : nullptr;
        FightView view;
        view.SetScene(battle, model, mapIndex);
        return view;
    }
};

TEST_F(FightViewTest, OceanAndStormFightOnTheirSeaOrbitInSpace) {
    for (int model = 1; model <= 3; ++model) {
        SCOPED_TRACE("model " + std::to_string(model));
        FightView view = Bind(model, 1);
        ASSERT_NE(view.water, nullptr);
        ASSERT_NE(view.space, nullptr);
        EXPECT_EQ(view.water->ActiveSelf(), model != 3);
        EXPECT_EQ(view.space->ActiveSelf(), model == 3);
        for (int i = 0; i < view.water->ChildCount(); ++i)
            EXPECT_EQ(view.water->Child(i)->ActiveSelf(), i == model - 1);
        ASSERT_NE(view.GetCameraPos(), nullptr);
    }
}

// Level 25 (the last of a round) fights at its own slots, scattered by at most the extra range,
// and the enemy group starts 350 out and arrives at 0 after two seconds, once.
TEST_F(FightViewTest, EnemiesStandAtTheirLevelsSlotsAndMoveIn) {
    FightView view = Bind(1, 25);
    ASSERT_NE(view.pointRoot, nullptr);
    EXPECT_EQ(view.pointRoot, view.itemGO->Find("PointRoot")->Child(24));
    for (int slot = 0; slot < view.pointRoot->ChildCount(); ++slot) {
        engine::Vec3 authored = view.pointRoot->Child(slot)->LocalPosition();
        engine::Vec3 at = view.GetSlotPosition(slot);
        EXPECT_LE(std::abs(at.x - authored.x), view.extraRange);
        EXPECT_LE(std::abs(at.z - authored.z), view.extraRange);
        EXPECT_FLOAT_EQ(at.y, authored.y);
    }
    ASSERT_NE(view.enemyRoot, nullptr);
    EXPECT_FLOAT_EQ(view.enemyRoot->LocalPosition().z, FightView::ENEMY_START_Z);
    int arrivals = 0;
    view.EnemyMoveIn([&] { ++arrivals; });
    RunFrames(60);
    EXPECT_EQ(arrivals, 0) << "still on its way after one second";
    RunFrames(70);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(view.enemyRoot->LocalPosition().z, 0.0f, 1e-3f);
}

}  // namespace
