/*
 * Checks PrefStore in memory and on disk: typed values, flushing and loading, the fallback from a
 * bad main save to the backup, and the replacement of all values. Tests write good or damaged
 * files straight to the store's paths, call Load() and judge the result by the "gen" value, which
 * tells which file was read. LogCapture shows whether the store reported what it met. Disk tests
 * work in their own TempDir, and a second store on the same folder proves that values came from
 * the files and not from memory.
 */
#include "engine/storage/PrefStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "support/TempDir.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::PrefStore;

namespace {

constexpr const char* kFormat = "test-save 1";

// Gives the text of an intact save whose "gen" value identifies it. The tab and newline in "name"
// are also the format's own separators, so they must be escaped to survive.
std::string GoodSave(int generation) {
    engine::PrefMap values;
    values["gen"].Set(generation);
    values["name"].Set(std::string("deck\tone\nline"));
    values["speed"].Set(1.5f);
    return engine::savefile::Encode(values, kFormat);
}

// Puts a CR before every LF, even one that already has a CR, so applying it twice gives CR CR LF.
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out.push_back('\r');
        out.push_back(c);
    }
    return out;
}

}  // namespace

TEST(PrefStore, TypedValuesAndDefaults) {
    PrefStore store("", kFormat);
    store.SetInt("i", 7);
    store.SetFloat("f", 0.25f);
    store.SetString("s", "text");
    EXPECT_EQ(store.GetInt("i", 0), 7);
    EXPECT_EQ(store.GetFloat("f", 0), 0.25f);
    EXPECT_EQ(store.GetString("s", ""), "text");
    // A key of another kind reads as missing.
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetString("i", "none"), "none");
    EXPECT_EQ(store.GetInt("missing", 3), 3);
    store.DeleteKey("i");
    EXPECT_FALSE(store.HasKey("i"));
}

