#pragma once
#include <array>

#include "shell/Singleton.h"

// The reminders: every start cancels the old schedule and, two seconds later, sets one reminder
// a day for the next five days, each with one of four texts drawn at random; only while the
// player has them switched on in the settings.
class NoticeMgr : public Singleton<NoticeMgr> {
  public:
    static constexpr int NOTICE_ID_BASE = 130000;
    static constexpr int FIRST_NOTICE = 2, LAST_NOTICE = 6;
    static constexpr float SHOW_DELAY = 2.0f;

    void Init();
    void Clear() {}
    void ShowNotice();
    // The player's switch: on asks the platform's leave to show reminders (the only place that
    // asks) and sets them at once; off cancels and dismisses every one.
    void RemindersSwitched(bool on);
    void NotificationMessage(int id);

    const std::array<const char*, 4> noticeList{
        "New World Unlocked! Login to check Please!",
        "The plane is ready, would you like to take a look?",
        "Hey Captain! it's time to train the aircraft for enemy interception.",
        "Let's unlock more types of aircraft!"};
};

// The notification wrapper over the platform's scheduler.
class NotificationsMgr {
  public:
    static constexpr int MIN_SDK = 21;
    static constexpr const char* CHANNEL_ID = "game_channel_0";

    // Sets up the one channel; below the minimum API level it logs and does nothing.
    static void Init();
    static void SendNotification(const char* title, const char* body, long long deliveryTime,
                                 int id, const char* channelId, const char* smallIcon,
                                 const char* largeIcon, bool reschedule);
    static void CleanNotification();
    static void AskPermission();
    static int GetSDKInt();
};
