// The settings window through the player's taps: the four switches, what is heard, felt and
// asked of the platform, and what is saved.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PlayerFixture.h"
#include "engine/audio/Audio.h"
#include "engine/services/Notifications.h"
#include "engine/ui/Image.h"
#include "shell/LocalSave.h"
#include "ui/SettingWindow.h"
#include "ui/SettingsMgr.h"
#include "ui/SoundMgr.h"

namespace {

class SettingsTest : public PlayerFixture {
  protected:
    SettingsTest() {
        WindowMgr::Instance().OpenWindow<SettingWindow>();
        Settle();
        ClearSounds();
    }
    SettingWindow& Window() { return SettingWindow::Instance(); }
    std::string IconOf(const char* button) {
        auto* image = NodeOf(Window(), std::string("Root/BG/Content/") + button + "/icon")
                          ->GetComponent<engine::ui::Image>();
        return image && image->GetSprite() ? image->GetSprite()->path : std::string();
    }
    SettingsMgr& Settings() { return SettingsMgr::Instance(); }
};

// What the game hands the platform's notification scheduler.
class RecordedNotifications : public engine::NotificationService {
  public:
    int GetSDKInt() override { return 33; }
    void CreateChannel(const std::string&, const std::string&, const std::string&) override {}
    void Schedule(const engine::LocalNotification& notification) override {
        std::erase(scheduled, notification.id);
        scheduled.push_back(notification.id);
    }
    void DismissAll() override {}
    void CancelAll() override { scheduled.clear(); }
    void AskPermission() override { ++asked; }

    std::vector<int> scheduled;
    int asked = 0;
};

class RemindersTest : public SettingsTest {
  protected:
    RemindersTest() {
        auto service = std::make_unique<RecordedNotifications>();
        notifications = service.get();
        engine::NotificationService::Install(std::move(service));
    }
    ~RemindersTest() override { engine::NotificationService::Install(nullptr); }
    // A start of the game, and the seconds after it in which reminders are set.
    void Restart() {
        RestartGame();
        Settle(3.0f);
    }
    void OpenSettings() {
        WindowMgr::Instance().OpenWindow<SettingWindow>();
        Settle();
    }

    RecordedNotifications* notifications = nullptr;
};

}  // namespace

// Switching sound off is silent (the tap's own click included); switching it on plays the
// click of that very tap. Nothing is started while sound is off.
TEST_F(SettingsTest, SoundOffIsSilentAndItsSwitchingOnIsHeard) {
    Tap(Window(), "Root/BG/Content/btnSound");
    EXPECT_FALSE(Settings().OpenSound());
    EXPECT_EQ(IconOf("btnSound"), "Atlas/UI/sound_off");
    EXPECT_FALSE(LocalSave::GetBool(SettingsMgr::SOUND_KEY, true));
    Tap(Window(), "Root/BG/Content/btnVibrate");
    Tap(Window(), "Root/BG/Content/btnVibrate");
    Tap(Window(), "Root/BG/Content/btnMusic");
    SoundMgr::Instance().PlaySound("upgrade");
    EXPECT_TRUE(Recorder().CallsOf(engine::AudioCall::Kind::OneShot).empty())
        << "a clip started while sound is off";

    Tap(Window(), "Root/BG/Content/btnSound");
    EXPECT_TRUE(Settings().OpenSound());
    EXPECT_EQ(IconOf("btnSound"), "Atlas/UI/sound_on");
    EXPECT_EQ(Plays("click"), 1);
}

// The music switch goes silent at once; the vibration switch is felt when it comes on, not
// when it goes off; every tap clicks.
TEST_F(SettingsTest, MusicAndVibrationSwitchesAnswerTheTap) {
    Tap(Window(), "Root/BG/Content/btnMusic");
    EXPECT_FALSE(Settings().OpenMusic());
    EXPECT_EQ(Recorder().MusicVolume(), 0.0f);
    EXPECT_EQ(IconOf("btnMusic"), "Atlas/UI/music_off");
    EXPECT_EQ(Plays("click"), 1);
    EXPECT_EQ(Haptics(), 1);

    Tap(Window(), "Root/BG/Content/btnVibrate");
    EXPECT_FALSE(Settings().OpenVibrate());
    EXPECT_EQ(Haptics(), 1) << "the tap that switches vibration off is not felt";
    Tap(Window(), "Root/BG/Content/btnMusic");
    EXPECT_EQ(Haptics(), 1) << "no haptic while vibration is off";
    EXPECT_FLOAT_EQ(Recorder().MusicVolume(), Settings().musicValue);
    Tap(Window(), "Root/BG/Content/btnVibrate");
    EXPECT_EQ(Haptics(), 2) << "the tap that switches vibration on is felt";
    EXPECT_EQ(Plays("click"), 4);

    Tap(Window(), "Root/BG/btnClose");
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("SettingWindow"));
}

// The switches come back after a restart, and sound and music start at their volumes.
TEST_F(SettingsTest, TheSwitchesAreSavedAndApplyAtTheNextStart) {
    Tap(Window(), "Root/BG/Content/btnSound");
    Tap(Window(), "Root/BG/Content/btnMusic");
    Tap(Window(), "Root/BG/Content/btnVibrate");
    RestartGame();
    Settle();
    EXPECT_FALSE(Settings().OpenSound());
    EXPECT_FALSE(Settings().OpenMusic());
    EXPECT_FALSE(Settings().OpenVibrate());
    EXPECT_EQ(Recorder().MusicVolume(), 0.0f);
    ClearSounds();
    SoundMgr::Instance().PlaySound("click");
    Settings().Vibrate();
    EXPECT_TRUE(Recorder().Calls().empty());
}

// Reminders are off on a fresh save: starts set none and ask nothing. The player's tap on the
// switch asks the platform once and sets the five reminders; later starts set them again without
// asking; the tap that switches them off cancels them, and starts then set none.
TEST_F(RemindersTest, OnlyThePlayersSwitchAsksForThemAndOffMeansNone) {
    const std::vector<int> five = {130002, 130003, 130004, 130005, 130006};
    Restart();
    EXPECT_FALSE(Settings().OpenReminder());
    EXPECT_TRUE(notifications->scheduled.empty());
    EXPECT_EQ(notifications->asked, 0) << "asked for leave without the player";

    OpenSettings();
    EXPECT_EQ(IconOf("btnReminder"), "Atlas/UI/bell_off");
    Tap(Window(), "Root/BG/Content/btnReminder");
    EXPECT_EQ(IconOf("btnReminder"), "Atlas/UI/bell_on");
    EXPECT_EQ(Plays("click"), 1);
    EXPECT_EQ(notifications->asked, 1);
    EXPECT_EQ(notifications->scheduled, five);
    EXPECT_TRUE(LocalSave::GetBool(SettingsMgr::REMINDER_KEY, false));

    Restart();
    EXPECT_TRUE(Settings().OpenReminder());
    EXPECT_EQ(notifications->scheduled, five);
    EXPECT_EQ(notifications->asked, 1) << "a start asked for leave";

    OpenSettings();
    Tap(Window(), "Root/BG/Content/btnReminder");
    EXPECT_TRUE(notifications->scheduled.empty());
    EXPECT_EQ(IconOf("btnReminder"), "Atlas/UI/bell_off");
    Restart();
    EXPECT_FALSE(Settings().OpenReminder());
    EXPECT_TRUE(notifications->scheduled.empty());
    EXPECT_EQ(notifications->asked, 1);
}