TEST(PrefStore, FlushThenLoadGivesEveryValueBack) {
    TempDir dir;
    PrefStore store(dir.Path(), kFormat);
    const char* awkward = "tab\there, newline\nthere, back\\slash, unicode \xE2\x82\xAC";
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest int has no
    // plain literal.
    store.SetInt("negative", -2147483647 - 1);
    // One third has no exact binary or short decimal form, so the text on disk needs enough digits
    // to give the same float back. The next value is the smallest normal float.
    store.SetFloat("third", 1.0f / 3.0f);
    store.SetFloat("tiny", 1.17549435e-38f);
    // The same text serves as key and value, since both need escaping.
    store.SetString(awkward, awkward);
    store.SetString("empty", "");
    ASSERT_TRUE(store.Flush());

    PrefStore reloaded(dir.Path(), kFormat);
    LogCapture log;
    ASSERT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.GetInt("negative", 0), -2147483647 - 1);
    EXPECT_EQ(reloaded.GetFloat("third", 0), 1.0f / 3.0f);
    EXPECT_EQ(reloaded.GetFloat("tiny", 0), 1.17549435e-38f);
    EXPECT_EQ(reloaded.GetString(awkward, ""), awkward);
    // GetString with an empty default could not tell a lost key from an empty value.
    EXPECT_TRUE(reloaded.HasKey("empty"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(PrefStore, AFirstStartIsEmptyAndQuiet) {
    TempDir dir;
    PrefStore store(dir.Path() + "/never-written", kFormat);
    LogCapture log;
    // False means that nothing was loaded, which is no error when there has never been a save.
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_TRUE(log.Entries().empty());
}

// Every kind of damage falls back to the backup, or to an empty store, with one clear error line
// that names the damaged file.
TEST(PrefStore, DamagedSavesFallBack) {
    const std::string good = GoodSave(2);
    std::string badChecksum = good;
    // The line reads i, tab, gen, tab, 2, so four past the "g" is the digit. It changes from 2 to
    // 9 while the checksum line stays as it was.
    badChecksum[good.find("gen") + 4] = '9';
    struct Case {
        const char* name;
        std::string main;
    };
    // The random bytes contain a zero byte, so their length of 20 is given; otherwise the string
    // would end there.
    const Case cases[] = {
        {"empty", ""},
        {"truncated mid-line", good.substr(0, good.size() / 2)},
        {"checksum line cut", good.substr(0, good.size() - 5)},
        {"bad checksum", badChecksum},
        {"random bytes", std::string("\x89\x01\xff\xfe garbage \x00\x13 more", 20)},
        {"unknown format line", "test-save 99\n" + good.substr(good.find('\n') + 1)},
        {"no line ends", kFormat},
    };
    for (const auto& c : cases) {
        for (bool withBackup : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (withBackup ? " with backup" : " without backup"));
            TempDir dir;
            PrefStore store(dir.Path(), kFormat);
            WriteTextFile(store.MainPath(), c.main);
            if (withBackup) WriteTextFile(store.BackupPath(), GoodSave(1));

            LogCapture log;
            // Load succeeds if either file gives values; "gen" is then 1 from the backup, or the
            // default 0 when both fail.
            EXPECT_EQ(store.Load(), withBackup);
            EXPECT_EQ(store.GetInt("gen", 0), withBackup ? 1 : 0);
            EXPECT_TRUE(log.Contains(LogLevel::Error, store.MainPath()));
            EXPECT_LE(log.Count(LogLevel::Error), 2);

            // The next flush writes a good save and keeps the damaged one aside, not as backup.
            store.SetInt("gen", 3);
            ASSERT_TRUE(store.Flush());
            PrefStore again(dir.Path(), kFormat);
            ASSERT_TRUE(again.Load());
            EXPECT_EQ(again.GetInt("gen", 0), 3);
            // The damaged text is kept byte for byte under its own name, so it can still be
            // examined after a new save has taken its place.
            EXPECT_EQ(ReadTextFile(store.MainPath() + ".damaged"), c.main);
        }
    }
}

// What an editor or a file copy makes of an intact save is read as that save, without falling
// back; damage under the same disguise is still damage.
TEST(PrefStore, ByteOrderMarkAndCrLfLineEndsStillLoad) {
    const std::string good = GoodSave(2);
    std::string damaged = WithCrLf(good);
    damaged[damaged.find("gen") + 5] = '7';
    struct Case {
        const char* name;
        std::string main;
        int gen;
    };
    // The last column is the expected "gen": 2 when the main save is read, 1 when the store falls
    // back to the backup. One CR before the LF is accepted, but the doubled form leaves a stray CR
    // on the line and counts as damage.
    const Case cases[] = {
        {"CR LF", WithCrLf(good), 2},
        {"byte-order mark", "\xEF\xBB\xBF" + good, 2},
        {"both", "\xEF\xBB\xBF" + WithCrLf(good), 2},
        {"CR LF and a changed value", damaged, 1},
        {"CR LF doubled", WithCrLf(WithCrLf(good)), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        PrefStore store(dir.Path(), kFormat);
        WriteTextFile(store.MainPath(), c.main);
        WriteTextFile(store.BackupPath(), GoodSave(1));
        LogCapture log;
        EXPECT_TRUE(store.Load());
        EXPECT_EQ(store.GetInt("gen", 0), c.gen);
        EXPECT_EQ(log.Count(LogLevel::Error), c.gen == 2 ? 0 : 2);
        // The newline inside this value is stored as an escape, so accepting CR LF line ends must
        // leave it alone.
        if (c.gen == 2) {
            EXPECT_EQ(store.GetString("name", ""), "deck\tone\nline");
        }
    }
}

// A key on two lines means what a writer of one line per change would: the last value.
TEST(PrefStore, ARepeatedKeyKeepsItsLastValueWithAWarning) {
    // "gold" is an int, then a string, then an int again: the last line decides the kind as well
    // as the value.
    std::string body = std::string(kFormat) +
                       "\ni\tgold\t1\ni\tlevel\t3\ns\tgold\tten\ni\tgold\t10\ni\tlevel\t4\n";
    // Adds twenty lines for the key "repeat", ending at 19, and two lines each for "repeat0" to
    // "repeat19", ending at 1.
    for (int i = 0; i < 20; ++i)
        body += "i\trepeat\t" + std::to_string(i) + "\ni\trepeat" + std::to_string(i) + "\t0\n" +
                "i\trepeat" + std::to_string(i) + "\t1\n";
    TempDir dir;
    PrefStore store(dir.Path(), kFormat);
    // The body is written by hand, so it needs a matching checksum line to be read as an intact
    // save.
    WriteTextFile(store.MainPath(), body + engine::savefile::ChecksumLine(body));
    LogCapture log;
    ASSERT_TRUE(store.Load());
    EXPECT_EQ(store.GetInt("gold", 0), 10);
    EXPECT_EQ(store.GetInt("level", 0), 4);
    EXPECT_EQ(store.GetInt("repeat", 0), 19);
    EXPECT_EQ(store.GetInt("repeat7", 0), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "repeats the key \"gold\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "repeats the key \"level\""));
    // Named once each, and a flood of repeats gives a short log.
    EXPECT_EQ(log.Count(LogLevel::Warning), 9);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "repeats 15 more keys"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(PrefStore, DamagedBackupAloneStillLoadsTheMainSave) {
    TempDir dir;
    PrefStore store(dir.Path(), kFormat);
    WriteTextFile(store.MainPath(), GoodSave(5));
    WriteTextFile(store.BackupPath(), "junk");
    LogCapture log;
    EXPECT_TRUE(store.Load());
    EXPECT_EQ(store.GetInt("gen", 0), 5);
    // A bad backup is no error as long as the main save can be read.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(PrefStore, AFailedFlushKeepsTheValuesAndSaysSo) {
    TempDir dir;
    // A file in the folder's place makes the flush fail whatever rights the test runs with, which
    // removing write permission would not do for root.
    WriteTextFile(dir.File("occupied"), "a file where the folder should be");
    PrefStore store(dir.File("occupied"), kFormat);
    store.SetInt("gold", 10);
    LogCapture log;
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not write the save"));
    // The values stay in memory, so a later flush can still write them.
    EXPECT_EQ(store.GetInt("gold", 0), 10);
}

// The format name comes from the program; without a usable one nothing is written under it.
TEST(PrefStore, WithoutAOneLineFormatNameTheStoreStaysInMemory) {
    for (const char* format : {"", "two\nlines", "cr\r"}) {
        SCOPED_TRACE(format);
        TempDir dir;
        // Capturing starts before the store is built, because the constructor itself reports the
        // bad name.
        LogCapture log;
        PrefStore store(dir.Path(), format);
        EXPECT_TRUE(log.Contains(LogLevel::Error, dir.Path()));
        store.SetInt("gold", 10);
        // Flush reports success although it writes nothing: staying in memory is not treated as a
        // failed write.
        EXPECT_TRUE(store.Flush());
        EXPECT_FALSE(std::filesystem::exists(store.MainPath()));
        EXPECT_EQ(store.GetInt("gold", 0), 10);
    }
}

TEST(PrefStore, ASaveOfAnotherFormatNameIsNotRead) {
    TempDir dir;
    PrefStore other(dir.Path(), "other-save 1");
    other.SetInt("gen", 4);
    ASSERT_TRUE(other.Flush());
    // The format name is the first line of the file: 12 characters and the line end make 13.
    EXPECT_EQ(ReadTextFile(other.MainPath()).substr(0, 13), "other-save 1\n");
    PrefStore store(dir.Path(), kFormat);
    LogCapture log;
    EXPECT_FALSE(store.Load());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown format line"));
}

// The values held before a replacement become the backup (and stay aside as the replaced
// save); the new values are the save.
TEST(PrefStore, ReplacingKeepsThePreviousValuesAsTheBackup) {
    TempDir dir;
    PrefStore store(dir.Path(), kFormat);
    store.SetInt("gen", 1);
    ASSERT_TRUE(store.Flush());
    // The disk still holds 1 while memory holds 2, which shows below whether the backup comes from
    // the old file or from the current values.
    store.SetInt("gen", 2);  // not yet written
    engine::PrefMap imported;
    imported["gen"].Set(7);
    imported["from"].Set(std::string("elsewhere"));
    ASSERT_TRUE(store.ReplaceAll(imported));
    EXPECT_EQ(store.GetInt("gen", 0), 7);
    EXPECT_EQ(store.GetString("from", ""), "elsewhere");

    // Decodes one file directly, without Load() and its fallback, so a bad main save cannot hide
    // behind a good backup. Binary mode keeps the line ends as written.
    auto read = [](const std::string& path) {
        std::string text;
        std::ifstream file(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(file), {});
        return engine::savefile::Decode(text, kFormat);
    };
    auto main = read(store.MainPath());
    ASSERT_TRUE(main.values);
    EXPECT_EQ(std::get<int>(main.values->at("gen").value), 7);
    for (const std::string& path : {store.BackupPath(), store.ReplacedPath()}) {
        auto previous = read(path);
        ASSERT_TRUE(previous.values) << path;
        // 2 and not 1: the unwritten change was saved before the replacement.
        EXPECT_EQ(std::get<int>(previous.values->at("gen").value), 2) << path;
        // The old values must not be mixed with the imported ones.
        EXPECT_FALSE(previous.values->contains("from")) << path;
    }
    PrefStore reloaded(dir.Path(), kFormat);
    ASSERT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.GetInt("gen", 0), 7);
}
