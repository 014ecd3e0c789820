/*
 * Routes sound requests to the one installed backend and keeps the music source apart from it, so
 * the music's state survives a change of backend. Sound values are cleaned up here before a
 * backend sees them.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/NullAudioBackend.h"

namespace engine {
namespace {

constexpr float kMinPitch = 0.25f;
constexpr float kMaxPitch = 4.0f;

// Holds a backend from first use on, and SetBackend replaces nullptr with a null backend, so
// Backend can dereference it unchecked.
std::unique_ptr<AudioBackend>& CurrentBackend() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    return backend;
}

}  // namespace

AudioBackend& Audio::Backend() {
    return *CurrentBackend();
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    CurrentBackend()->ReleaseClips();
    CurrentBackend() = std::move(backend);
    Music().ApplyTo(*CurrentBackend());
}

NullAudioBackend* Audio::Recorder() {
    return dynamic_cast<NullAudioBackend*>(CurrentBackend().get());
}

void Audio::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch) {
    if (!clip || clip->SampleCount() == 0) return;
    // std::clamp would let NaN through, so non-finite input is handled first: volume falls to
    // silence, pitch to normal speed.
    volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    pitch = std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f;
    Backend().PlayOneShot(clip, volume, pitch);
}

MusicSource& Audio::Music() {
    static MusicSource music;
    return music;
}

void Audio::Update(float unscaledSeconds) {
    // Fades step first, so the backend's update already has this frame's volume.
    Music().Step(unscaledSeconds);
    Backend().Update(unscaledSeconds);
}

void Audio::StopAll() {
    Music().Reset();
    Backend().ReleaseClips();
}

}  // namespace engine
