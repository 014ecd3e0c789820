// The display language: chosen at the first start, switched in the language window, and
// followed by every text on screen.
#include <gtest/gtest.h>

#include <map>

#include "PlayerFixture.h"
#include "engine/scene/Node.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Text.h"
#include "refdata/RefDataMgr.h"
#include "refdata/RefLanguage.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "ui/LangProxy.h"
#include "ui/LanguageMgr.h"
#include "ui/LanguageWindow.h"
#include "ui/SettingWindow.h"
#include "ui/Util.h"

namespace {

using engine::SystemLanguage;

constexpr int Code(SystemLanguage language) {
    return static_cast<int>(language);
}

// Handlers are registered with the address of this object, so it has to be unregistered before it
// goes out of scope.
struct MessageCounter {
    int count = 0;
    void On(const Args&) { ++count; }
};

// Runs the language choice on the basic tables alone. The device language source is static and
// outlives a test, so the destructor takes it back; otherwise the next test would still see this
// one's device.
class FirstStartTest : public EngineFixture {
  protected:
    FirstStartTest() { RefDataMgr::InitBasic(); }
    ~FirstStartTest() override { engine::DeviceLanguage::SetSource(nullptr); }
    // The source has to be set before Init, which settles the language from the saved code or,
    // without one, from the device.
    int StartOn(SystemLanguage device) {
        engine::DeviceLanguage::SetSource([device] { return device; });
        LanguageMgr::Instance().Init();
        return LanguageMgr::Instance().CurLang();
    }
};

}  // namespace

TEST_F(FirstStartTest, TheDeviceLanguageUnlessOneIsSaved) {
    struct Case {
        SystemLanguage device;
        int saved;  // -1: none
        SystemLanguage chosen;
    };
    // The first five rows have no saved code, so the device decides: generic Chinese becomes
    // Simplified, and Dutch and Unknown fall back to English. In the last four the device is Thai
    // and the save wins, even a useless one: 99 gives English, not Thai.
    const Case cases[] = {
        {SystemLanguage::Chinese, -1, SystemLanguage::ChineseSimplified},
        {SystemLanguage::ChineseTraditional, -1, SystemLanguage::ChineseTraditional},
        {SystemLanguage::Thai, -1, SystemLanguage::Thai},
        {SystemLanguage::Dutch, -1, SystemLanguage::English},
        {SystemLanguage::Unknown, -1, SystemLanguage::English},
        {SystemLanguage::Thai, Code(SystemLanguage::Korean), SystemLanguage::Korean},
        {SystemLanguage::Thai, Code(SystemLanguage::English), SystemLanguage::English},
        // A saved generic Chinese reads Simplified; a saved code of no language, English.
        {SystemLanguage::Thai, Code(SystemLanguage::Chinese), SystemLanguage::ChineseSimplified},
        {SystemLanguage::Thai, 99, SystemLanguage::English},
    };
    for (const auto& c : cases) {
        // Init stores the language it chose, so without this wipe the result of one row would
        // count as the saved choice of the next.
        LocalSave::DeleteAll();
        if (c.saved >= 0) LocalSave::SetInt(LanguageMgr::CUR_LANGUAGE_KEY, c.saved);
        EXPECT_EQ(StartOn(c.device), Code(c.chosen)) << EnumName(c.device) << ", saved " << c.saved;
        // The resolved code is written back, not the one found: after a saved 99 the key holds
        // English. The default of -1 would show up a key that was never written.
        EXPECT_EQ(LocalSave::GetInt(LanguageMgr::CUR_LANGUAGE_KEY, -1), Code(c.chosen));
        EXPECT_EQ(RefLanguage::CurLang(), Code(c.chosen));
    }
}

