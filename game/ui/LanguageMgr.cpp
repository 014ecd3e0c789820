/*
 * Holds the table of offered languages and carries a choice to the save, the text lookup and the
 * font library. Init must run first, because Known checks codes against the table it fills. Later
 * choices go through SetCurLang, which ends by telling the listeners.
 */
#include "ui/LanguageMgr.h"

#include "engine/services/DeviceLanguage.h"
#include "refdata/RefLanguage.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

namespace {

using engine::SystemLanguage;

constexpr int Code(SystemLanguage language) {
    return static_cast<int>(language);
}

}  // namespace

engine::CjkRegion LanguageMgr::RegionOf(int code) {
    switch (static_cast<SystemLanguage>(code)) {
        case SystemLanguage::ChineseTraditional:
            return engine::CjkRegion::TraditionalChinese;
        case SystemLanguage::Japanese:
            return engine::CjkRegion::Japanese;
        case SystemLanguage::Korean:
            return engine::CjkRegion::Korean;
        // Languages that use none of these characters end here too, so each code has a region.
        default:
            return engine::CjkRegion::SimplifiedChinese;
    }
}

void LanguageMgr::Init() {
    languageDic.clear();
    const std::pair<SystemLanguage, const char*> languages[] = {
        {SystemLanguage::English, "English"},
        {SystemLanguage::ChineseSimplified, "简体中文"},
        {SystemLanguage::ChineseTraditional, "繁體中文"},
        {SystemLanguage::German, "Deutsch"},
        {SystemLanguage::Spanish, "Español"},
        {SystemLanguage::French, "français"},
        {SystemLanguage::Indonesian, "Bahasa Indonesia"},
        {SystemLanguage::Italian, "Italiano"},
        {SystemLanguage::Japanese, "日本語"},
        {SystemLanguage::Korean, "한국인"},
        {SystemLanguage::Portuguese, "português"},
        {SystemLanguage::Russian, "русский"},
        {SystemLanguage::Thai, "ไทย"},
        {SystemLanguage::Turkish, "Türk"},
        {SystemLanguage::Vietnamese, "Tiếng Việt"},
    };
    for (const auto& [language, name] : languages)
        languageDic.InsertOrReplace(Code(language), name);

    // The device is asked only while nothing is saved. SetCurLang below saves the result, so later
    // starts find the key and keep that language.
    int code = LocalSave::HasKey(CUR_LANGUAGE_KEY)
                   ? LocalSave::GetInt(CUR_LANGUAGE_KEY, Code(SystemLanguage::English))
                   : Code(engine::DeviceLanguage::Get());
    SetCurLang(code);
}

int LanguageMgr::Known(int code) const {
    // Mapped before the lookup: the table has no row for generic Chinese, which would otherwise
    // turn into English.
    if (code == Code(SystemLanguage::Chinese)) return Code(SystemLanguage::ChineseSimplified);
    return languageDic.contains(code) ? code : Code(SystemLanguage::English);
}

void LanguageMgr::SetCurLang(int code) {
    curLang = Known(code);
    LocalSave::SetInt(CUR_LANGUAGE_KEY, curLang);
    RefLanguage::SetCurLang(curLang);
    engine::FontLibrary::Instance().SetDefaultRegion(RegionOf(curLang));
    // Sent last, since a listener such as LangProxy renders from the lookup set just above.
    Send::SendMsg(SendType::LangChange);
}

std::string LanguageMgr::GetLanguageDesc(int code) const {
    const std::string* name = languageDic.Find(Known(code));
    return name ? *name : std::string("English");
}
