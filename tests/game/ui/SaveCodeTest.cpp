// Progress carried as a code, through the settings window: exported, damaged, imported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "PlayerFixture.h"
#include "engine/core/Base64.h"
#include "engine/input/Input.h"
#include "engine/services/TextExchange.h"
#include "engine/storage/PrefStore.h"
#include "shell/LocalSave.h"
#include "ui/LanguageMgr.h"
#include "ui/MsgTipWindow.h"
#include "ui/SaveCode.h"
#include "ui/SaveCodeWindow.h"
#include "ui/SettingWindow.h"
#include "ui/SettingsMgr.h"

namespace {

// A key of the test's own whose value tells the saves apart: 5 in the exported progress, 6 in the
// play after it.
constexpr const char* kMarker = "SaveCodeTestMarker";

std::string ReadFile(const std::string& path) {
    // Binary mode keeps the bytes as they are on disk, for exact comparison. A file that cannot be
    // opened reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

class SaveCodeTest : public PlayerFixture {
  protected:
    // Done before and after each test because the exchange is reached through statics, and text
    // left in it could outlast the test that put it there.
    SaveCodeTest() { engine::TextExchange::Install(nullptr); }
    ~SaveCodeTest() override { engine::TextExchange::Install(nullptr); }

    void OpenSettings() {
        WindowMgr::Instance().OpenWindow<SettingWindow>();
        Settle();
    }
    SaveCodeWindow& CodeWindow() { return SaveCodeWindow::Instance(); }
    // Types the code into the import field as a player with a keyboard does.
    void TypeCode(const std::string& code) {
        // The fed text names no field, so the tap on the field has to come first.
        Tap(CodeWindow(), "Root/BG/inputCode");
        engine::Input::FeedText(code);
        RunFrames(1);
    }
    std::string Tip() { return MsgTipWindow::Instance().TipText(); }
    std::string MainSave() { return ReadFile(engine::PrefStore::Current().MainPath()); }
};

}  // namespace

// One test walks the whole round trip because each stage builds on the last: export, further play,
// four refused codes, the good import, a restart. The marker, the sound switch and the language
// differ between the exported and the later progress, so each check can tell which of the two is
// in force.
TEST_F(SaveCodeTest, ADamagedCodeChangesNothingAndAGoodOneBringsTheProgressBack) {
    // The progress to carry: sound off, Korean, a value of its own.
    LocalSave::SetInt(kMarker, 5);
    LanguageMgr::Instance().SwitchLanguage(23);
    OpenSettings();
    Tap(SettingWindow::Instance(), "Root/BG/Content/btnSound");
    Tap(SettingWindow::Instance(), "Root/BG/Content/Progress/btnExport");
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("SaveCodeWindow"));
    EXPECT_EQ(CodeWindow().CurMode(), SaveCodeWindow::Mode::Export);
    // Kept as a copy, since the same window is opened again later for importing.
    const std::string code = CodeWindow().Code();
    ASSERT_FALSE(code.empty());
    EXPECT_EQ(SaveCode::Check(code), SaveCode::Result::Good);
    Tap(CodeWindow(), "Root/BG/Buttons/btnCopy");
    EXPECT_EQ(engine::TextExchange::Current().GetClipboard(), code);
    EXPECT_EQ(Tip(), "Code copied");
    Tap(CodeWindow(), "Root/BG/Buttons/btnFile");
    EXPECT_EQ(ReadFile(SaveDir() + "/" + SaveCode::FILE_NAME), code);
    Tap(CodeWindow(), "Root/BG/btnClose");

    // Play goes on: sound on, English, the value changed, all saved.
    Tap(SettingWindow::Instance(), "Root/BG/Content/btnSound");
    LanguageMgr::Instance().SwitchLanguage(10);
    LocalSave::SetInt(kMarker, 6);
    LocalSave::SaveAll();
    // Taken after SaveAll, so the file already holds the marker 6 and any later write that alters
    // it shows up.
    const std::string before = MainSave();

