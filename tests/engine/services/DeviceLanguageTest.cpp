/*
 * Checks how a locale name becomes a SystemLanguage, which environment variable supplies that
 * name, and what DeviceLanguage answers with and without an installed source. The environment and
 * the source both belong to the whole process, so what a test sets there outlasts it unless
 * undone.
 */
#include "engine/services/DeviceLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>

using engine::SystemLanguage;

TEST(DeviceLanguage, ReadsBrowserAndPosixLocaleNames) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // The language part decides, in either letter case, and encodings or modifiers after it are
    // ignored. Chinese also needs the script or region: a script wins over a region, so zh-Hant-CN
    // is traditional and zh-Hans-HK simplified, and plain zh counts as simplified.
    const Case cases[] = {
        {"en-US", SystemLanguage::English},
        {"de_DE.UTF-8", SystemLanguage::German},
        {"pt-BR", SystemLanguage::Portuguese},
        {"JA", SystemLanguage::Japanese},
        {"ko_KR.eucKR", SystemLanguage::Korean},
        {"th-TH", SystemLanguage::Thai},
        {"nb-NO", SystemLanguage::Norwegian},
        {"in_ID", SystemLanguage::Indonesian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"nl-NL", SystemLanguage::Dutch},
        {"zh-TW", SystemLanguage::ChineseTraditional},
        {"zh-HK", SystemLanguage::ChineseTraditional},
        {"zh_MO.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
        {"zh-CN", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::ChineseSimplified},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx-YY", SystemLanguage::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::LanguageFromLocale(c.locale), c.language) << c.locale;
}

// POSIX order: LC_ALL, then LC_MESSAGES, then LANG; an empty variable counts as unset.
TEST(DeviceLanguage, TheDesktopReadsTheLocaleVariablesInOrder) {
    ::setenv("LC_ALL", "", 1);
    ::setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    ::setenv("LANG", "de_DE.UTF-8", 1);
    // LC_ALL is set but empty, so the search goes on to LC_MESSAGES and stops before LANG.
    EXPECT_EQ(engine::DeviceLanguage::FromEnvironment(), SystemLanguage::Japanese);
    ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(engine::DeviceLanguage::FromEnvironment(), SystemLanguage::French);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    // LANG alone is left to answer.
    EXPECT_EQ(engine::DeviceLanguage::FromEnvironment(), SystemLanguage::German);
}

TEST(DeviceLanguage, WithoutAPlatformItIsEnglish) {
    EXPECT_EQ(engine::DeviceLanguage::Get(), SystemLanguage::English);
    engine::DeviceLanguage::SetSource([] { return SystemLanguage::Thai; });
    EXPECT_EQ(engine::DeviceLanguage::Get(), SystemLanguage::Thai);
    // A null source brings the English default back, and keeps Thai from leaking into later tests.
    engine::DeviceLanguage::SetSource(nullptr);
    EXPECT_EQ(engine::DeviceLanguage::Get(), SystemLanguage::English);
}
