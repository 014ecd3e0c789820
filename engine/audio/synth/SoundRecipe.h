#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine::synth {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
enum class FilterType { None, LowPass, HighPass, BandPass };

struct FilterSettings {
    FilterType type = FilterType::None;
    float cutoff = 8000;     // Hz at the start of a note
    float cutoffEnd = 0;     // Hz at the end of the note; 0 keeps `cutoff`
    float resonance = 0.7f;  // Q
};

// Phase modulation by a sine at `ratio` times the note's pitch; the depth goes from `index`
// to `indexEnd` over `time` seconds, which gives bells and mallets their bright start.
struct FmSettings {
    float ratio = 0;  // 0: no modulation
    float index = 0;
    float indexEnd = 0;
    float time = 0.3f;
};

struct VibratoSettings {
    float rate = 0;   // Hz
    float depth = 0;  // semitones
};

// How one note sounds. Times are in seconds.
struct Instrument {
    Waveform wave = Waveform::Sine;
    float volume = 1;
    float duty = 0.5f;  // pulse width of the square wave
    float freq = 440;   // pitch of hits (drums, effects)
    float bend = 0;     // semitones the pitch moves over `bendTime`
    float bendTime = 0.1f;
    std::vector<float> chord;  // semitone offsets, one voice each; empty plays the note alone
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.1f;
    float gate = 1;  // share of a note's written length held before the release
    FilterSettings filter;
    FmSettings fm;
    VibratoSettings vibrato;
    std::vector<Instrument> layers;  // when present, each layer plays every note instead
};

struct Note {
    double beat = 0;           // start, in beats from the start of the clip
    double beats = 1;          // written length
    std::vector<float> freqs;  // Hz; several for a chord
    float velocity = 1;
    bool hit = false;  // sounds at the instrument's own pitch instead
};

struct Track {
    int instrument = 0;  // index into SoundRecipe::instruments
    float volume = 1;
    std::vector<Note> notes;
    double lengthBeats = 0;  // length of the written pattern, rests included
    bool repeat = false;     // loops: play the pattern again until the clip is full
};

// Feedback echo over the whole mix; the repeats lose their highs on the way.
struct EchoSettings {
    double delayBeats = 0;
    float feedback = 0;
    float mix = 0;
    float tone = 3000;  // Hz of the low pass inside the feedback path
};

struct SoundRecipe {
    int sampleRate = 44100;
    double tempo = 60;  // beats per minute; 60 makes a beat one second
    bool loop = false;
    int bars = 0;  // loops: length of the clip
    int beatsPerBar = 4;
    float peak = 0.85f;  // the loudest sample after normalising
    float lowpass = 0;   // Hz of a gentle roll-off over the mix; 0 leaves it out
    std::uint32_t seed = 1;
    std::vector<std::string> instrumentNames;
    std::vector<Instrument> instruments;
    std::vector<Track> tracks;
    EchoSettings echo;

    double SecondsPerBeat() const { return 60.0 / tempo; }
    double LoopSeconds() const { return bars * beatsPerBar * SecondsPerBeat(); }
};

}  // namespace engine::synth
