/*
 * Stands in for a sound device by logging calls and counting down the time left of each one-shot.
 * Update drives that countdown, so one-shots stay counted as sounding until it is called.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

constexpr size_t kMaxCalls = 4096;

}  // namespace

void NullAudioBackend::Record(AudioCall call) {
    // At 4096 calls the oldest 2048 go at once, so the remaining entries are not shifted on every
    // later call.
    if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
    calls_.push_back(std::move(call));
}

void NullAudioBackend::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume,
                                   float pitch) {
    if (!clip) return;
    Record({AudioCall::Kind::OneShot, clip->path, volume, pitch});
    // A 2 second clip at pitch 2 sounds for 1 second. The pitch must not be zero;
    // Audio::PlayOneShot keeps it at 0.25 or more.
    sounding_.push_back(clip->Length() / pitch);
}

void NullAudioBackend::SetMusicClip(const std::shared_ptr<const AudioClip>& clip) {
    musicClip_ = clip ? clip->path : std::string();
    musicPlaying_ = false;
    Record({AudioCall::Kind::SetMusicClip, musicClip_});
}

void NullAudioBackend::PlayMusic() {
    // Without a clip the call is still recorded, but no music counts as playing.
    musicPlaying_ = !musicClip_.empty();
    Record({AudioCall::Kind::PlayMusic, musicClip_});
}

void NullAudioBackend::StopMusic() {
    musicPlaying_ = false;
    Record({AudioCall::Kind::StopMusic, musicClip_});
}

void NullAudioBackend::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    Record({AudioCall::Kind::MusicVolume, musicClip_, volume});
}

void NullAudioBackend::LightTap() {
    Record({AudioCall::Kind::LightTap, {}});
}

void NullAudioBackend::Update(float unscaledSeconds) {
    for (float& left : sounding_)
        left -= unscaledSeconds;
    std::erase_if(sounding_, [](float left) { return left <= 0; });
}

void NullAudioBackend::ReleaseClips() {
    // Only the playback state goes; the recorded calls and the music volume stay readable
    // afterwards.
    sounding_.clear();
    musicClip_.clear();
    musicPlaying_ = false;
}

std::vector<AudioCall> NullAudioBackend::CallsOf(AudioCall::Kind kind) const {
    std::vector<AudioCall> found;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
                 [kind](const AudioCall& call) { return call.kind == kind; });
    return found;
}

}  // namespace engine
