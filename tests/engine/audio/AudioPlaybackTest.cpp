/*
 * Drives the shared Audio state and checks what reaches a recording backend and what the music
 * object reports. Nothing here waits on a clock: time moves only through Audio::Update or engine
 * frames, which age the one-shots and step the fades. Most tests build short clips by hand and
 * read the calls back from the recorder. The last two take clips made from recipes, one through
 * the engine's resources and one straight from a recipe's text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/Audio.h"
#include "engine/audio/Haptics.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SynthesizedClips.h"
#include "engine/core/Files.h"
#include "support/EngineOnlyFixture.h"

using engine::Audio;
using engine::AudioCall;
using engine::NullAudioBackend;

namespace {

// At 1000 samples a second the sample count is the length in milliseconds: 0.5 s gives 500
// samples, and 0 s gives an empty clip.
std::shared_ptr<const engine::AudioClip> ClipOf(const char* path, float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->path = path;
    clip->sampleRate = 1000;
    clip->samples.assign(static_cast<size_t>(seconds * 1000), 0.5f);
    return clip;
}

class AudioPlayback : public ::testing::Test {
  protected:
    AudioPlayback() {
        // This must come before Recorder(), because the pointer has to belong to the backend that
        // stays installed for the test. A null backend leaves a recording one in place.
        Audio::SetBackend(nullptr);
        recorder_ = Audio::Recorder();
    }
    // Audio outlives the fixture, so whatever a test left sounding is stopped before the next one
    // runs.
    ~AudioPlayback() override { Audio::StopAll(); }

    // Borrowed, not owned. After another SetBackend a test must ask for the recorder again.
    NullAudioBackend* recorder_;
};

}  // namespace

TEST_F(AudioPlayback, OneShotsOverlapForTheirLengthOverPitch) {
    Audio::PlayOneShot(ClipOf("Sound/a", 0.5f), 0.15f, 1.0f);
    Audio::Update(0.05f);
    Audio::PlayOneShot(ClipOf("Sound/a", 0.5f), 0.15f, 2.0f);  // twice as fast: 0.25 s
    EXPECT_EQ(recorder_->SoundingOneShots(), 2);
    // The clock is now at 0.30 s. The second shot began at 0.05 and lasted 0.5 / 2 = 0.25 s, so it
    // has just ended, while the first still has 0.2 s to go.
    Audio::Update(0.25f);
    EXPECT_EQ(recorder_->SoundingOneShots(), 1);
    Audio::Update(0.25f);
    EXPECT_EQ(recorder_->SoundingOneShots(), 0);
    auto shots = recorder_->CallsOf(AudioCall::Kind::OneShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[1].clip, "Sound/a");
    EXPECT_FLOAT_EQ(shots[1].pitch, 2.0f);
}

TEST_F(AudioPlayback, OneShotVolumeAndPitchAreKeptInRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float volume, pitch, playedVolume, playedPitch;
    };
    // Volume is held to 0..1 and pitch to 0.25..4. NaN has no nearest end, so it becomes silence
    // at normal pitch.
    for (const Case& c : {Case{0.5f, 1.0f, 0.5f, 1.0f},
                          {2.0f, 10.0f, 1.0f, 4.0f},
                          {-1.0f, 0.0f, 0.0f, 0.25f},
                          {nan, nan, 0.0f, 1.0f}}) {
        // Forgets the previous case's shot, so that shots[0] is this case's own.
        recorder_->ClearCalls();
        Audio::PlayOneShot(ClipOf("Sound/a", 0.1f), c.volume, c.pitch);
        auto shots = recorder_->CallsOf(AudioCall::Kind::OneShot);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_FLOAT_EQ(shots[0].volume, c.playedVolume);
        EXPECT_FLOAT_EQ(shots[0].pitch, c.playedPitch);
    }
    recorder_->ClearCalls();
    Audio::PlayOneShot(nullptr, 1, 1);
    Audio::PlayOneShot(ClipOf("Sound/silent", 0), 1, 1);  // a bad recipe's clip
    EXPECT_TRUE(recorder_->Calls().empty());
}

// The fades the screen transitions use: out over 0.5 s, in over 0.2 s, each from where the
// volume is, in a straight line, ending exactly on the target.
TEST_F(AudioPlayback, MusicFadesStepWithTheFrames) {
    auto& music = Audio::Music();
    music.SetClip(ClipOf("Sound/BGM", 2));
    music.Play();
    music.SetVolume(0.1f);
    EXPECT_TRUE(recorder_->MusicPlaying());
    // From 0.1 to 0 in 0.5 s is 0.02 for each 0.1 s step, so four steps leave 0.02 and the fade is
    // still running.
    music.FadeVolume(0, 0.5f);
    float last = music.Volume();
    for (int frame = 0; frame < 4; ++frame) {
        Audio::Update(0.1f);
        EXPECT_LT(music.Volume(), last);
        last = music.Volume();
    }
    EXPECT_NEAR(music.Volume(), 0.02f, 1e-5);
    EXPECT_TRUE(music.IsFading());
    // Longer than the 0.1 s left: the fade must stop on the target and not run past it to a
    // negative volume.
    Audio::Update(0.2f);
    EXPECT_EQ(music.Volume(), 0.0f);
    EXPECT_FALSE(music.IsFading());
    EXPECT_EQ(recorder_->MusicVolume(), 0.0f);

    music.FadeVolume(0.1f, 0.2f);
    Audio::Update(0.1f);
    music.FadeVolume(1.0f, 0.0f);  // no duration: at once, and the running fade is gone
    EXPECT_EQ(music.Volume(), 1.0f);
    // A fade still alive here would pull the volume back towards 0.1.
    Audio::Update(0.1f);
    EXPECT_EQ(music.Volume(), 1.0f);
    music.FadeVolume(0.5f, 1.0f);
    music.SetVolume(0.3f);  // setting the volume ends a fade too
    Audio::Update(1.0f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.3f);
}

TEST_F(AudioPlayback, MusicNeedsAClipAndANewClipStopsIt) {
    auto& music = Audio::Music();
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.ClipLength(), 0.0f);
    music.SetClip(ClipOf("Sound/one", 2));
    music.Play();
    EXPECT_FLOAT_EQ(music.ClipLength(), 2.0f);
    // Changing the clip stops the music in the backend too, but the backend already holds the new
    // clip, ready for the next Play.
    music.SetClip(ClipOf("Sound/two", 3));
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(recorder_->MusicPlaying());
    EXPECT_EQ(recorder_->MusicClip(), "Sound/two");
}

// A backend installed while the music plays (the desktop opens its device) picks it up.
TEST_F(AudioPlayback, NewBackendTakesOverThePlayingMusic) {
    auto& music = Audio::Music();
    music.SetClip(ClipOf("Sound/BGM", 2));
    music.SetVolume(0.1f);
    music.Play();
    // Clip, volume and playing state are kept outside the backend, so the new one can be told all
    // three without another Play.
    Audio::SetBackend(std::make_unique<NullAudioBackend>());
    auto* fresh = Audio::Recorder();
    ASSERT_NE(fresh, recorder_);
    EXPECT_EQ(fresh->MusicClip(), "Sound/BGM");
    EXPECT_TRUE(fresh->MusicPlaying());
    EXPECT_FLOAT_EQ(fresh->MusicVolume(), 0.1f);
}

TEST_F(AudioPlayback, LightTapIsRecorded) {
    engine::Haptics::LightTap();
    engine::Haptics::LightTap();
    EXPECT_EQ(recorder_->CallsOf(AudioCall::Kind::LightTap).size(), 2u);
}

using AudioModuleTest = EngineOnlyFixture;

// The engine makes clips from the recipes and runs the fades in its frames.
TEST_F(AudioModuleTest, EngineSynthesisesClipsAndStepsFades) {
    auto& resources = GetEngine().GetResources();
    auto click = resources.LoadAsset<engine::AudioClip>("Sound/click");
    ASSERT_NE(click, nullptr);
    EXPECT_GT(click->Samples().size(), 100u);
    // The same pointer comes back, so users of one name share one clip.
    EXPECT_EQ(resources.LoadAsset<engine::AudioClip>("Sound/click"), click);  // made once
    EXPECT_EQ(resources.LoadAsset<engine::AudioClip>("Sound/nothing"), nullptr);

    auto& music = Audio::Music();
    music.SetClip(resources.LoadAsset<engine::AudioClip>("Sound/BGM_idle"));
    music.SetVolume(0);
    music.FadeVolume(1, 0.5f);
    // Half of the 0.5 s fade gives half the volume. The 30 frames after that last 0.5 s, twice
    // what is left, so the end value is exact.
    RunFrames(15);  // a quarter of a second
    EXPECT_NEAR(music.Volume(), 0.5f, 0.01f);
    RunFrames(30);
    EXPECT_EQ(music.Volume(), 1.0f);

    RestartEngine();  // a new engine starts with no music
    EXPECT_EQ(Audio::Music().Clip(), nullptr);
}

// A music loop knows its length before it is rendered, and renders once, on first use.
TEST(SynthesizedClips, LoopsRenderOnFirstUse) {
    std::string text;
    ASSERT_TRUE(
        engine::ReadWholeFile(std::string(FLIGHTDECK_ASSETS_DIR) + "/Sound/BGM_battle.json", text));
    auto clip = engine::ClipFromRecipe("Sound/BGM_battle", text);
    // The raw field shows whether rendering has happened, while Samples() triggers it. Length()
    // has to work before that: 64 beats at 132 a minute are about 29.09 s.
    EXPECT_TRUE(clip->samples.empty());
    EXPECT_NEAR(clip->Length(), 16 * 4 * 60.0f / 132, 1e-3);
    const std::vector<float>& samples = clip->Samples();
    EXPECT_EQ(samples.size(), clip->SampleCount());
    // The same address means the second call returned the stored samples.
    EXPECT_EQ(&clip->Samples(), &samples);
    EXPECT_NEAR(clip->Length(), 16 * 4 * 60.0f / 132, 1e-3);
}
