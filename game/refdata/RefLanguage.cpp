/*
 * Looks up display text by key in the language set through SetCurLang. GetValue finds the row,
 * Column picks the field for the language code, and GetValueParam fills placeholders in the
 * result. The current language and the set of texts already reported are static, shared by all
 * lookups.
 */
#include "refdata/RefLanguage.h"

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/services/DeviceLanguage.h"

void RefLanguage::ReadColumns() {
    Key = GetString("Key");
    CN = GetString("CN");
    DE = GetString("DE");
    ES = GetString("ES");
    FR = GetString("FR");
    ID = GetString("ID");
    IT = GetString("IT");
    JA = GetString("JA");
    KO = GetString("KO");
    PT = GetString("PT");
    RU = GetString("RU");
    TH = GetString("TH");
    TR = GetString("TR");
    VI = GetString("VI");
    ZH_TW = GetString("ZH_TW");
}

// Returns a reference into this row, so it is valid only as long as the row stays in place.
const std::string& RefLanguage::Column(int code) const {
    using engine::SystemLanguage;
    switch (static_cast<SystemLanguage>(code)) {
        case SystemLanguage::ChineseSimplified:
            return CN;
        case SystemLanguage::ChineseTraditional:
            return ZH_TW;
        case SystemLanguage::German:
            return DE;
        case SystemLanguage::Spanish:
            return ES;
        case SystemLanguage::French:
            return FR;
        case SystemLanguage::Indonesian:
            return ID;
        case SystemLanguage::Italian:
            return IT;
        case SystemLanguage::Japanese:
            return JA;
        case SystemLanguage::Korean:
            return KO;
        case SystemLanguage::Portuguese:
            return PT;
        case SystemLanguage::Russian:
            return RU;
        case SystemLanguage::Thai:
            return TH;
        case SystemLanguage::Turkish:
            return TR;
        case SystemLanguage::Vietnamese:
            return VI;
        default:
            return Key;
    }
}

std::string RefLanguage::GetValue(const std::string& key) {
    if (key.empty()) return {};
    const RefLanguage* row = cacheMap.Find(key);
    if (!row) return key;
    const std::string& column = row->Column(curLang_);
    if (column.empty()) return key;
    std::string text;
    text.reserve(column.size());
    for (size_t i = 0; i < column.size(); ++i) {
        // A cell holding a, backslash, n, b comes out as a, line break, b. A backslash that ends
        // the text or precedes another character is copied unchanged.
        if (column[i] == '\\' && i + 1 < column.size() && column[i + 1] == 'n') {
            text.push_back('\n');
            // Steps over the n, which the line break has already replaced.
            ++i;
        } else {
            text.push_back(column[i]);
        }
    }
    return text;
}

std::string RefLanguage::GetValueParam(const std::string& key,
                                       const std::vector<std::string>& args) {
    std::string text = GetValue(key);
    // Without arguments the text skips formatting, so braces in it stay as written.
    if (args.empty()) return text;
    bool complete = true;
    std::string formatted = engine::FormatComposite(text, args, &complete);
    // insert runs only for an incomplete text and is true only the first time, which keeps
    // repeated lookups from flooding the log. The set holds the translated text, not the key, so
    // one key can be reported again in another language.
    if (!complete && reportedFormats_.insert(text).second)
        engine::Log::Error("Text \"" + text + "\" of key \"" + key +
                           "\" has a placeholder its arguments cannot fill");
    return formatted;
}
