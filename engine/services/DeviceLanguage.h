#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace engine {

// The languages a device can be set to, numbered as the phone platforms number them: the game
// stores these numbers.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// A locale name as a platform gives it, BCP 47 ("zh-Hant-TW", "pt-BR") or POSIX ("de_DE.UTF-8",
// "sr_RS@latin"), read as a language. Chinese is Traditional in the Hant script, and without a
// script in the regions that write it (TW, HK, MO); Simplified otherwise. "C", "POSIX", an empty or
// an unknown name is Unknown.
SystemLanguage LanguageFromLocale(std::string_view locale);

// The language the device is set to. A platform installs where it reads it from (the browser's
// navigator.language, the desktop's locale variables); without one the answer is English.
class DeviceLanguage {
  public:
    using Source = std::function<SystemLanguage()>;

    static SystemLanguage Get();
    // nullptr goes back to English.
    static void SetSource(Source source);

    // The desktop's answer: the first of LC_ALL, LC_MESSAGES and LANG that is set and not
    // empty, as POSIX reads them.
    static SystemLanguage FromEnvironment();
};

}  // namespace engine

ENUM_NAMES(
    engine::SystemLanguage, {engine::SystemLanguage::Afrikaans, "Afrikaans"},
    {engine::SystemLanguage::Arabic, "Arabic"}, {engine::SystemLanguage::Basque, "Basque"},
    {engine::SystemLanguage::Belarusian, "Belarusian"},
    {engine::SystemLanguage::Bulgarian, "Bulgarian"}, {engine::SystemLanguage::Catalan, "Catalan"},
    {engine::SystemLanguage::Chinese, "Chinese"}, {engine::SystemLanguage::Czech, "Czech"},
    {engine::SystemLanguage::Danish, "Danish"}, {engine::SystemLanguage::Dutch, "Dutch"},
    {engine::SystemLanguage::English, "English"}, {engine::SystemLanguage::Estonian, "Estonian"},
    {engine::SystemLanguage::Faroese, "Faroese"}, {engine::SystemLanguage::Finnish, "Finnish"},
    {engine::SystemLanguage::French, "French"}, {engine::SystemLanguage::German, "German"},
    {engine::SystemLanguage::Greek, "Greek"}, {engine::SystemLanguage::Hebrew, "Hebrew"},
    {engine::SystemLanguage::Hungarian, "Hungarian"},
    {engine::SystemLanguage::Icelandic, "Icelandic"},
    {engine::SystemLanguage::Indonesian, "Indonesian"},
    {engine::SystemLanguage::Italian, "Italian"}, {engine::SystemLanguage::Japanese, "Japanese"},
    {engine::SystemLanguage::Korean, "Korean"}, {engine::SystemLanguage::Latvian, "Latvian"},
    {engine::SystemLanguage::Lithuanian, "Lithuanian"},
    {engine::SystemLanguage::Norwegian, "Norwegian"}, {engine::SystemLanguage::Polish, "Polish"},
    {engine::SystemLanguage::Portuguese, "Portuguese"},
    {engine::SystemLanguage::Romanian, "Romanian"}, {engine::SystemLanguage::Russian, "Russian"},
    {engine::SystemLanguage::SerboCroatian, "SerboCroatian"},
    {engine::SystemLanguage::Slovak, "Slovak"}, {engine::SystemLanguage::Slovenian, "Slovenian"},
    {engine::SystemLanguage::Spanish, "Spanish"}, {engine::SystemLanguage::Swedish, "Swedish"},
    {engine::SystemLanguage::Thai, "Thai"}, {engine::SystemLanguage::Turkish, "Turkish"},
    {engine::SystemLanguage::Ukrainian, "Ukrainian"},
    {engine::SystemLanguage::Vietnamese, "Vietnamese"},
    {engine::SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {engine::SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {engine::SystemLanguage::Unknown, "Unknown"});
