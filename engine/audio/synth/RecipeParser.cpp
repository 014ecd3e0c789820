/*
 * Turns the JSON text of a recipe into a SoundRecipe, or into a message that names the faulty key.
 * ParseSoundRecipe wraps the document in an ObjectReader, and the Read functions do the same for
 * nested objects, passing paths such as "tracks[0]" down for the messages. The readers share one
 * error string, so a failure at any depth makes later lookups return null and the outer Finish
 * calls fail. The order matters: timing settings and instruments are read before tracks, because
 * ReadTrack resolves instrument names to indexes and checks lengths against tempo and bars.
 */
#include "engine/audio/synth/RecipeParser.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/audio/synth/NoteText.h"
#include "engine/core/Culture.h"

namespace engine::synth {
namespace {

using Json = nlohmann::json;

// These limits are also written out as numbers in the error messages below, so change both
// together.
constexpr size_t kMaxChordVoices = 8;
constexpr size_t kMaxLayers = 6;
constexpr size_t kMaxTracks = 16;

// Reads the keys of one JSON object, remembering which were used so that the rest can be
// reported as unknown. The first failure sticks in `error`.
class ObjectReader {
  public:
    // Keeps references to `object` and `error`, so both must outlive the reader. If `error`
    // already holds a message, the reader starts out failed and finds nothing.
    ObjectReader(const Json& object, std::string where, std::string& error)
        : object_(object), where_(std::move(where)), error_(error) {
        if (!object_.is_object()) Fail(where_ + " must be an object");
    }

    bool Ok() const { return error_.empty(); }

    // Marks the key as known even when it is absent. Null means either absent or already failed,
    // so a caller that reports a missing key has to test Ok() first.
    const Json* Find(const char* key) {
        if (!Ok()) return nullptr;
        used_.insert(key);
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }

    // Leaves `out` alone when the key is absent, which is how the defaults in SoundRecipe.h
    // survive. Both bounds are inclusive, and an explicit JSON null counts as a wrong type, not as
    // absent.
    template <typename T>
    void Number(const char* key, double low, double high, T& out) {
        const Json* value = Find(key);
        if (!value) return;
        // NaN would slip through the two range comparisons, as both are false for it, hence the
        // separate test for finite values.
        if (!value->is_number() || !std::isfinite(value->get<double>()) ||
            value->get<double>() < low || value->get<double>() > high) {
            Fail(Name(key) + " must be a number from " + culture::FormatGeneral(low) + " to " +
                 culture::FormatGeneral(high));
            return;
        }
        out = static_cast<T>(value->get<double>());
    }

    // Goes by how the number is written: 4 is accepted, but 4.0 is stored by the JSON library as a
    // floating-point value and refused. The bounds must fit an int because of the cast at the end.
    void Integer(const char* key, long long low, long long high, int& out) {
        const Json* value = Find(key);
        if (!value) return;
        if (!value->is_number_integer() || value->get<long long>() < low ||
            value->get<long long>() > high) {
            Fail(Name(key) + " must be a whole number from " + std::to_string(low) + " to " +
                 std::to_string(high));
            return;
        }
        out = static_cast<int>(value->get<long long>());
    }

    void Bool(const char* key, bool& out) {
        const Json* value = Find(key);
        if (!value) return;
        if (!value->is_boolean()) return Fail(Name(key) + " must be true or false");
        out = value->get<bool>();
    }

    void String(const char* key, std::string& out) {
        const Json* value = Find(key);
        if (!value) return;
        if (!value->is_string()) return Fail(Name(key) + " must be a text");
        out = value->get<std::string>();
    }

    // One of the names in `choices`, turned into its value.
    template <typename T>
    void Choice(const char* key, std::initializer_list<std::pair<const char*, T>> choices, T& out) {
        // The match is exact, including case. A value that is not a string matches nothing, so it
        // ends in the same message listing the choices.
        const Json* value = Find(key);
        if (!value) return;
        std::string names;
        for (const auto& [name, choice] : choices) {
            if (value->is_string() && value->get<std::string>() == name) {
                out = choice;
                return;
            }
            names += (names.empty() ? "" : ", ") + std::string(name);
        }
        Fail(Name(key) + " must be one of " + names);
    }

