/*
 * Plays effects on one source and music on the engine's music source. An effect first passes a
 * cooldown kept per clip name, then a volume check, and only then is its clip loaded and started.
 * The two stored volumes are what playback returns to: PlaySound resets the effect source from
 * one, and PlayMusic fades towards the other.
 */
#include "ui/SoundMgr.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "shell/LocalAssetMgr.h"

namespace {

constexpr float kSmallVolume = 0.1f;
constexpr float kMusicFadeInSeconds = 0.2f;

}  // namespace

void SoundMgr::OnCreate() {
    SingletonComponent<SoundMgr>::OnCreate();
    if (&Instance() != this) return;  // a duplicate, already on its way out
    soundSource.volume = offsetSoundVolume;
    BgSource().SetVolume(offsetBGMVolume);
}

engine::MusicSource& SoundMgr::BgSource() const {
    return engine::Audio::Music();
}

void SoundMgr::PlaySound(const std::string& name, float pitch, bool smallVolum) {
    double now = engine::Time::TimeSinceStart();
    auto record = playRecord.find(name);
    if (record == playRecord.end()) {
        playRecord.emplace(name, now);
    } else {
        if (now - record->second < playCD) return;
        // Noted before the volume and clip checks, so a silent or missing effect uses up its
        // cooldown too. A refused call leaves the time alone: with calls at 1.00, 1.05 and 1.12
        // seconds the first and third pass.
        record->second = now;
    }
    // While effects are closed the source keeps the 0 set by SetSoundVo; without this test a quiet
    // sound would raise it to 0.1.
    if (!soundClosed_) soundSource.volume = smallVolum ? kSmallVolume : offsetSoundVolume;
    // A silent effect is not started at all.
    if (soundSource.volume <= 0) return;
    auto clip = LocalAssetMgr::Instance().Load_Music(name);
    if (!clip) return;
    soundSource.pitch = pitch;
    soundSource.PlayOneShot(clip);
}

void SoundMgr::PlayMusic(const std::string& name) {
    auto clip = LocalAssetMgr::Instance().Load_Music(name);
    if (!clip) return;
    // Reached only with a clip in hand, so a failed load leaves the playing music and its name as
    // they were.
    currentMusic_ = name;
    BgSource().SetClip(clip);
    BgSource().Play();
    BgSource().FadeVolume(offsetBGMVolume, kMusicFadeInSeconds);
}

void SoundMgr::SetMusicVol(float volume, bool close) {
    offsetBGMVolume = close ? 0.0f : volume;
    BgSource().SetVolume(offsetBGMVolume);
}

void SoundMgr::SetSoundVo(float volume, bool close) {
    soundClosed_ = close;
    offsetSoundVolume = close ? 0.0f : volume;
    soundSource.volume = offsetSoundVolume;
}

float SoundMgr::GetMusicLength() const {
    return BgSource().ClipLength();
}
