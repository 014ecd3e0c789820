#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/storage/LogQuote.h"

// The game's only door to the preference store. Values are written into the store's memory at
// once and reach the disk on SaveAll / SaveData. Bools are the integers 1 and 0, enumerations their
// value's name, doubles their general text with at most 15 significant digits.
class LocalSave {
  public:
    // The first line of the game's save files, handed to the engine's store at start-up.
    static constexpr const char* SAVE_FORMAT = "flightdeck-save 1";

    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetString(std::string_view key, const std::string& defaultValue);
    static bool GetBool(std::string_view key, bool defaultValue);
    static double GetDouble(std::string_view key, const std::string& defaultValue = "0");
    // Reads a value that has a valid range. A stored value outside it is clamped, or a text that
    // is no number replaced by the default, with one error line; the value kept is written back,
    // so that the line does not come again at every start.
    static int GetIntInRange(std::string_view key, int defaultValue, int minValue, int maxValue);
    static double GetDoubleInRange(std::string_view key, const std::string& defaultValue,
                                   double minValue, double maxValue);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static void SetBool(std::string_view key, bool value);
    // Infinity and NaN are never stored: they are logged and written as the nearest finite value.
    static void SetDouble(std::string_view key, double value);

    // An unknown name reads as the default, which is written back (with one error line).
    template <typename E>
    static E GetEnum(std::string_view key, E defaultValue);
    template <typename E>
    static void SetEnum(std::string_view key, E value) {
        SetString(key, EnumName(value));
    }
    // The key is the value's text form.
    template <typename E>
    requires std::is_enum_v<E>
    static int GetInt(E key, int defaultValue) { return GetInt(EnumName(key), defaultValue); }
    template <typename E>
    requires std::is_enum_v<E>
    static void SetInt(E key, int value) { SetInt(EnumName(key), value); }

    static bool HasKey(std::string_view key);
    static void SaveAll();
    static void SaveData();
    static void DeleteAll();

    // Small lists: elements joined by "/", a pair inside an element joined by "_".
    static std::string JoinList(const std::vector<std::string>& items);
    static std::vector<std::string> SplitList(std::string_view text);
    static std::pair<std::string, std::string> SplitPair(std::string_view item);
};

template <typename E>
E LocalSave::GetEnum(std::string_view key, E defaultValue) {
    if (!HasKey(key)) return defaultValue;
    std::string name = GetString(key, EnumName(defaultValue));
    E value = defaultValue;
    if (!TryParseEnum(name, value)) {
        engine::Log::Error("Save key " + std::string(key) + " holds an unknown name " +
                           engine::LogQuote(name) + "; " + EnumName(defaultValue) + " is kept");
        SetEnum(key, defaultValue);
        return defaultValue;
    }
    return value;
}