    // Call last: refuses keys nobody asked for.
    bool Finish() {
        // Find stops recording keys after a failure, so `used_` would be incomplete for the check
        // below.
        if (!Ok()) return false;
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (!used_.count(it.key())) {
                Fail(Name(it.key().c_str()) + " is not a known setting");
                return false;
            }
        return true;
    }

    std::string Name(const std::string& key) const { return where_ + "." + key; }
    void Fail(const std::string& message) {
        if (error_.empty()) error_ = message;
    }

  private:
    const Json& object_;
    std::string where_;
    std::string& error_;
    std::set<std::string> used_;
};

void ReadFilter(const Json& json, const std::string& where, FilterSettings& filter,
                std::string& error) {
    ObjectReader reader(json, where, error);
    // The type has to be given because FilterSettings starts as None, which would leave the other
    // settings without effect. None is not among the choices either.
    if (reader.Ok() && !json.contains("type")) reader.Fail(reader.Name("type") + " is missing");
    reader.Choice("type",
                  {{"lowpass", FilterType::LowPass},
                   {"highpass", FilterType::HighPass},
                   {"bandpass", FilterType::BandPass}},
                  filter.type);
    reader.Number("cutoff", 20, 20000, filter.cutoff);
    // Leaving the key out keeps 0, which means no sweep; writing 0 is refused by the range.
    reader.Number("cutoffEnd", 20, 20000, filter.cutoffEnd);
    // The lower bound keeps the division by the resonance in VoiceFilter well away from zero.
    reader.Number("q", 0.3, 20, filter.resonance);
    reader.Finish();
}

void ReadFm(const Json& json, const std::string& where, FmSettings& fm, std::string& error) {
    ObjectReader reader(json, where, error);
    reader.Number("ratio", 0, 16, fm.ratio);
    reader.Number("index", 0, 20, fm.index);
    // Must sit between the two reads: without an "indexEnd" the depth then stays constant. With
    // index 5 alone, both ends are 5 instead of falling to the default of 0.
    fm.indexEnd = fm.index;
    reader.Number("indexEnd", 0, 20, fm.indexEnd);
    reader.Number("time", 0.001, 20, fm.time);
    reader.Finish();
}

void ReadVibrato(const Json& json, const std::string& where, VibratoSettings& vibrato,
                 std::string& error) {
    ObjectReader reader(json, where, error);
    reader.Number("rate", 0, 20, vibrato.rate);
    reader.Number("depth", 0, 2, vibrato.depth);
    reader.Finish();
}

// Fills `instrument` over its defaults and calls itself once per layer with `allowLayers` false,
// which limits the nesting to one level. After a failure the instrument may be half filled;
// ParseSoundRecipe then returns nothing.
void ReadInstrument(const Json& json, const std::string& where, bool allowLayers,
                    Instrument& instrument, std::string& error) {
    ObjectReader reader(json, where, error);
    reader.Choice("wave",
                  {{"sine", Waveform::Sine},
                   {"triangle", Waveform::Triangle},
                   {"square", Waveform::Square},
                   {"saw", Waveform::Saw},
                   {"noise", Waveform::Noise}},
                  instrument.wave);
    reader.Number("volume", 0, 4, instrument.volume);
    reader.Number("duty", 0.05, 0.95, instrument.duty);
    reader.Number("freq", 10, 20000, instrument.freq);
    reader.Number("bend", -48, 48, instrument.bend);
    reader.Number("bendTime", 0.001, 20, instrument.bendTime);
    reader.Number("attack", 0, 20, instrument.attack);
    reader.Number("decay", 0, 20, instrument.decay);
    reader.Number("sustain", 0, 1, instrument.sustain);
    reader.Number("release", 0, 20, instrument.release);
    reader.Number("gate", 0.01, 1, instrument.gate);
    if (const Json* chord = reader.Find("chord")) {
        // An empty list is refused; to play the note alone, leave the key out. Offsets may be
        // fractions of a semitone.
        if (!chord->is_array() || chord->empty() || chord->size() > kMaxChordVoices) {
            reader.Fail(reader.Name("chord") + " must list 1 to 8 semitone offsets");
        } else {
            for (const auto& offset : *chord) {
                if (!offset.is_number() || std::abs(offset.get<double>()) > 48) {
                    reader.Fail(reader.Name("chord") + " offsets must be numbers from -48 to 48");
                    break;
                }
                instrument.chord.push_back(offset.get<float>());
            }
        }
    }
    if (const Json* filter = reader.Find("filter"))
        ReadFilter(*filter, reader.Name("filter"), instrument.filter, error);
    if (const Json* fm = reader.Find("fm")) ReadFm(*fm, reader.Name("fm"), instrument.fm, error);
    if (const Json* vibrato = reader.Find("vibrato"))
        ReadVibrato(*vibrato, reader.Name("vibrato"), instrument.vibrato, error);
    if (const Json* layers = reader.Find("layers")) {
        if (!allowLayers) {
            reader.Fail(reader.Name("layers") + ": a layer cannot have layers of its own");
        } else if (!layers->is_array() || layers->empty() || layers->size() > kMaxLayers) {
            reader.Fail(reader.Name("layers") + " must list 1 to 6 instruments");
        } else {
            for (size_t i = 0; i < layers->size() && reader.Ok(); ++i) {
                // A layer starts from the struct defaults and inherits nothing from the enclosing
                // instrument, though that instrument's volume still scales it when the notes are
                // played.
                Instrument layer;
                ReadInstrument((*layers)[i], reader.Name("layers") + "[" + std::to_string(i) + "]",
                               false, layer, error);
                instrument.layers.push_back(std::move(layer));
            }
        }
    }
    reader.Finish();
}

// The longest a note of `instrument` sounds after its written end.
float LongestRelease(const Instrument& instrument) {
    // The instrument's own release counts even when layers play in its place, so the result is an
    // upper bound. One level of layers is enough, as deeper nesting is refused.
    float longest = instrument.release;
    for (const auto& layer : instrument.layers)
        longest = std::max(longest, layer.release);
    return longest;
}

// Needs the loop, tempo, bar and instrument settings of `recipe` to be filled in already.
void ReadTrack(const Json& json, const std::string& where, SoundRecipe& recipe, Track& track,
               std::string& error) {
    ObjectReader reader(json, where, error);
    std::string instrument;
    reader.String("instrument", instrument);
    auto found =
        std::find(recipe.instrumentNames.begin(), recipe.instrumentNames.end(), instrument);
    if (reader.Ok() && found == recipe.instrumentNames.end())
        reader.Fail(reader.Name("instrument") + " \"" + instrument + "\" is not in instruments");
    // When the name was not found this is one past the last instrument. The return after Finish
    // keeps it from being used as an index.
    track.instrument = static_cast<int>(found - recipe.instrumentNames.begin());
    reader.Number("volume", 0, 4, track.volume);
    // Tracks of a loop repeat unless told otherwise, so this has to come before the read of
    // "repeat".
    track.repeat = recipe.loop;
    reader.Bool("repeat", track.repeat);
    std::string text;
    if (const Json* notes = reader.Find("notes")) {
        if (notes->is_string()) {
            text = notes->get<std::string>();
        } else if (notes->is_array() &&
                   std::all_of(notes->begin(), notes->end(),
                               [](const Json& line) { return line.is_string(); })) {
            for (const auto& line : *notes)
                text += line.get<std::string>() + " ";
        } else {
            reader.Fail(reader.Name("notes") + " must be a text or a list of texts");
        }
    } else if (reader.Ok()) {
        reader.Fail(reader.Name("notes") + " is missing");
    }
    // From here on `error` is known to be empty, so the checks below may assign to it directly
    // without hiding an earlier message.
    if (!reader.Finish()) return;
    NoteText parsed;
    std::string noteError;
    if (!ParseNoteText(text, recipe.loop ? recipe.beatsPerBar : 0, parsed, noteError)) {
        error = reader.Name("notes") + ": " + noteError;
        return;
    }
    // A pattern without length must not get through: ListPlays divides the loop's beats by it.
    if (parsed.notes.empty() || parsed.lengthBeats <= 0) {
        error = reader.Name("notes") + " has no notes";
        return;
    }
    // The small margin absorbs rounding in the summed note lengths, so a pattern that exactly
    // fills the loop is not refused.
    if (recipe.loop && parsed.lengthBeats > recipe.bars * recipe.beatsPerBar + 1e-6) {
        error = where + " is longer than the loop";
        return;
    }
    track.notes = std::move(parsed.notes);
    track.lengthBeats = parsed.lengthBeats;
    // A one-shot lasts for its written beats plus the release: 8 beats at tempo 120 with a release
    // of 0.5 make 8 * 0.5 + 0.5 = 4.5 seconds. For loops ParseSoundRecipe has already checked the
    // length.
    double seconds = recipe.loop ? recipe.LoopSeconds()
                                 : track.lengthBeats * recipe.SecondsPerBeat() +
                                       LongestRelease(recipe.instruments[track.instrument]);
    if (seconds > kMaxClipSeconds) error = where + " is longer than the longest clip";
}

void ReadEcho(const Json& json, EchoSettings& echo, std::string& error) {
    ObjectReader reader(json, "echo", error);
    reader.Number("delay", 0.001, 16, echo.delayBeats);
    reader.Number("feedback", 0, 0.9, echo.feedback);
    reader.Number("mix", 0, 1, echo.mix);
    reader.Number("tone", 200, 20000, echo.tone);
    // Looks the key up again only to see whether it was present. The delay is in beats, so the
    // echo follows the tempo.
    if (reader.Ok() && !reader.Find("delay")) reader.Fail("echo.delay is missing");
    reader.Finish();
}

}  // namespace

std::optional<SoundRecipe> ParseSoundRecipe(std::string_view json, std::string& error) {
    // An empty string is what the readers take for success, so a message left from an earlier call
    // would block every lookup.
    error.clear();
    // The last argument turns exceptions off; malformed text gives a discarded value instead.
    Json document = Json::parse(json.begin(), json.end(), nullptr, false);
    if (document.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    SoundRecipe recipe;
    ObjectReader reader(document, "recipe", error);
    reader.Integer("sampleRate", 8000, 48000, recipe.sampleRate);
    reader.Number("tempo", 20, 400, recipe.tempo);
    reader.Bool("loop", recipe.loop);
    reader.Integer("bars", 1, 256, recipe.bars);
    reader.Integer("beatsPerBar", 1, 16, recipe.beatsPerBar);
    reader.Number("peak", 0.01, 1, recipe.peak);
    reader.Number("lowpass", 200, 20000, recipe.lowpass);
    int seed = 1;
    // Read through an int because Integer writes one; the upper bound is the largest 32-bit int.
    reader.Integer("seed", 0, 2147483647, seed);
    recipe.seed = static_cast<std::uint32_t>(seed);
    // Integer refuses 0, so 0 bars can only mean that the key was left out.
    if (reader.Ok() && recipe.loop && recipe.bars == 0) reader.Fail("recipe.bars is missing");
    if (reader.Ok() && !recipe.loop && reader.Find("bars"))
        reader.Fail("recipe.bars is only for loops");
    // For example, 64 bars of 4 beats at tempo 120 last 128 seconds and are refused. One-shots
    // have 0 bars and pass.
    if (reader.Ok() && recipe.LoopSeconds() > kMaxClipSeconds)
        reader.Fail("recipe.bars make a loop longer than the longest clip");

    const Json* instruments = reader.Find("instruments");
    if (reader.Ok() && (!instruments || !instruments->is_object() || instruments->empty()))
        reader.Fail("recipe.instruments must name at least one instrument");
    // A missing or wrong "instruments" has just set the error, so this test also guards the null
    // pointer. The tracks below rely on the same pattern.
    if (reader.Ok()) {
        for (auto it = instruments->begin(); it != instruments->end() && error.empty(); ++it) {
            Instrument instrument;
            ReadInstrument(*it, "instruments." + it.key(), true, instrument, error);
            // Names and instruments are pushed in pairs, so an index found in one list is valid in
            // the other. The JSON library iterates keys in sorted order, so indexes do not follow
            // the order in the text.
            recipe.instrumentNames.push_back(it.key());
            recipe.instruments.push_back(std::move(instrument));
        }
    }
    const Json* tracks = reader.Find("tracks");
    if (reader.Ok() &&
        (!tracks || !tracks->is_array() || tracks->empty() || tracks->size() > kMaxTracks))
        reader.Fail("recipe.tracks must list 1 to 16 tracks");
    if (reader.Ok()) {
        for (size_t i = 0; i < tracks->size() && error.empty(); ++i) {
            Track track;
            ReadTrack((*tracks)[i], "tracks[" + std::to_string(i) + "]", recipe, track, error);
            recipe.tracks.push_back(std::move(track));
        }
    }
    if (const Json* echo = reader.Find("echo")) ReadEcho(*echo, recipe.echo, error);
    if (!reader.Finish()) return std::nullopt;
    return recipe;
}

}  // namespace engine::synth
