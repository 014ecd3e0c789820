#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Sound through OpenAL: a ring of sources for overlapping one-shots (pitch through AL_PITCH)
// and one looping source for the music. Each clip is uploaded once into a buffer.
class OpenALBackend : public AudioBackend {
  public:
    // Nothing, with a warning, when no device or context can be opened.
    static std::unique_ptr<OpenALBackend> Open();
    ~OpenALBackend() override;

    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume,
                     float pitch) override;
    void SetMusicClip(const std::shared_ptr<const AudioClip>& clip) override;
    void PlayMusic() override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void LightTap() override;
    void ReleaseClips() override;

  private:
    static constexpr int kOneShotSources = 12;

    OpenALBackend(ALCdevice* device, ALCcontext* context);
    // The buffer holding `clip`, uploaded on first use; 0 when it cannot be made.
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);
    // A one-shot source that is not playing, else the one started longest ago.
    ALuint NextOneShotSource();
    void CheckError(const char* what);

    struct UploadedClip {
        std::shared_ptr<const AudioClip> clip;  // keeps the key's address valid
        ALuint buffer = 0;
    };

    ALCdevice* device_;
    ALCcontext* context_;
    std::array<ALuint, kOneShotSources> oneShots_{};
    int nextOneShot_ = 0;
    ALuint music_ = 0;
    std::unordered_map<const AudioClip*, UploadedClip> buffers_;
};

}  // namespace engine
