/*
 * Checks the sound manager by what reaches the audio backend: tests ask it to play clips or music,
 * run frames to move time on, then read back the calls and volumes the backend recorded. One-shot
 * calls pile up during a test, so checks compare counts before and after a request. Music is
 * checked through its current clip and volume, which change as frames run. The last test makes no
 * request itself and looks at what game start has set playing.
 */
#include "ui/SoundMgr.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "support/GameFixture.h"

using engine::AudioCall;

namespace {

class SoundMgrTest : public EngineFixture {
  protected:
    // The base fixture is constructed before these members, so its setup has run when the recorder
    // pointer is dereferenced.
    SoundMgrTest() : sounds_(SoundMgr::Instance()), recorder_(*engine::Audio::Recorder()) {}

    std::vector<AudioCall> OneShots() const { return recorder_.CallsOf(AudioCall::Kind::OneShot); }

    SoundMgr& sounds_;
    engine::NullAudioBackend& recorder_;
};

}  // namespace

// Two taps of one button within 0.1 s play "click" once; a refused start does not restart the
// wait, and other clips have waits of their own.
TEST_F(SoundMgrTest, OneClipStartsAtMostOnceInATenthOfASecond) {
    struct Step {
        int framesBefore;  // of 1/60 s
        const char* clip;
        bool plays;
    };
    // Counted in frames, click starts at 0, is refused at 2 and 5 (0.083 s), and starts at 7
    // (0.117 s). Had the refusal at 5 restarted the wait, 7 would be refused too.
    const Step steps[] = {
        {0, "click", true},  {2, "click", false}, {0, "money", true},
        {3, "click", false}, {2, "click", true},  {7, "click", true},
    };
    size_t played = 0;
    for (const Step& step : steps) {
        RunFrames(step.framesBefore);
        sounds_.PlaySound(step.clip);
        auto shots = OneShots();
        ASSERT_EQ(shots.size(), played + (step.plays ? 1 : 0))
            << step.clip << " at " << engine::Time::TimeSinceStart();
        if (step.plays) {
            EXPECT_EQ(shots.back().clip, std::string("Sound/") + step.clip);
        }
        played = shots.size();
    }
}

TEST_F(SoundMgrTest, EffectVolumesFollowTheSwitch) {
    struct Step {
        const char* clip;
        float pitch;
        bool smallVolum;
        float volume;  // 0: not started at all
    };
    auto play = [&](const Step& step) {
        RunFrames(10);  // past the re-trigger wait
        size_t before = OneShots().size();
        sounds_.PlaySound(step.clip, step.pitch, step.smallVolum);
        auto shots = OneShots();
        if (step.volume == 0) {
            EXPECT_EQ(shots.size(), before) << step.clip << " started while sound is off";
            return;
        }
        // A failed ASSERT leaves only this lambda, so later steps still run; each takes its own
        // count first.
        ASSERT_EQ(shots.size(), before + 1) << step.clip;
        EXPECT_FLOAT_EQ(shots.back().volume, step.volume) << step.clip;
        EXPECT_FLOAT_EQ(shots.back().pitch, step.pitch) << step.clip;
    };
    play({"click", 1, false, 0.15f});
    play({"boom", 1, true, 0.1f});
    play({"money", 1.5f, false, 0.15f});
    sounds_.SetSoundVo(0.15f, true);  // sound switched off: silent, small or not
    play({"click", 1, false, 0});
    play({"dead", 1, true, 0});
    sounds_.SetSoundVo(0.15f, false);
    play({"click", 1, false, 0.15f});
}

TEST_F(SoundMgrTest, MissingClipIsSkipped) {
    sounds_.PlaySound("nothing");
    sounds_.PlayMusic("nothing");
    EXPECT_TRUE(OneShots().empty());
    EXPECT_TRUE(recorder_.CallsOf(AudioCall::Kind::PlayMusic).empty());
}

// The darkening of a screen change fades the music out; the next music fades in to the music
// volume over 0.2 s.
TEST_F(SoundMgrTest, MusicStartsAndFadesInToTheMusicVolume) {
    sounds_.PlayMusic("BGM_battle");
    EXPECT_EQ(recorder_.MusicClip(), "Sound/BGM_battle");
    EXPECT_TRUE(recorder_.MusicPlaying());
    EXPECT_NEAR(sounds_.GetMusicLength(), 16 * 4 * 60.0f / 132, 1e-3);
    EXPECT_FLOAT_EQ(sounds_.BgSource().Volume(), 0.1f);

    sounds_.BgSource().FadeVolume(0, 0.5f);
    // The 0.5 s fade takes 30 frames; one more makes sure it has ended.
    RunFrames(31);
    EXPECT_EQ(recorder_.MusicVolume(), 0.0f);
    sounds_.PlayMusic("BGM_idle");
    EXPECT_EQ(sounds_.CurrentMusic(), "BGM_idle");
    // 6 frames are 0.1 s, half of the fade, so about half of 0.1 is expected.
    RunFrames(6);
    EXPECT_NEAR(recorder_.MusicVolume(), 0.05f, 0.01f);
    RunFrames(7);
    EXPECT_FLOAT_EQ(recorder_.MusicVolume(), 0.1f);

    sounds_.SetMusicVol(0.1f, true);  // music switched off: silent at once, and stays so
    EXPECT_EQ(recorder_.MusicVolume(), 0.0f);
    sounds_.PlayMusic("BGM_battle");
    // 20 frames outlast the 0.2 s fade-in, so a fade started despite the switch would show.
    RunFrames(20);
    EXPECT_EQ(recorder_.MusicVolume(), 0.0f);
    sounds_.SetMusicVol(0.1f, false);
    EXPECT_FLOAT_EQ(recorder_.MusicVolume(), 0.1f);
}

using SoundMgrStartTest = GameFixture;

TEST_F(SoundMgrStartTest, GameStartsWithTheIdleMusic) {
    // Long enough for a 0.2 s fade-in to finish before the volume is compared.
    RunFrames(20);
    auto* recorder = engine::Audio::Recorder();
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->MusicClip(), "Sound/BGM_idle");
    EXPECT_TRUE(recorder->MusicPlaying());
    EXPECT_FLOAT_EQ(recorder->MusicVolume(), 0.1f);
}
