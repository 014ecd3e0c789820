/*
 * Schedules the daily reminders and wraps the platform's notification service. Init prepares the
 * channel, cancels what an earlier run left, and after a delay ShowNotice sends each id through
 * NotificationMessage to SendNotification. The wrapper's calls do nothing below MIN_SDK, apart
 * from a log line in Init.
 */
#include "services/NoticeMgr.h"

#include <random>
#include <string>

#include "economy/ToolMgr.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/services/Notifications.h"
#include "ui/SettingsMgr.h"

namespace {
constexpr long long kDaySeconds = 86400;
}

void NoticeMgr::Init() {
    NotificationsMgr::Init();
    NotificationsMgr::CleanNotification();
    ToolMgr::DelayCallBack([this] { ShowNotice(); }, SHOW_DELAY);
}

void NoticeMgr::ShowNotice() {
    for (int id = FIRST_NOTICE; id <= LAST_NOTICE; ++id)
        NotificationMessage(id);
}

// The setting must already be on when this is called with true, because NotificationMessage reads
// it again and otherwise schedules nothing.
void NoticeMgr::RemindersSwitched(bool on) {
    if (!on) {
        NotificationsMgr::CleanNotification();
        return;
    }
    NotificationsMgr::AskPermission();
    ShowNotice();
}

void NoticeMgr::NotificationMessage(int id) {
    if (!SettingsMgr::Instance().OpenReminder()) return;
    long long now = engine::WallClock::Current().NowUnixSeconds();
    // The id sets the day: 2 is due 86400 s from now, 6 is due after five days.
    long long delivery = now + (id - 1) * kDaySeconds;
    // A generator of its own: the reminders' texts leave the game's draws as they were.
    static std::minstd_rand texts(static_cast<unsigned>(now));
    std::uniform_int_distribution<size_t> pick(0, noticeList.size() - 1);
    const char* body = noticeList[pick(texts)];
    // An id of 1 or less would be due now or in the past and is dropped.
    if (delivery <= now) return;
    // Ids 130002 to 130006 result, one fixed id per day slot.
    NotificationsMgr::SendNotification("", body, delivery, NOTICE_ID_BASE + id, "", "icon_1",
                                       "icon_0", false);
}

int NotificationsMgr::GetSDKInt() {
    return engine::NotificationService::Current().GetSDKInt();
}

void NotificationsMgr::Init() {
    int level = GetSDKInt();
    if (level < MIN_SDK) {
        engine::Log::Info("【Skip NotificationsMgr Init :" + std::to_string(level));
        return;
    }
    engine::NotificationService::Current().CreateChannel(CHANNEL_ID, "Default Game Channel",
                                                         "Generic notifications");
}

void NotificationsMgr::SendNotification(const char* title, const char* body, long long deliveryTime,
                                        int id, const char* channelId, const char* smallIcon,
                                        const char* largeIcon, bool reschedule) {
    if (GetSDKInt() < MIN_SDK) return;
    engine::LocalNotification notification;
    notification.id = id;
    notification.title = title;
    notification.body = body;
    notification.deliveryUnixSeconds = deliveryTime;
    // A caller that names no channel gets the one Init created.
    notification.channelId = *channelId ? channelId : CHANNEL_ID;
    notification.smallIcon = smallIcon;
    notification.largeIcon = largeIcon;
    notification.reschedule = reschedule;
    engine::NotificationService::Current().Schedule(notification);
}

void NotificationsMgr::CleanNotification() {
    if (GetSDKInt() < MIN_SDK) return;
    engine::NotificationService& service = engine::NotificationService::Current();
    service.DismissAll();
    service.CancelAll();
}

void NotificationsMgr::AskPermission() {
    if (GetSDKInt() < MIN_SDK) return;
    engine::NotificationService::Current().AskPermission();
}