// On a device set to generic Chinese the table's CN column is shown, with the Simplified forms
// of the characters; Japanese texts get the Japanese forms.
TEST_F(FirstStartTest, TheTextsAndTheCharacterFormsFollowTheLanguage) {
    StartOn(SystemLanguage::Chinese);
    // The row is looked up directly because the expected text is its own CN column; the check then
    // holds whatever the wording of the translation.
    const RefLanguage* row = RefLanguage::cacheMap.Find("Not Enough Money");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(RefLanguage::GetValue("Not Enough Money"), row->CN);
    EXPECT_EQ(engine::FontLibrary::Instance().DefaultRegion(),
              engine::CjkRegion::SimplifiedChinese);
    // The order matters for the last row: German comes after Korean, so Simplified forms there
    // show that a language without forms of its own resets the region and does not keep the
    // previous one.
    const std::pair<SystemLanguage, engine::CjkRegion> regions[] = {
        {SystemLanguage::ChineseTraditional, engine::CjkRegion::TraditionalChinese},
        {SystemLanguage::Japanese, engine::CjkRegion::Japanese},
        {SystemLanguage::Korean, engine::CjkRegion::Korean},
        {SystemLanguage::German, engine::CjkRegion::SimplifiedChinese},
    };
    for (const auto& [language, region] : regions) {
        LanguageMgr::Instance().SwitchLanguage(Code(language));
        EXPECT_EQ(engine::FontLibrary::Instance().DefaultRegion(), region) << EnumName(language);
    }
    // Codes that the list does not offer are described by the language they resolve to, the same
    // mapping as at the first start.
    EXPECT_EQ(LanguageMgr::Instance().GetLanguageDesc(Code(SystemLanguage::Chinese)), "简体中文");
    EXPECT_EQ(LanguageMgr::Instance().GetLanguageDesc(Code(SystemLanguage::Dutch)), "English");
}

namespace {

class LanguageTest : public PlayerFixture {
  protected:
    engine::ui::Text* MakeText(const char* name, const std::string& content) {
        engine::Node* node = GetScene().CreateNode(name);
        auto* text = node->AddComponent<engine::ui::Text>();
        text->SetText(content);
        return text;
    }
    static std::string TextOf(engine::ui::Text* text) { return text->GetText(); }
};

}  // namespace

// Japanese and back, chosen in the language window over the settings: every text the settings
// window shows changes, none is left empty or in English, and English brings back every one.
TEST_F(LanguageTest, EveryVisibleTextFollowsTheChosenLanguage) {
    WindowMgr::Instance().OpenWindow<SettingWindow>();
    Settle();
    SettingWindow& settings = SettingWindow::Instance();
    // Keyed by the component, not by its path or content, so the same text can be found again
    // after each switch. This relies on the settings window staying open underneath with its
    // components kept.
    std::map<engine::ui::Text*, std::string> english;
    for (auto* text : VisibleTexts(settings))
        english[text] = text->GetText();
    ASSERT_GE(english.size(), 8u);

    Tap(settings, "Root/BG/Content/Language/btnLanguage");
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("LanguageWindow"));
    LanguageWindow& languages = LanguageWindow::Instance();
    ASSERT_EQ(languages.BtnViewList().size(), 15u);
    // The number at the end of a button's name is the language code: 22 selects Japanese here, 10
    // English further down and 23 Korean in the next test.
    Tap(languages, "Root/BG/preview/Scroll View/Viewport/Content/LanguageBtn_22");
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("LanguageWindow"));
    EXPECT_EQ(LanguageMgr::Instance().CurLang(), Code(SystemLanguage::Japanese));
    // The equal count and the membership check in the loop together show that exactly the same
    // texts are visible as before; either alone would miss a text that vanished while another
    // appeared.
    EXPECT_EQ(VisibleTexts(settings).size(), english.size()) << "a text went empty";
    for (auto* text : VisibleTexts(settings)) {
        ASSERT_TRUE(english.contains(text)) << text->GetNode().Path() << " appeared";
        EXPECT_NE(text->GetText(), english[text]) << text->GetNode().Path() << " stayed English";
    }
    EXPECT_EQ(TextOf(NodeOf(settings, "Root/BG/Content/Language/btnLanguage/txt")
                         ->GetComponent<engine::ui::Text>()),
              "日本語");

    // The window closed itself after the first choice, so it is opened again; the reference taken
    // earlier still serves, as the instance outlives the closing.
    Tap(settings, "Root/BG/Content/Language/btnLanguage");
    Tap(languages, "Root/BG/preview/Scroll View/Viewport/Content/LanguageBtn_10");
    for (auto* text : VisibleTexts(settings))
        EXPECT_EQ(text->GetText(), english[text]) << text->GetNode().Path();
    EXPECT_EQ(LocalSave::GetInt(LanguageMgr::CUR_LANGUAGE_KEY, -1), Code(SystemLanguage::English));
}

