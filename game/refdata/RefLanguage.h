#pragma once
#include <string>
#include <string_view>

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
};
