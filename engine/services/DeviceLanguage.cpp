/*
 * Turns a locale name into a SystemLanguage and answers which language the device is set to.
 * LanguageFromLocale cuts the name into subtags, looks the first one up in a table, and hands
 * Chinese to a separate rule that reads the script and region. DeviceLanguage holds one
 * process-wide source function, which SetSource replaces and Get calls. FromEnvironment has the
 * signature of such a source and feeds the desktop's locale variables through the same lookup.
 */
#include "engine/services/DeviceLanguage.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Culture.h"

namespace engine {
namespace {

struct LanguageCode {
    std::string_view code;  // ISO 639 (with the old codes "iw", "in" and "sh")
    SystemLanguage language;
};

// Searched from the top without regard to case. Several codes may share a language, as "no", "nb"
// and "nn" do. "zh" has no row because LanguageFromLocale handles it before the search.
constexpr LanguageCode kLanguages[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

// The subtags of a locale name: "zh_TW.UTF-8@euro" gives "zh", "TW".
std::vector<std::string_view> Subtags(std::string_view locale) {
    // The parts are views into the caller's characters, so they must not outlive the locale text.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= locale.size()) {
        size_t end = locale.find_first_of("-_", start);
        if (end == std::string_view::npos) end = locale.size();
        // Empty parts are dropped: "zh--TW" still gives "zh" and "TW", and an empty name gives no
        // parts at all.
        if (end > start) parts.push_back(locale.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The script says it when it is named ("zh-Hans-HK" is Simplified); else the region.
SystemLanguage ChineseOf(const std::vector<std::string_view>& subtags) {
    // All subtags are searched for a script before a region is looked at; in one joint pass a
    // region standing first would win over the script. Index 0 is the language itself.
    for (size_t i = 1; i < subtags.size(); ++i) {
        if (culture::EqualsIgnoreCase(subtags[i], "Hant"))
            return SystemLanguage::ChineseTraditional;
        if (culture::EqualsIgnoreCase(subtags[i], "Hans")) return SystemLanguage::ChineseSimplified;
    }
    for (size_t i = 1; i < subtags.size(); ++i)
        for (std::string_view region : {"TW", "HK", "MO"})
            if (culture::EqualsIgnoreCase(subtags[i], region))
                return SystemLanguage::ChineseTraditional;
    // Plain "zh" and "zh-SG" end here.
    return SystemLanguage::ChineseSimplified;
}

// Built on first use, so a source can be set even while other globals are still being initialised.
DeviceLanguage::Source& InstalledSource() {
    static DeviceLanguage::Source source;
    return source;
}

}  // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
    std::vector<std::string_view> subtags = Subtags(locale);
    if (subtags.empty()) return SystemLanguage::Unknown;
    std::string_view language = subtags.front();
    if (culture::EqualsIgnoreCase(language, "zh")) return ChineseOf(subtags);
    for (const auto& entry : kLanguages)
        if (culture::EqualsIgnoreCase(language, entry.code)) return entry.language;
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguage::Get() {
    // The source is asked on each call and nothing is cached. An Unknown from it is passed on;
    // English stands in only for a source that is not set.
    const Source& source = InstalledSource();
    return source ? source() : SystemLanguage::English;
}

void DeviceLanguage::SetSource(Source source) {
    InstalledSource() = std::move(source);
}

SystemLanguage DeviceLanguage::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides, even when its language is Unknown: LC_ALL=C with
        // LANG=de_DE gives Unknown, not German.
        if (value && *value) return LanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

}  // namespace engine
