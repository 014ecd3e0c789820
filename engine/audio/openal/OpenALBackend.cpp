/*
 * Plays clips through one OpenAL device and context, which the backend owns from Open() until its
 * destructor. Both one-shots and music get their sound from BufferFor, which converts a clip to
 * 16-bit samples once and keeps the buffer in buffers_ for later plays. One-shots then take a
 * source from a ring, while music stays on its own looping source. ReleaseClips empties that cache
 * and must detach the sources first; the destructor relies on it too.
 */
#include "engine/audio/openal/OpenALBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/openal/BrowserAudio.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<OpenALBackend> OpenALBackend::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Warning("OpenAL: no audio device, the game stays silent");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warning("OpenAL: no audio context, the game stays silent");
        // The device was opened before the context failed, so both must be given back here; no
        // destructor will do it.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenALBackend>(new OpenALBackend(device, context));
}

OpenALBackend::OpenALBackend(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context) {
    alGenSources(kOneShotSources, oneShots_.data());
    alGenSources(1, &music_);
    alSourcei(music_, AL_LOOPING, AL_TRUE);
    // Mono sounds with no position: every source plays straight, at the listener.
    for (ALuint source : oneShots_)
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(music_, AL_SOURCE_RELATIVE, AL_TRUE);
    CheckError("creating the sources");
    StartAudioOnFirstGesture();
}

OpenALBackend::~OpenALBackend() {
    // Order matters: buffers and sources belong to the context, so they go while it is still
    // current, then the context, then the device.
    ReleaseClips();
    alDeleteSources(kOneShotSources, oneShots_.data());
    alDeleteSources(1, &music_);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void OpenALBackend::CheckError(const char* what) {
    // Reading the error also clears it, so the next check reports only what happened after this
    // one.
    ALenum error = alGetError();
    if (error != AL_NO_ERROR)
        Log::Warning(std::string("OpenAL: error ") + std::to_string(error) + " " + what);
}

ALuint OpenALBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto found = buffers_.find(clip.get()); found != buffers_.end())
        return found->second.buffer;
    const std::vector<float>& samples = clip->Samples();
    // A silent clip has nothing to upload. Failures are not cached, so the next play tries again.
    if (samples.empty() || clip->sampleRate <= 0) return 0;
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float x) {
        // std::clamp would let a NaN through, hence the finite check. 0.5 becomes 16384, and -1
        // becomes -32767, which keeps the range symmetric.
        float clamped = std::isfinite(x) ? std::clamp(x, -1.0f, 1.0f) : 0.0f;
        return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
    });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("OpenAL: cannot upload the clip " + clip->path);
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    // Keeping the shared_ptr beside the buffer stops a new clip from reusing the address and
    // finding the old sound.
    buffers_.emplace(clip.get(), UploadedClip{clip, buffer});
    return buffer;
}

ALuint OpenALBackend::NextOneShotSource() {
    for (int tried = 0; tried < kOneShotSources; ++tried) {
        // Starts at the ring's next slot and wraps: with nextOneShot_ at 10 and slots 10 and 11
        // playing, the third try is slot 0, and the next search starts at 1.
        ALuint source = oneShots_[(nextOneShot_ + tried) % kOneShotSources];
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            nextOneShot_ = (nextOneShot_ + tried + 1) % kOneShotSources;
            return source;
        }
    }
    // All busy: the ring's next slot is the one started longest ago.
    ALuint source = oneShots_[nextOneShot_];
    nextOneShot_ = (nextOneShot_ + 1) % kOneShotSources;
    alSourceStop(source);
    return source;
}

void OpenALBackend::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume,
                                float pitch) {
    ALuint buffer = clip ? BufferFor(clip) : 0;
    if (!buffer) return;
    ALuint source = NextOneShotSource();
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_GAIN, volume);
    alSourcef(source, AL_PITCH, pitch);
    alSourcePlay(source);
    CheckError("starting a sound");
}

void OpenALBackend::SetMusicClip(const std::shared_ptr<const AudioClip>& clip) {
    // OpenAL refuses to change the buffer of a playing source, so the stop comes first. A null or
    // unusable clip sets buffer 0, which PlayMusic takes as no music.
    alSourceStop(music_);
    ALuint buffer = clip ? BufferFor(clip) : 0;
    alSourcei(music_, AL_BUFFER, static_cast<ALint>(buffer));
    CheckError("setting the music");
}

void OpenALBackend::PlayMusic() {
    ALint buffer = 0;
    alGetSourcei(music_, AL_BUFFER, &buffer);
    if (!buffer) return;
    // Rewinding makes the music start from its beginning even if it is already playing.
    alSourceRewind(music_);
    alSourcePlay(music_);
    CheckError("starting the music");
}

void OpenALBackend::StopMusic() {
    alSourceStop(music_);
}

void OpenALBackend::SetMusicVolume(float volume) {
    alSourcef(music_, AL_GAIN, volume);
}

void OpenALBackend::LightTap() {
    VibrateBriefly();
}

void OpenALBackend::ReleaseClips() {
    for (ALuint source : oneShots_) {
        alSourceStop(source);
        // A buffer still attached to a source cannot be deleted, so every source lets go before
        // the loop over buffers_.
        alSourcei(source, AL_BUFFER, 0);
    }
    alSourceStop(music_);
    alSourcei(music_, AL_BUFFER, 0);
    for (auto& [clip, uploaded] : buffers_)
        alDeleteBuffers(1, &uploaded.buffer);
    buffers_.clear();
    CheckError("releasing the clips");
}

}  // namespace engine
