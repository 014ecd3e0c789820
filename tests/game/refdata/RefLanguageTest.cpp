/*
 * Checks how RefLanguage finds the text of a key in the current language and fills its
 * placeholders. The fixture puts three handmade rows into the static cacheMap, so no table file is
 * needed, and each test picks a language with SetCurLang before it asks for texts. The key doubles
 * as the English text and as the fallback where a translation is absent.
 */
#include "refdata/RefLanguage.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/services/DeviceLanguage.h"

namespace {

using engine::SystemLanguage;

constexpr int Code(SystemLanguage language) {
    return static_cast<int>(language);
}

class RefLanguageTest : public ::testing::Test {
  protected:
    RefLanguageTest() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        Row("Not Enough Money", [](RefLanguage& row) {
            row.CN = "金币不足";
            row.JA = "ゴールドが足りません";
            row.ZH_TW = "金幣不足";
        });
        // The cell holds a backslash and an n as two characters; GetValue is expected to turn them
        // into a real line break.
        Row("Two lines", [](RefLanguage& row) { row.DE = "Zwei\\nZeilen"; });
        Row("Stage {0} - {1}", [](RefLanguage& row) {
            row.JA = "ステージ{0} - {1}";
            row.TH = "ขั้น {1} - {2}";  // a translation with a placeholder too many
        });
    }
    ~RefLanguageTest() override {
        // The map and the current language are static, so rows or a language left behind would
        // reach the tests that run later in the process.
        RefLanguage::cacheMap.clear();
        RefLanguage::SetCurLang(Code(SystemLanguage::English));
    }
    template <typename Fill>
    void Row(const std::string& key, Fill fill) {
        // Columns that the fill leaves alone stay empty, which is what makes German fall back to
        // the key for "Not Enough Money".
        RefLanguage row;
        row.Key = key;
        fill(row);
        RefLanguage::cacheMap.InsertOrReplace(key, row);
    }
};

}  // namespace

TEST_F(RefLanguageTest, TheTextOfAKeyInTheCurrentLanguage) {
    struct Case {
        SystemLanguage language;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {SystemLanguage::English, "Not Enough Money", "Not Enough Money"},
        {SystemLanguage::ChineseSimplified, "Not Enough Money", "金币不足"},
        {SystemLanguage::ChineseTraditional, "Not Enough Money", "金幣不足"},
        {SystemLanguage::Japanese, "Not Enough Money", "ゴールドが足りません"},
        // A language without a column reads the key, and so does an empty translation.
        {SystemLanguage::Dutch, "Not Enough Money", "Not Enough Money"},
        {SystemLanguage::German, "Not Enough Money", "Not Enough Money"},
        {SystemLanguage::Japanese, "No such row", "No such row"},
        {SystemLanguage::Japanese, "", ""},
        {SystemLanguage::German, "Two lines", "Zwei\nZeilen"},
    };
    for (const auto& c : cases) {
        RefLanguage::SetCurLang(Code(c.language));
        EXPECT_EQ(RefLanguage::GetValue(c.key), c.text) << c.key << " in " << EnumName(c.language);
    }
}

// A translation is a format: one its arguments cannot fill keeps the placeholder, logs once for
// that text, and never fails.
TEST_F(RefLanguageTest, AFormattedTextNeverFails) {
    RefLanguage::SetCurLang(Code(SystemLanguage::Japanese));
    EXPECT_EQ(RefLanguage::GetValueParam("Stage {0} - {1}", {"3", "MAX"}), "ステージ3 - MAX");
    EXPECT_EQ(RefLanguage::GetValueParam("Stage {0} - {1}", {}), "ステージ{0} - {1}");
    RefLanguage::SetCurLang(Code(SystemLanguage::Thai));
    // Started after the Japanese calls, so that only the Thai text can add to the count.
    engine::LogCapture log;
    // The Thai text begins at {1}, so it takes the second argument, "MAX", and {2} finds none and
    // stays. Three calls with the same text may log only one error.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(RefLanguage::GetValueParam("Stage {0} - {1}", {"3", "MAX"}), "ขั้น MAX - {2}");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("ขั้น {1} - {2}"));
}
