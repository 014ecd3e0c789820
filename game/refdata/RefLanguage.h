#pragma once
#include <string>

#include "refdata/OrderedMap.h"
#include "refdata/RefBase.h"

// A text in every language: the key is the English text, each column its translation.
class RefLanguage : public RefBase {
  public:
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

    // Every row by its key, in file order.
    static OrderedMap<std::string, RefLanguage> cacheMap;

    std::string GetFirstKeyName() const override { return "Key"; }
    void LoadByLine(const CellMap& _value, int _line) override;
};
