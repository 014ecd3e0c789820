#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CurrencyMgr.h"
#include "economy/WindowOpener.h"
#include "economy/WorldMgr.h"
#include "engine/core/WallClock.h"
#include "engine/services/Notifications.h"
#include "services/NoticeMgr.h"
#include "services/RateMgr.h"
#include "shell/Send.h"
#include "support/GameFixture.h"
#include "ui/SettingsMgr.h"

namespace {

// Records the windows the models open.
class OpenedWindows : public WindowOpener {
  public:
    OpenedWindows() { Provide(); }
    void Open(const std::string& windowName) override { names.push_back(windowName); }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    std::vector<std::string> names;
};

struct RateCase {
    int line, level;
    bool opens;
};

// The prompt opens for the first strip's line at level 5 only.
TEST(RateMgr, OpensOnlyAtItsLineAndLevel) {
    const RateCase cases[] = {
        {1, 5, true}, {1, 4, false}, {1, 6, false}, {2, 5, false}, {16, 5, false}};
    OpenedWindows opened;
    RateMgr::Instance().Init();
    for (const RateCase& c : cases) {
        opened.names.clear();
        Send::SendMsg(SendType::ShowRate, Args::Of(c.line, c.level));
        EXPECT_EQ(opened.Count("RateWindow"), c.opens ? 1 : 0) << c.line << " " << c.level;
    }
    RateMgr::Instance().Clear();
    Send::SendMsg(SendType::ShowRate, Args::Of(1, 5));
    EXPECT_EQ(opened.Count("RateWindow"), 0);
}

class RateNoticeGame : public GameFixture {
  protected:
    LandStripInfo& Strip(int index) {
        return *WorldMgr::Instance().GetCurInfo()->landInfo.InfoList()[static_cast<size_t>(index)];
    }
};

// Through the deck's own strip: level 4 to 5 opens it, once; after the prestige step it stays shut.
TEST_F(RateNoticeGame, FirstStripAtLevelFiveBeforeItsPrestige) {
    OpenedWindows opened;
    CurrencyMgr::Instance().SetGold(1e30);
    LandStripInfo& first = Strip(0);
    first.Unlock(false);
    for (int level = first.Level(); level < 6; ++level)
        first.Upgrade();
    EXPECT_EQ(opened.Count("RateWindow"), 1);
    while (first.Level() < LineInfo::MAX_LEVEL)
        first.Upgrade();
    first.PrestigeUpgrade();
    for (int level = first.Level(); level < 6; ++level)
        first.Upgrade();
    EXPECT_EQ(opened.Count("RateWindow"), 1);
}

// With reminders on, every start leaves exactly five reminders, due one to five days after that
// start, with their ids; a running program shows each once it is due.
TEST_F(RateNoticeGame, FiveRemindersFromEachStart) {
    engine::LocalNotificationService& service = engine::LocalNotifications();
    SettingsMgr::Instance().SetOpenReminder(true);
    RestartGame();
    auto check = [&](std::int64_t start) {
        const auto& scheduled = service.Scheduled();
        ASSERT_EQ(scheduled.size(), 5u);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(scheduled[static_cast<size_t>(k)].id, 130002 + k);
            EXPECT_NEAR(
                static_cast<double>(scheduled[static_cast<size_t>(k)].deliveryUnixSeconds - start),
                86400.0 * (k + 1), 5.0);
            EXPECT_EQ(scheduled[static_cast<size_t>(k)].channelId, "game_channel_0");
        }
    };
    EXPECT_TRUE(service.Scheduled().empty());  // two seconds after the start
    std::int64_t first = engine::WallClock::Current().NowUnixSeconds();
    RunFrames(150);
    check(first);

    RestartGame();
    std::int64_t second = engine::WallClock::Current().NowUnixSeconds();
    RunFrames(150);
    check(second);

    EXPECT_EQ(service.DeliverDue(second + 86400 * 2 + 10), 2);
    EXPECT_EQ(service.Scheduled().size(), 3u);
    EXPECT_EQ(service.DeliverDue(second + 86400 * 2 + 10), 0) << "a reminder shown twice";
    EXPECT_EQ(service.Scheduled().front().id, 130004);
}

}  // namespace
