/*
 * Turns a line of note text into notes with start beats, lengths and frequencies. ParseNoteText
 * cuts the line into words and walks through them with a running beat, which notes and rests move
 * forward and bar lines only check. Each word is taken apart from the right: velocity, then
 * length, then pitches. The first mistake ends the parse with a message.
 */
#include "engine/audio/synth/NoteText.h"

#include <cmath>

#include "engine/core/Culture.h"

namespace engine::synth {
namespace {

// Lengths such as 0.1 have no exact binary form: ten of them add up to just under 1, and that must
// still count as whole.
constexpr double kBeatEpsilon = 1e-6;
constexpr double kMaxNoteBeats = 4096;
constexpr float kMaxVelocity = 2;
constexpr size_t kMaxNotes = 20000;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i]))
            ++i;
        size_t start = i;
        while (i < text.size() && !IsSpace(text[i]))
            ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// A rest succeeds with no frequencies and `hit` unchanged, which is how the caller tells it from a
// note.
bool ParsePitches(std::string_view text, std::vector<float>& freqs, bool& hit) {
    if (text == "-") return true;
    if (text == "x") {
        hit = true;
        return true;
    }
    size_t start = 0;
    // The `<=` lets a trailing "+" through to an empty last name, so "C4+" is refused rather than
    // read as "C4".
    while (start <= text.size()) {
        size_t plus = text.find('+', start);
        auto name = text.substr(start, plus == std::string_view::npos ? text.npos : plus - start);
        auto freq = NoteFrequency(name);
        if (!freq) return false;
        freqs.push_back(*freq);
        if (plus == std::string_view::npos) break;
        start = plus + 1;
    }
    return true;
}

// `low` itself is refused and `high` accepted. `out` changes only on success.
bool ParseBoundedNumber(std::string_view text, double low, double high, double& out) {
    double value = 0;
    if (!culture::TryParseDouble(text, value) || !std::isfinite(value)) return false;
    if (value <= low || value > high) return false;
    out = value;
    return true;
}

}  // namespace

std::optional<float> NoteFrequency(std::string_view name) {
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    // Semitones count from C, where each octave begins, although the letters start at A.
    int semitone = kSemitoneOfLetter[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        // Leaving the octave is fine, since the sum below carries over: "B#4" comes out as C5 and
        // "Cb4" as B3.
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    bool below = i < name.size() && name[i] == '-';
    if (below) ++i;
    // Exactly one digit must be left. Testing the length first also keeps name[i] from being read
    // past the end, as for "A#".
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return std::nullopt;
    int octave = below ? -(name[i] - '0') : name[i] - '0';
    if (octave < -1) return std::nullopt;
    // "A4" gives 12 * 5 + 9 = 69, which is the 440 Hz reference; "C4" gives 60, about 261.6 Hz.
    int midi = 12 * (octave + 1) + semitone;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

bool ParseNoteText(std::string_view text, int beatsPerBar, NoteText& out, std::string& error) {
    // After a failure `out` holds the notes read before the mistake, with a length of 0.
    out = NoteText{};
    double beat = 0;
    // Lives outside the loop because a word without ":" reuses it; velocity goes back to 1 for
    // each word.
    double length = 1;
    for (auto word : SplitWords(text)) {
        if (word == "|") {
            double bars = beatsPerBar > 0 ? beat / beatsPerBar : 0;
            // With 4 beats per bar, a line at beat 5 is 1.25 bars and fails.
            if (beatsPerBar > 0 && std::abs(bars - std::round(bars)) > kBeatEpsilon) {
                error = "bar line at beat " + culture::FormatGeneral(beat) + " is not on a bar";
                return false;
            }
            continue;
        }
        auto at = word.find('@');
        auto pitchAndLength = word.substr(0, at);
        float velocity = 1;
        if (at != std::string_view::npos) {
            double parsed = 0;
            if (!ParseBoundedNumber(word.substr(at + 1), 0, kMaxVelocity, parsed)) {
                error = "bad velocity in \"" + std::string(word) + "\"";
                return false;
            }
            velocity = static_cast<float>(parsed);
        }
        auto colon = pitchAndLength.find(':');
        if (colon != std::string_view::npos &&
            !ParseBoundedNumber(pitchAndLength.substr(colon + 1), 0, kMaxNoteBeats, length)) {
            error = "bad length in \"" + std::string(word) + "\"";
            return false;
        }
        std::vector<float> freqs;
        bool hit = false;
        if (!ParsePitches(pitchAndLength.substr(0, colon), freqs, hit)) {
            error = "bad note \"" + std::string(word) + "\"";
            return false;
        }
        if (!freqs.empty() || hit) {
            if (out.notes.size() >= kMaxNotes) {
                error = "too many notes";
                return false;
            }
            out.notes.push_back(Note{beat, length, std::move(freqs), velocity, hit});
        }
        // Rests move the beat too. "C4:2 - E4" puts E4 at beat 4, because the rest inherits 2
        // beats, and the total is 6.
        beat += length;
    }
    out.lengthBeats = beat;
    return true;
}

}  // namespace engine::synth