// The language window lists the fifteen languages in their order, each by its own name; a
// choice asks the number displays to render again.
TEST_F(LanguageTest, TheListOffersEveryLanguageByItsOwnName) {
    WindowMgr::Instance().OpenWindow<LanguageWindow>();
    Settle();
    std::vector<std::string> names;
    // A view without its label gives an empty name, which fails the comparison at its place in the
    // list instead of crashing the test.
    for (const auto& view : LanguageWindow::Instance().BtnViewList())
        names.push_back(view->txtDesc ? view->txtDesc->GetText() : "");
    EXPECT_EQ(names, (std::vector<std::string>{"English", "简体中文", "繁體中文", "Deutsch",
                                               "Español", "français", "Bahasa Indonesia",
                                               "Italiano", "日本語", "한국인", "português",
                                               "русский", "ไทย", "Türk", "Tiếng Việt"}));
    // Registered after the window has opened and settled, so the counts of 1 come from the tap
    // alone: one message for each number display, not one per text.
    MessageCounter gold, diamonds;
    Send::RegisterMsg(SendType::GoldChange, &gold, &MessageCounter::On);
    Send::RegisterMsg(SendType::DiamondChange, &diamonds, &MessageCounter::On);
    Tap(LanguageWindow::Instance(), "Root/BG/preview/Scroll View/Viewport/Content/LanguageBtn_23");
    EXPECT_EQ(LanguageMgr::Instance().CurLang(), Code(SystemLanguage::Korean));
    EXPECT_EQ(gold.count, 1);
    EXPECT_EQ(diamonds.count, 1);
    EXPECT_EQ(Plays("click"), 1);
    // A choice in this list clicks but is not felt, unlike the buttons of the deck window.
    EXPECT_EQ(Haptics(), 0);
    Send::UnregisterMsg(SendType::GoldChange, &gold, &MessageCounter::On);
    Send::UnregisterMsg(SendType::DiamondChange, &diamonds, &MessageCounter::On);
}

// A proxy that is gone no longer hears the language change.
TEST_F(LanguageTest, ADestroyedProxyIsNoLongerCalled) {
    // The game has handlers of its own for this message, so the test compares with the count
    // before and not with 0.
    size_t before = Send::Instance().HandlerCount(SendType::LangChange);
    engine::ui::Text* text = MakeText("label", "Settings");
    text->GetNode().AddComponent<LangProxy>();
    EXPECT_EQ(Send::Instance().HandlerCount(SendType::LangChange), before + 1);
    text->GetNode().Destroy();
    // Checked before any frame runs: the handler has to be gone as soon as Destroy returns, not at
    // some later cleanup.
    EXPECT_EQ(Send::Instance().HandlerCount(SendType::LangChange), before);
    // A handler left behind would be called here on a destroyed component; the two frames give
    // delayed work the chance to fail as well.
    LanguageMgr::Instance().SwitchLanguage(Code(SystemLanguage::German));
    RunFrames(2);
}

// A translation with a placeholder its arguments cannot fill shows the placeholder; the texts
// after it in the same language change still change.
TEST_F(LanguageTest, ABadTranslationDoesNotStopTheOtherTexts) {
    RefLanguage broken;
    broken.Key = "Stage {0}";
    // The only argument is "4", at index 0, so {1} has nothing to take and stays as it is. The
    // English key uses {0} and formats normally to "Stage 4".
    broken.TH = "ขั้น {1}";
    RefLanguage::cacheMap.InsertOrReplace(broken.Key, broken);
    engine::ui::Text* first = MakeText("first", "");
    engine::ui::Text* second = MakeText("second", "");
    engine::ui::Text* third = MakeText("third", "");
    // The broken text is set up before the other two, so they are the ones at risk if its failure
    // ended the language change early.
    Util::SetTextFormat(first, "Stage {0}", {"4"});
    Util::SetTextFormat(second, "Level {0}", {"7"});
    Util::SetText(third, "Settings");
    EXPECT_EQ(first->GetText(), "Stage 4");

    engine::LogCapture log;
    LanguageMgr::Instance().SwitchLanguage(Code(SystemLanguage::Thai));
    EXPECT_EQ(first->GetText(), "ขั้น {1}");
    EXPECT_EQ(second->GetText(), RefLanguage::GetValueParam("Level {0}", {"7"}));
    // Guards the line above: if the Thai lookup fell back to the key, both sides there would read
    // "Level 7" and still match.
    EXPECT_NE(second->GetText(), "Level 7");
    EXPECT_EQ(third->GetText(), RefLanguage::cacheMap.Find("Settings")->TH);
    // The bad text is reported once for the switch, and the two good ones add no error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}
