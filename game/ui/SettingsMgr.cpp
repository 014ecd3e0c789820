/*
 * Keeps each switch in a field for quick reading and in LocalSave for the next run. Until Init has
 * run, the getters give only the field defaults; after that a setter changes both together and
 * tells the affected service, if there is one.
 */
#include "ui/SettingsMgr.h"

#include "engine/audio/Haptics.h"
#include "services/NoticeMgr.h"
#include "shell/LocalSave.h"
#include "ui/SoundMgr.h"

void SettingsMgr::Init() {
    openSound_ = LocalSave::GetBool(SOUND_KEY, true);
    openMusic_ = LocalSave::GetBool(MUSIC_KEY, true);
    openVibrate_ = LocalSave::GetBool(VIBRATE_KEY, true);
    openReminder_ = LocalSave::GetBool(REMINDER_KEY, false);
    // The second argument is the switch inverted: music on passes (0.1, false), off passes (0.1,
    // true).
    SoundMgr::Instance().SetMusicVol(musicValue, !openMusic_);
    SoundMgr::Instance().SetSoundVo(soundValue, !openSound_);
}

void SettingsMgr::SetOpenSound(bool value) {
    openSound_ = value;
    LocalSave::SetBool(SOUND_KEY, value);
    SoundMgr::Instance().SetSoundVo(soundValue, !value);
}

void SettingsMgr::SetOpenMusic(bool value) {
    openMusic_ = value;
    LocalSave::SetBool(MUSIC_KEY, value);
    SoundMgr::Instance().SetMusicVol(musicValue, !value);
}

void SettingsMgr::SetOpenVibrate(bool value) {
    openVibrate_ = value;
    LocalSave::SetBool(VIBRATE_KEY, value);
}

void SettingsMgr::SetOpenReminder(bool value) {
    openReminder_ = value;
    LocalSave::SetBool(REMINDER_KEY, value);
    NoticeMgr::Instance().RemindersSwitched(value);
}

void SettingsMgr::Vibrate(HapticPreset /*preset*/) {
    if (openVibrate_) engine::Haptics::LightTap();
}
