// What a new player sees first: on a phone's screen the default view shows the plates of the
// first strip and the first flyway whole and clear of the interface bars, it counts as the
// default view for the deck's checks, and dragging within the camera's limits reaches every part
// of the deck and every button on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DeckFixture.h"
#include "boot/PlayerHand.h"
#include "economy/UpgradeLineMgr.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/UISystem.h"
#include "scene/CameraMgr.h"
#include "scene/FlyView.h"
#include "scene/FrigateView.h"
#include "scene/LandStripView.h"
#include "scene/LandView.h"
#include "scene/RunwayView.h"
#include "scene/ShipView.h"
#include "support/MessageLog.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// The share of the screen's height that the top and the bottom bars of the interface cover.
constexpr float kBarShare = 0.12f;

class FirstViewTest : public DeckFixture {
  protected:
    void SetUp() override {
        engine::Screen::Set(390, 845);
        engine::ui::UISystem::Instance().Update(false);
    }
    void TearDown() override { engine::Screen::Set(750, 1624); }

    static bool InsideScreen(Vec2 point, float xMargin, float yMargin) {
        float w = static_cast<float>(engine::Screen::Width());
        float h = static_cast<float>(engine::Screen::Height());
        return point.x >= xMargin * w && point.x <= (1 - xMargin) * w && point.y >= yMargin * h &&
               point.y <= (1 - yMargin) * h;
    }

    // Some place within the camera's limits shows `world` on the screen. The camera is moved
    // where a drag could take it, in steps of 2.5 units across the limits.
    static bool Reachable(Vec3 world) {
        engine::Camera* camera = engine::Camera::Main();
        engine::Node& eye = camera->GetNode();
        Vec3 start = eye.Position();
        bool seen = false;
        for (float x = CameraMgr::LIMIT_POS_LEFT; x <= CameraMgr::LIMIT_POS_RIGHT && !seen;
             x += 2.5f)
            for (float z = CameraMgr::LIMIT_POS_DOWN; z <= CameraMgr::LIMIT_POS_UP && !seen;
                 z += 2.5f) {
                eye.SetPosition(Vec3(x, start.y, z));
                seen = InsideScreen(Vec2(camera->WorldToScreenPoint(world)), 0.02f, 0.02f);
            }
        eye.SetPosition(start);
        return seen;
    }

    // Every line of world 1 bought, for the buttons of the built stations.
    void BuyEverything() {
        for (const auto& strip : World().landInfo.InfoList())
            strip->SetState(UnlockState::Unlock);
        for (const auto& flyway : World().runwayInfo.InfoList())
            flyway->SetState(UnlockState::Unlock);
        for (const auto& ship : World().frigateInfo.InfoList())
            ship->SetState(UnlockState::Unlock);
        RestartDeck();
    }
};

}  // namespace

TEST_F(FirstViewTest, TheDefaultViewShowsTheFirstStripAndFlywayPlates) {
    for (engine::Node* plate : {StripView(0)->GetBtnPoint(), FlywayView(0)->GetBtnPoint()}) {
        ASSERT_NE(plate, nullptr);
        engine::Vec4 rect(0.0f);
        ASSERT_TRUE(PlayerHand::ScreenRectOf(*plate, rect)) << plate->Path();
        for (Vec2 corner : {Vec2(rect.x, rect.y), Vec2(rect.z, rect.w)})
            EXPECT_TRUE(InsideScreen(corner, 0.02f, kBarShare))
                << plate->Path() << " corner at " << corner.x << ", " << corner.y;
        Vec2 middle = (Vec2(rect.x, rect.y) + Vec2(rect.z, rect.w)) * 0.5f;
        engine::Node* hit = engine::ui::UISystem::Instance().Raycast(middle).node;
        EXPECT_TRUE(hit && (hit == plate || hit->IsChildOf(*plate))) << plate->Path();
    }
}

// The deck's checks see the default view as the default view: the new-line button stays away.
TEST_F(FirstViewTest, TheStartCountsAsTheDefaultView) {
    MessageLog messages({SendType::EnableNewBtn});
    RunSeconds(1);
    ASSERT_GT(messages.Count(SendType::EnableNewBtn), 0);
    for (const Args& args : messages.Posts(SendType::EnableNewBtn))
        EXPECT_FALSE(args.Bool(0));
}

TEST_F(FirstViewTest, TheDragLimitsReachTheWholeDeckAndEveryButton) {
    BuyEverything();
    // The corners of the deck's rim, from the stern round the bow.
    std::vector<std::pair<std::string, Vec3>> places;
    for (Vec2 corner :
         {Vec2(-70, -84), Vec2(24, -84), Vec2(32, -76), Vec2(32, 56), Vec2(20, 98), Vec2(4, 116),
          Vec2(-30, 116), Vec2(-44, 104), Vec2(-74, 60), Vec2(-74, -78)})
        places.push_back({"deck corner", Vec3(corner.x, 0, corner.y)});
    for (int i = 0; i < LandView::STRIP_COUNT; ++i) {
        engine::Node* item = StripView(i)->ItemGO();
        places.push_back({"strip " + std::to_string(i) + " upgrade",
                          item->Find("landingStrip/productLineUI/btnUpgrade")->Position()});
        places.push_back({"strip " + std::to_string(i) + " touch-down",
                          item->Position() + Vec3(0, 0, LandStripInfo::LADNDING_Z)});
    }
    for (int i = 0; i < RunwayView::FLY_COUNT; ++i)
        places.push_back({"flyway " + std::to_string(i), FlywayView(i)->ItemGO()->Position()});
    for (int i = 0; i < FrigateView::SHIP_COUNT; ++i) {
        engine::Node* item = Ship(i)->ItemGO();
        places.push_back({"ship " + std::to_string(i) + " collect",
                          item->Find("Unlock/Canvas/btnCollect")->Position()});
        places.push_back({"ship " + std::to_string(i) + " plate",
                          item->Find("UnlockRoot/Canvas/btnUnlock")->Position()});
    }
    for (const auto& [name, world] : places)
        EXPECT_TRUE(Reachable(world)) << name << " at " << world.x << ", " << world.z;
}
