#pragma once
#include <string>

#include "engine/text/FontLibrary.h"
#include "refdata/OrderedMap.h"
#include "shell/Singleton.h"

// The display language: a device-language code, saved, chosen from the device at the first
// start. Every assignment posts LangChange, so that the texts on screen render again.
class LanguageMgr : public Singleton<LanguageMgr> {
  public:
    static constexpr const char* CUR_LANGUAGE_KEY = "CurLanguage";

    // Fills the languages, then takes the saved language, or the device's.
    void Init();

    int CurLang() const { return curLang; }
    // Saves the language, points the text lookup and the Chinese, Japanese and Korean glyph
    // forms at it, and posts LangChange. Generic Chinese is Simplified Chinese; a code of no
    // language of the game is English.
    void SetCurLang(int code);
    void SwitchLanguage(int code) { SetCurLang(code); }
    // The language's own name ("Deutsch"); English's for a code of no language of the game.
    std::string GetLanguageDesc(int code) const;
    // Which forms of the shared Chinese, Japanese and Korean characters a language writes.
    static engine::CjkRegion RegionOf(int code);
    // The languages of the game in the order they are offered: code and own name.
    const OrderedMap<int, std::string>& LanguageDic() const { return languageDic; }

  private:
    // The code a language of the game is known by.
    int Known(int code) const;

    int curLang = 10;
    OrderedMap<int, std::string> languageDic;
};
