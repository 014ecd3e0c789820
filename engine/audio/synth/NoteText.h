#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth/SoundRecipe.h"

namespace engine::synth {

// Frequency in Hz of a note name: a letter A to G, an optional "#" or "b", an octave from -1 to
// 9 ("A4" is 440 Hz, "C4" middle C). Nothing when the text is not a note.
std::optional<float> NoteFrequency(std::string_view name);

struct NoteText {
    std::vector<Note> notes;
    double lengthBeats = 0;  // written length, rests included
};

// Reads a line of notes separated by spaces. Each is PITCH[:BEATS][@VELOCITY]: PITCH is a note
// name, several joined by "+" for a chord, "x" for a hit at the instrument's own pitch, or "-"
// for a rest; BEATS
// defaults to the length of the note before (1 at first). "|" marks a bar line; with
// `beatsPerBar` above 0 it must fall on a bar. False, with `error` set, on the first mistake.
bool ParseNoteText(std::string_view text, int beatsPerBar, NoteText& out, std::string& error);

}  // namespace engine::synth