    std::string damaged = code;
    // An 'A' becomes 'B' and anything else becomes 'A', so the character is sure to change. Both
    // letters belong to the Base64 alphabet, so the damage is not visible as a foreign character.
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
    // Four ways to be wrong: one changed character, a lost end of eight characters, text with
    // characters outside Base64, and valid Base64 whose content has no checksum.
    const std::string refused[] = {damaged, code.substr(0, code.size() - 8), "not a code!",
                                   engine::base64::Encode("flightdeck-save 1\nno checksum\n")};
    for (const std::string& bad : refused) {
        Tap(SettingWindow::Instance(), "Root/BG/Content/Progress/btnImport");
        ASSERT_EQ(CodeWindow().CurMode(), SaveCodeWindow::Mode::Import);
        TypeCode(bad);
        Tap(CodeWindow(), "Root/BG/Buttons/btnImport");
        EXPECT_EQ(Tip(), "This code is damaged. Nothing was changed.") << bad.substr(0, 40);
        // The refusal is checked in the stored value, in the running settings and in the bytes of
        // the save file.
        EXPECT_EQ(LocalSave::GetInt(kMarker, 0), 6);
        EXPECT_TRUE(SettingsMgr::Instance().OpenSound());
        EXPECT_EQ(MainSave(), before);
        Tap(CodeWindow(), "Root/BG/btnClose");
    }

    // The good code, pasted with the window's paste button.
    Tap(SettingWindow::Instance(), "Root/BG/Content/Progress/btnImport");
    // The added line break imitates text copied with its line end; the window is expected to drop
    // it, as its code must equal the original. In import mode btnFile pastes, while in export mode
    // the same button wrote the file.
    engine::TextExchange::Current().SetClipboard(code + "\n");
    Tap(CodeWindow(), "Root/BG/Buttons/btnFile");
    EXPECT_EQ(CodeWindow().Code(), code);
    Tap(CodeWindow(), "Root/BG/Buttons/btnImport");
    Settle();

    // A new game on the exported progress; the progress it replaced is the backup.
    EXPECT_EQ(LocalSave::GetInt(kMarker, 0), 5);
    EXPECT_FALSE(SettingsMgr::Instance().OpenSound());
    EXPECT_EQ(LanguageMgr::Instance().CurLang(), 23);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("SettingWindow"));
    EXPECT_EQ(Tip(), "Progress imported");
    // The progress replaced was the one with marker 6, so a 5 here would mean the backup was
    // written from the imported data.
    auto previous = engine::savefile::Decode(ReadFile(engine::PrefStore::Current().BackupPath()),
                                             LocalSave::SAVE_FORMAT);
    ASSERT_TRUE(previous.values);
    EXPECT_EQ(std::get<int>(previous.values->at(kMarker).value), 6);

    // And it is what the next start finds.
    RestartGame();
    // The checks before the restart could pass on values held in memory; these need the import to
    // have reached the disk.
    EXPECT_EQ(LocalSave::GetInt(kMarker, 0), 5);
    EXPECT_EQ(LanguageMgr::Instance().CurLang(), 23);
}

// Nothing to import yet: the grey button says what to do.
TEST_F(SaveCodeTest, AnEmptyFieldAsksForACode) {
    OpenSettings();
    Tap(SettingWindow::Instance(), "Root/BG/Content/Progress/btnImport");
    // The field is still empty here, and next the clipboard is too: each gives its own message and
    // leaves the window open.
    Tap(CodeWindow(), "Root/BG/Buttons/btnImport");
    EXPECT_EQ(Tip(), "Paste a progress code first");
    Tap(CodeWindow(), "Root/BG/Buttons/btnFile");
    EXPECT_EQ(Tip(), "The clipboard is empty");
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("SaveCodeWindow"));
}
