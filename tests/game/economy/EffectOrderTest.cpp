/*
 * Pins the order in which one unlock or upgrade pays, posts messages, opens windows, reports
 * analytics and calls the view back. All of these land in a single list of strings, so each test
 * compares one whole sequence instead of counting separate effects. The recorder is built after
 * the economy has started, which puts its handlers behind those of the managers. What a manager
 * posts while it handles a message is therefore listed before that message itself.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "EconomyFixture.h"
#include "economy/UpgradeLineMgr.h"
#include "economy/WindowOpener.h"
#include "engine/services/Analytics.h"
#include "rewards/GuideMgr.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

namespace {

// One timeline of what a model's step does: the messages it posts, as a handler registered after
// start-up hears them, the windows it opens and the analytics events it reports.
class Timeline : public WindowOpener, public engine::AnalyticsSink {
  public:
    // Takes over window opening and analytics for as long as it lives. It has to be constructed
    // after StartEconomy, or it would hear messages ahead of the managers.
    Timeline() {
        for (const auto& [type, name] : kHeard)
            recorders_.push_back({this, type, name});
        // Registered in a second pass, when the list is complete and the handlers' addresses are
        // final.
        for (Recorder& recorder : recorders_)
            Send::RegisterMsg(recorder.type, &recorder, &Recorder::On);
        Provide();
        engine::Analytics::SetSink(this);
    }
    // Detaches the sink and each handler, because both hold plain pointers into this object.
    ~Timeline() override {
        engine::Analytics::SetSink(nullptr);
        for (Recorder& recorder : recorders_)
            Send::UnregisterMsg(recorder.type, &recorder, &Recorder::On);
    }

    void Open(const std::string& windowName) override { events.push_back("open " + windowName); }
    void Report(std::string_view event, const std::vector<engine::AnalyticsValue>&) override {
        events.push_back("analytics " + std::string(event));
    }

    std::vector<std::string> events;

  private:
    // One per message type, since the callback receives only the arguments and could not tell
    // which type was posted. It points back to its timeline, so a Timeline must stay where it was
    // built.
    struct Recorder {
        Timeline* timeline;
        SendType type;
        std::string name;
        void On(const Args&) { timeline->events.push_back(name); }
    };
    static inline const std::vector<std::pair<SendType, const char*>> kHeard = {
        {SendType::GoldChange, "GoldChange"},
        {SendType::MissionValueAdd, "MissionValueAdd"},
        {SendType::UnlockLandStrip, "UnlockLandStrip"},
        {SendType::UnlockFlyway, "UnlockFlyway"},
        {SendType::NextGuide, "NextGuide"},
        {SendType::EnableBtnBattle, "EnableBtnBattle"},
        {SendType::EnableNewBtn, "EnableNewBtn"},
        {SendType::SetNew, "SetNew"},
        {SendType::RefreshTipArrow, "RefreshTipArrow"},
        {SendType::LineUpgrade, "LineUpgrade"},
        {SendType::ShowRate, "ShowRate"},
        {SendType::SetCanEnterBoat, "SetCanEnterBoat"},
        {SendType::UpgradeLine, "UpgradeLine"},
        {SendType::UpgradeSuccess, "UpgradeSuccess"},
    };
    std::deque<Recorder> recorders_;  // the bus keeps their addresses
};

class EffectOrderTest : public EconomyFixture {
  protected:
    EffectOrderTest() {
        StartEconomy();
        SetGold(1e12);
        timeline_.emplace();
    }
    // The old timeline goes before the engine restarts and a new one comes after the managers are
    // up, so that it is again the last to hear each message.
    void Restart() {
        timeline_.reset();
        RestartEconomy();
        timeline_.emplace();
    }
    // What `step` does, in order.
    template <typename Step>
    std::vector<std::string> EventsOf(Step step) {
        // Drops whatever the set-up of the test recorded, so that only the effects of the step
        // remain.
        timeline_->events.clear();
        step();
        return timeline_->events;
    }
    // Makes a view callback that leaves its name in the same list. The timeline is looked up when
    // the callback runs, not when it is made.
    std::function<void()> Mark(std::string name) {
        return [this, name] { timeline_->events.push_back(name); };
    }

    std::optional<Timeline> timeline_;
};

// Paying posts the balance change, then the spending mission.
const std::vector<std::string> kPay = {"GoldChange", "MissionValueAdd"};

// Returns the first sequence followed by the second. It works on its own copy, so the shared kPay
// stays as it is.
std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& next) {
    first.insert(first.end(), next.begin(), next.end());
    return first;
}

TEST_F(EffectOrderTest, UnlockingAStripAnnouncesItOpensTheNewPlaneWindowThenReports) {
    Strip(0).Unlock(false);
    // The guide is switched on only after the first strip is bought, so that the guide step
    // applies to the second purchase alone.
    GuideMgr::Instance().SetIsGuide(true);
    GuideMgr::Instance().SetGuideNum(LandStripInfo::STRIP_GUIDE_STEP);
    // The new-plane window is open before SetNew, so that it hears which plane is new.
    EXPECT_EQ(EventsOf([&] { Strip(1).Unlock(false); }),
              Then(kPay, {"UnlockLandStrip", "NextGuide", "EnableBtnBattle", "open NewPlaneWindow",
                          "SetNew", "analytics LandStrip_Unlock", "RefreshTipArrow",
                          "MissionValueAdd", "MissionValueAdd", "analytics Floor_Unlock"}));
}

TEST_F(EffectOrderTest, UpgradingAStripAsksForARatingBeforeTheViewRefreshes) {
    LandStripInfo& strip = Strip(0);
    strip.Unlock(false);
    // One below level 5, from which SetCanEnterBoat is posted, so that this single upgrade
    // triggers it.
    strip.SetLevel(4);
    strip.refreshAction = Mark("refreshAction");
    EXPECT_EQ(EventsOf([&] { strip.Upgrade(); }),
              Then(kPay, {"LineUpgrade", "ShowRate", "SetCanEnterBoat", "refreshAction"}));
}

TEST_F(EffectOrderTest, TheTopOfTheLastWorldsOffersTheResetLast) {
    // The world is chosen through the save, so the economy must start again to load it.
    LocalSave::SetInt(WorldMgr::MAX_UNLOCK_WORLD_ID, WorldMgr::MAX_WORLD_ID);
    LocalSave::SetInt(WorldMgr::CUR_WORLD_ID_KEY, WorldMgr::MAX_WORLD_ID);
    Restart();
    // Prices grow by 1250000 with each world, so the 1e12 of the constructor would not pay for
    // anything here.
    SetGold(1e300);
    LandStripInfo& strip = Strip(LandInfo::LAND_COUNT - 1);
    strip.SetState(UnlockState::Unlock);
    strip.SetLevel(LineInfo::MAX_LEVEL - 1);
    strip.refreshAction = Mark("refreshAction");
    EXPECT_EQ(EventsOf([&] { strip.Upgrade(); }),
              Then(kPay, {"LineUpgrade", "ShowRate", "refreshAction", "open ResetGameWindow"}));
}

TEST_F(EffectOrderTest, UnlockingTheLastFlywayAtTheGuideStepMovesTheGuideOnBeforeReporting) {
    // Bought while the guide is off, because during the guide a flyway can be bought only at its
    // own step.
    Fly(0).Unlock(false);
    Fly(1).Unlock(false);
    GuideMgr::Instance().SetIsGuide(true);
    GuideMgr::Instance().SetGuideNum(FlyInfo::FLYWAY_GUIDE_STEP);
    EXPECT_EQ(EventsOf([&] { Fly(2).Unlock(false); }),
              Then(kPay, {"EnableNewBtn", "UnlockFlyway", "NextGuide", "analytics FlyWay_Unlock",
                          "RefreshTipArrow"}));
}

TEST_F(EffectOrderTest, AnUpgradeLinePaysAndLevelsBeforeItAnnouncesTheUpgrade) {
    GuideMgr::Instance().SetIsGuide(true);
    GuideMgr::Instance().SetGuideNum(UpgradeLineInfo::HIRE_GUIDE_STEP);
    UpgradeLineInfo& hire = *UpgradeLineMgr::Instance().GetListByUsingType(UsingType::Worker)[0];
    // The sequence below belongs to the hire line, so the test stops here if the list starts with
    // another one.
    ASSERT_EQ(hire.refUpgrade.UpgradeLineType, UpgradeLineType::Hire);
    // NextGuide comes ahead of the payment here, unlike the strip and flyway unlocks, which pay
    // first.
    EXPECT_EQ(EventsOf([&] { hire.Upgrade(); }),
              Then({"NextGuide"}, Then(kPay, {"UpgradeSuccess"})));

    // A runway line leaves the paying to the world registry, which hears UpgradeLine first and
    // levels the flyway inside it.
    Fly(0).Unlock(false);
    UpgradeLineInfo& runway = *UpgradeLineMgr::Instance().GetListByUsingType(UsingType::Runway)[0];
    EXPECT_EQ(EventsOf([&] { runway.Upgrade(); }),
              Then(kPay, {"LineUpgrade", "UpgradeLine", "UpgradeSuccess"}));
    // Level 2 shows that the flyway was levelled once, not a second time by the line itself.
    EXPECT_EQ(Fly(0).Level(), 2);
}

}  // namespace
