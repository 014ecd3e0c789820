#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "refdata/RefTable.h"

// A text in every language: the key is the English text, each column its translation.
class RefLanguage : public RefTable<RefLanguage, std::string> {
  public:
    static constexpr std::string_view kKeyColumn = "Key";

    std::string Key;
    std::string CN;
    std::string DE;
    std::string ES;
    std::string FR;
    std::string ID;
    std::string IT;
    std::string JA;
    std::string KO;
    std::string PT;
    std::string RU;
    std::string TH;
    std::string TR;
    std::string VI;
    std::string ZH_TW;

    // Reads this row's columns from the line being loaded.
    void ReadColumns();

    // The text of `key` in the current language, the two characters backslash-n made line
    // breaks. An empty key gives the empty text; a key without a row, or an empty translation,
    // gives the key itself.
    static std::string GetValue(const std::string& key);
    // GetValue formatted with `args` ("{0}", "{1}" ...) when there are any. A placeholder the
    // text cannot fill stays as it stands, with one error line for that text.
    static std::string GetValueParam(const std::string& key, const std::vector<std::string>& args);

    // The language whose column is read, a device-language code (the language manager sets it);
    // codes without a column of their own, English among them, read the key.
    static void SetCurLang(int code) { curLang_ = code; }
    static int CurLang() { return curLang_; }
    // This row's text for a language code.
    const std::string& Column(int code) const;

  private:
    static inline int curLang_ = 10;
    static inline std::set<std::string> reportedFormats_;
};
