/*
 * Keeps the music's state and mirrors each change to the current backend. Direct changes and fades
 * both end in ApplyVolume, which skips the backend when the value stays the same.
 */
#include "engine/audio/MusicSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"

namespace engine {
namespace {

float ClampVolume(float volume) {
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void MusicSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    // No StopMusic is needed, because setting a clip stops the music in the backend too.
    playing_ = false;
    Audio::Backend().SetMusicClip(clip_);
}

void MusicSource::Play() {
    if (!clip_) return;
    playing_ = true;
    Audio::Backend().PlayMusic();
}

void MusicSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    Audio::Backend().StopMusic();
}

void MusicSource::ApplyVolume(float volume) {
    if (volume == volume_) return;
    volume_ = volume;
    Audio::Backend().SetMusicVolume(volume_);
}

void MusicSource::SetVolume(float volume) {
    fade_.reset();
    ApplyVolume(ClampVolume(volume));
}

void MusicSource::FadeVolume(float target, float seconds) {
    target = ClampVolume(target);
    // The negated comparison also catches NaN, which would otherwise start a fade that never
    // reaches its end.
    if (!(seconds > 0) || !std::isfinite(seconds)) return SetVolume(target);
    fade_ = Fade{volume_, target, seconds, 0};
}

void MusicSource::Step(float seconds) {
    if (!fade_ || !(seconds > 0)) return;
    fade_->elapsed += seconds;
    // The last step sets the target itself, so overshoot and rounding leave no trace.
    if (fade_->elapsed >= fade_->seconds) {
        float target = fade_->to;
        fade_.reset();
        ApplyVolume(target);
        return;
    }
    // Fading from 1 to 0 over 2 seconds, 0.5 seconds in: 1 + (0 - 1) * 0.25 = 0.75.
    ApplyVolume(fade_->from + (fade_->to - fade_->from) * (fade_->elapsed / fade_->seconds));
}

void MusicSource::ApplyTo(AudioBackend& backend) const {
    backend.SetMusicClip(clip_);
    backend.SetMusicVolume(volume_);
    if (playing_) backend.PlayMusic();
}

void MusicSource::Reset() {
    fade_.reset();
    if (clip_ || playing_) SetClip(nullptr);
    ApplyVolume(1);
}

}  // namespace engine
