// Checks the shipped tables (assets/refdata) against each other and against what the game's
// rules need of them, so that a bad edit fails here rather than in play.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TextKeys.h"
#include "engine/core/Culture.h"
#include "refdata/RefAchievement.h"
#include "refdata/RefBoost.h"
#include "refdata/RefCEO.h"
#include "refdata/RefCEOSkill.h"
#include "refdata/RefDataMgr.h"
#include "refdata/RefLanguage.h"
#include "refdata/RefMap.h"
#include "refdata/RefMission.h"
#include "refdata/RefShop.h"
#include "refdata/RefSkill.h"
#include "refdata/RefSpin.h"
#include "refdata/RefTipGift.h"
#include "refdata/RefTipGuide.h"
#include "refdata/RefUnits.h"
#include "refdata/RefUpgrade.h"
#include "refdata/RefUpgradeLine.h"
#include "refdata/RefWorld.h"
#include "support/GameFixture.h"

namespace {

// Collects every fault of a check so that one run lists them all.
class Faults {
  public:
    void Add(const std::string& fault) { faults_.push_back(fault); }
    // The caller builds the fault text before the call even when ok is true, so the text must be
    // valid to build for good rows too.
    void Expect(bool ok, const std::string& fault) {
        if (!ok) Add(fault);
    }
    // Puts each fault on its own indented line; with no faults the text is empty.
    std::string Report() const {
        std::string text;
        for (const auto& fault : faults_)
            text += "  " + fault + "\n";
        return text;
    }
    bool Empty() const { return faults_.empty(); }

  private:
    std::vector<std::string> faults_;
};

// A macro rather than a function, so that gtest names the line of the test that failed. The
// argument appears twice, so pass a plain variable and not an expression with side effects.
#define EXPECT_NO_FAULTS(faults) EXPECT_TRUE((faults).Empty()) << (faults).Report()

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa". For the placeholders searched here this makes no difference; "{0} of {0}" gives
// 2. An empty part would match at every position, so do not pass one.
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Builds the start of a fault text, such as "world 2: ", so that a fault names the table and the
// key of the row to edit.
std::string Row(const char* table, int key) {
    return std::string(table) + " " + std::to_string(key) + ": ";
}

// gtest makes a new fixture object for each test, so InitBasic runs before each test body. Load
// problems are stored instead of asserted here: one test reports them, and the others judge
// whatever rows did load.
class DataCheck : public EngineFixture {
  protected:
    DataCheck() {
        // Must exist before InitBasic, or the messages written while loading would be missed.
        engine::LogCapture log;
        RefDataMgr::InitBasic();
        // Compares severities by their order in the enum, so errors are kept as well as warnings.
        for (const auto& entry : log.Entries())
            if (entry.level >= engine::LogLevel::Warning) loadFaults_.Add(entry.message);
    }
    std::string Asset(const std::string& path) const { return assetsDir_ + "/" + path; }

    Faults loadFaults_;
};

TEST_F(DataCheck, EveryTableLoadsWithoutAWarning) {
    EXPECT_NO_FAULTS(loadFaults_);
}

TEST_F(DataCheck, WorldsAreThreeModelsInOrder) {
    Faults faults;
    // Filled in table order, so the comparison after the loop fails on a wrong order as well as on
    // a missing or extra key.
    std::vector<int> keys;
    for (const auto& [key, row] : RefWorld::cacheMap) {
        keys.push_back(key);
        faults.Expect(!row.Name.empty(), Row("world", key) + "Name names the world's scene object");
        // Exactly one is required; a text with none and a text with two both fail.
        faults.Expect(Count(row.Desc, "{0}") == 1,
                      Row("world", key) + "Desc needs one {0} (the line break)");
        // Name doubles as a file name, so renaming a world in the table means renaming its prefab
        // file as well.
        std::string prefab = Asset("Prefab/World/" + row.Name + ".json");
        faults.Expect(std::filesystem::exists(prefab),
                      Row("world", key) + "no scene object " + prefab);
    }
    faults.Expect(keys == std::vector<int>{1, 2, 3}, "world: keys must be 1, 2, 3 in this order");
    EXPECT_NO_FAULTS(faults);
}

TEST_F(DataCheck, EveryBoostKindHasItsFactor) {
    Faults faults;
    std::map<BoostType, float> firstFactor;
    for (const auto& [key, row] : RefBoost::cacheMap) {
        // try_emplace leaves an existing entry alone, so the map holds the factor of the first row
        // of each kind. If two rows of one kind have 2 and 3, the map keeps 2 and the second row
        // is reported.
        firstFactor.try_emplace(row.BoostType, row.Multiple);
        faults.Expect(row.Multiple == firstFactor[row.BoostType],
                      Row("boost", key) + "Multiple differs from the first row of its kind");
        faults.Expect(row.Time > 0, Row("boost", key) + "Time must be positive seconds");
        faults.Expect(!row.IconStr.empty(), Row("boost", key) + "IconStr is empty");
    }
    // This pass goes by the enum instead of the table, since a kind without a row can only be
    // noticed that way.
    for (const auto& [kind, name] : EnumNames<BoostType>::values) {
        auto found = firstFactor.find(kind);
        if (found == firstFactor.end()) {
            faults.Add("boost: no row of kind " + std::string(name));
            // found is the end iterator here and must not be dereferenced below.
            continue;
        }
        int factor = 0;
        // The factor is read from the digits after the first small x in the kind's name, so a name
        // ending in x10 demands a Multiple of 10. New kinds must follow this pattern. Without an
        // x, npos + 1 wraps to 0 and the whole name is parsed.
        engine::culture::TryParseInt(name.substr(name.find('x') + 1), factor);
        faults.Expect(
            found->second == static_cast<float>(factor),
            "boost: kind " + std::string(name) + " must have Multiple " + std::to_string(factor));
    }
    EXPECT_NO_FAULTS(faults);
}

TEST_F(DataCheck, UnitSuffixesCoverEveryDouble) {
    Faults faults;
    int expected = 0;
    for (const auto& [key, row] : RefUnits::cacheMap) {
        faults.Expect(key == expected, Row("units", key) + "keys must run 0, 1, 2, … in order");
        faults.Expect(!row.Part.empty(), Row("units", key) + "Part is empty");
        // Continues from the key found, not from the one expected, so a gap is reported once: keys
        // 0, 1, 3, 4 give a fault for 3 but none for 4.
        expected = key + 1;
    }
    // The largest double is about 1.8e308. With one suffix for every three digits, 308 / 3 is 102
    // in whole numbers, so keys 0 to 102 reach it, which makes 103 rows.
    faults.Expect(RefUnits::cacheMap.size() == 103,
                  "units: 103 rows needed (keys 0 to 102), found " +
                      std::to_string(RefUnits::cacheMap.size()));
    EXPECT_NO_FAULTS(faults);
}

TEST_F(DataCheck, ResearchRowsCanBeBought) {
    Faults faults;
    std::set<UpgradeType> kinds;
    for (const auto& [key, row] : RefUpgrade::cacheMap) {
        kinds.insert(row.UpgradeType);
        faults.Expect(row.Max > 0, Row("upgrade", key) + "Max must be above 0");
        faults.Expect(row.BaseCost > 0, Row("upgrade", key) + "BaseCost must be above 0");
        faults.Expect(Count(row.Desc, "{0}") == 1,
                      Row("upgrade", key) + "Desc needs one {0} (the bonus)");
    }
    // Whether a kind is absent is known only after the whole table has been read, so these two
    // checks follow the loop.
    faults.Expect(kinds.count(UpgradeType::Common) == 1, "upgrade: no Common research");
    faults.Expect(kinds.count(UpgradeType::Epic) == 1, "upgrade: no Epic research");
    EXPECT_NO_FAULTS(faults);
}

TEST_F(DataCheck, UpgradeLinesAreTheRunwaysThenTheWorkersHireFirst) {
    Faults faults;
    // The two lists are treated differently: runway rows may stand anywhere and are sorted before
    // the comparison, while worker rows keep their table order because that order is itself
    // checked.
    std::vector<int> runwayLines;
    std::vector<UpgradeLineType> workerLines;
    for (const auto& [key, row] : RefUpgradeLine::cacheMap) {
        faults.Expect(row.MaxLv > 0, Row("upgradeline", key) + "MaxLv must be above 0");
        faults.Expect(Count(row.Title, "{0}") == 1,
                      Row("upgradeline", key) + "Title needs one {0}");
        if (row.UsingType == UsingType::Runway) {
            faults.Expect(row.UpgradeLineType == UpgradeLineType::Upgrade,
                          Row("upgradeline", key) + "runway lines are Upgrade lines");
            faults.Expect(row.MaxLv <= 25, Row("upgradeline", key) + "a flyway stops at level 25");
            runwayLines.push_back(row.LineNum);
        } else {
            // Whatever is not a Runway row lands here, so a row of some other UsingType would make
            // the list too long and fail the comparison below.
            workerLines.push_back(row.UpgradeLineType);
            if (row.UpgradeLineType == UpgradeLineType::Hire)
                faults.Expect(row.MaxLv <= 5,
                              Row("upgradeline", key) + "Hire shows at most 5 stars");
            // 20 passes and 22 fails. A MaxLv of 0 would pass this test, but the check at the top
            // of the loop catches it.
            if (row.UpgradeLineType == UpgradeLineType::Capacity)
                faults.Expect(row.MaxLv % 5 == 0,
                              Row("upgradeline", key) + "Capacity MaxLv must be a multiple of 5");
        }
    }
    std::sort(runwayLines.begin(), runwayLines.end());
    faults.Expect(runwayLines == std::vector<int>{1, 2, 3},
                  "upgradeline: one Runway row per flyway 1, 2, 3");
    faults.Expect(
        workerLines == std::vector<UpgradeLineType>{UpgradeLineType::Hire, UpgradeLineType::Speed,
                                                    UpgradeLineType::Capacity},
        "upgradeline: the Worker rows must be Hire, Speed, Capacity in this order");
    EXPECT_NO_FAULTS(faults);
}

TEST_F(DataCheck, CeosHaveWeightsAndKnownSkills) {
    Faults faults;
    // The loop below checks nothing when the table is empty, so without this line an empty table
    // would pass.
    faults.Expect(!RefCEO::cacheMap.empty(), "ceo: no rows");
    for (const auto& [key, row] : RefCEO::cacheMap) {
        faults.Expect(row.Probability >= 1, Row("ceo", key) + "Probability must be at least 1");
        faults.Expect(row.Cost > 0, Row("ceo", key) + "Cost must be above 0");
        // Skills is a comma-separated list of ceoskill keys: "1,3" needs both row 1 and row 3 to
        // exist.
        for (int skill : RefBase::GetList<int>(row.Skills, ','))
            faults.Expect(
                RefCEOSkill::cacheMap.contains(skill),
                Row("ceo", key) + "skill " + std::to_string(skill) + " has no ceoskill row");
    }
    // Goes through the skill table itself, so skills that no CEO refers to are checked too.
    for (const auto& [key, row] : RefCEOSkill::cacheMap)
        faults.Expect(Count(row.Desc, "{0}") == 1, Row("ceoskill", key) + "Desc needs one {0}");
    EXPECT_NO_FAULTS(faults);
}

TEST_F(DataCheck, ShopItemsArePaidInDiamondsAndExist) {
    Faults faults;
    faults.Expect(!RefShop::cacheMap.empty(), "shop: no rows");
    for (const auto& [key, row] : RefShop::cacheMap) {
        faults.Expect(row.UnLockType == UnLockType::Diamond,
                      Row("shop", key) + "only Diamond items are charged");
        faults.Expect(row.Param > 0, Row("shop", key) + "Param (the price) must be above 0");
        // The item type decides how Value is read: for a Boost it is the key of a boost row,
        // otherwise a number of seconds. Removing a boost row can therefore break a shop row.
        if (row.ShopItemType == ShopItemType::Boost) {
            faults.Expect(
                RefBoost::cacheMap.contains(row.Value),
                Row("shop", key) + "Value " + std::to_string(row.Value) + " is no boost row");
        } else {
            faults.Expect(row.Value > 0, Row("shop", key) + "a time warp needs seconds in Value");
        }
    }
    EXPECT_NO_FAULTS(faults);
}

TEST_F(DataCheck, AchievementsCoverTheStripSpecificPlaces) {
    Faults faults;
    // Places count from 0, so place 3 exists only from the fourth row on.
    faults.Expect(RefAchievement::cacheMap.size() >= 4,
                  "achievement: at least 4 rows (places 2 and 3 name strips)");
    for (const auto& [key, row] : RefAchievement::cacheMap)
        faults.Expect(row.Condition > 0, Row("achievement", key) + "Condition must be above 0");
    EXPECT_NO_FAULTS(faults);
}

TEST_F(DataCheck, MissionsCanComplete) {
    Faults faults;
    faults.Expect(!RefMission::cacheMap.empty(), "mission: no rows");
    for (const auto& [key, row] : RefMission::cacheMap) {
        faults.Expect(row.RewardValue > 0, Row("mission", key) + "RewardValue must be above 0");
        // Condition is the target for both mission kinds, but it is a world number here and a
        // strip number in ReachFloor, where FactorId names the world. The allowed ranges differ
        // for that reason.
        if (row.MissionType == MissionType::UnlockFactory) {
            faults.Expect(row.FactorId == 0,
                          Row("mission", key) + "UnlockFactory takes FactorId 0");
            // The target must still lie ahead of the player: a fresh game starts with world 1
            // open, so world 2 is the first one that can be reached.
            faults.Expect(row.Condition >= 2,
                          Row("mission", key) + "world 1 is unlocked already: Condition >= 2");
            faults.Expect(Count(row.Desc, "{0}") == 1,
                          Row("mission", key) + "Desc needs {0} (the target)");
        } else if (row.MissionType == MissionType::ReachFloor) {
            faults.Expect(row.FactorId >= 1,
                          Row("mission", key) + "ReachFloor names a world in FactorId");
            faults.Expect(row.Condition >= 1 && row.Condition <= 5,
                          Row("mission", key) + "a world has strips 1 to 5");
            // The target is argument {1} in this kind of mission, not {0} as above, so a Desc
            // copied from an UnlockFactory row fails.
            faults.Expect(Count(row.Desc, "{1}") == 1,
                          Row("mission", key) + "Desc needs {1} (the target)");
        } else {
            // A new mission kind needs its own branch above, or all its rows are reported here.
            faults.Add(Row("mission", key) + "only UnlockFactory and ReachFloor rows can complete");
        }
    }
    EXPECT_NO_FAULTS(faults);
}

TEST_F(DataCheck, TipsAndSpinSlotsCanBeUsed) {
    Faults faults;
    // Collects the kinds seen, so any number of rows per kind is fine and only a kind with no row
    // fails.
    std::set<TipGiftType> gifts;
    for (const auto& [key, row] : RefTipGift::cacheMap) {
        gifts.insert(row.TipGiftType);
        faults.Expect(row.TipGiftType != TipGiftType::None,
                      Row("tipgift", key) + "a None gift has no window");
    }
    faults.Expect(gifts.count(TipGiftType::Cash) == 1, "tipgift: no Cash row");
    faults.Expect(gifts.count(TipGiftType::GoldProduct) == 1, "tipgift: no GoldProduct row");
    faults.Expect(!RefTipGuide::cacheMap.empty(), "tipguide: no rows");

    int totalWeight = 0;
    for (const auto& [key, row] : RefSpin::cacheMap) {
        // Checked row by row because the sum can hide it: weights of -5 and 6 still add up to 1.
        faults.Expect(row.Probability >= 0, Row("spin", key) + "Probability must not be negative");
        faults.Expect(row.Value > 0, Row("spin", key) + "Value must be above 0");
        totalWeight += row.Probability;
    }
    // A single slot may have weight 0, but not all of them: 0, 0, 5 passes and 0, 0, 0 fails.
    faults.Expect(totalWeight >= 1, "spin: the weights must add up to at least 1");
    EXPECT_NO_FAULTS(faults);
}

TEST_F(DataCheck, MapIsOneRoundOfTwentyFiveLevels) {
    Faults faults;
    std::vector<int> keys;
    for (const auto& [key, row] : RefMap::cacheMap) {
        keys.push_back(key);
        // Adds up all three enemy kinds, so a level may consist of one kind alone, such as a boss
        // without planes or boats.
        faults.Expect(row.PlaneCount + row.BoatCount + row.AircraftCount >= 1,
                      Row("map", key) + "a level without enemies never ends");
        faults.Expect(row.AircraftCount == 0 || row.AircraftCount == 1,
                      Row("map", key) + "at most one boss");
        // The sum above does not catch this: 3 planes and -1 boats give 2 and pass it.
        faults.Expect(row.PlaneCount >= 0 && row.BoatCount >= 0,
                      Row("map", key) + "negative enemy count");
        faults.Expect(row.GroupIndex >= 0, Row("map", key) + "GroupIndex is a child position");
    }
    std::vector<int> expected;
    for (int i = 1; i <= 25; ++i)
        expected.push_back(i);
    // An exact comparison in table order: a missing, extra, doubled or misplaced level fails.
    faults.Expect(keys == expected, "map: keys must be 1 to 25 in ascending order");
    EXPECT_NO_FAULTS(faults);
}

TEST_F(DataCheck, SkillsAreTheSubmarineAndTheBomb) {
    Faults faults;
    std::vector<SkillType> kinds;
    for (const auto& [key, row] : RefSkill::cacheMap) {
        kinds.push_back(row.SkillType);
        faults.Expect(row.UnlockLevel >= 1,
                      Row("skill", key) + "UnlockLevel is a level number from 1");
        faults.Expect(row.CoolDown > 0, Row("skill", key) + "CoolDown (minutes) must be above 0");
        // Unlike CoolDown, this may be 0.
        faults.Expect(row.EnableCD >= 0, Row("skill", key) + "EnableCD must not be negative");
        faults.Expect(!row.Icon.empty(), Row("skill", key) + "Icon is empty");
    }
    // Sorting follows the enum values, so the rows may stand in either order. The expected list
    // relies on Submarine coming before Bomb in the enum; a second Bomb row makes the list too
    // long and fails.
    std::sort(kinds.begin(), kinds.end());
    faults.Expect(kinds == std::vector<SkillType>{SkillType::Submarine, SkillType::Bomb},
                  "skill: one Submarine row and one Bomb row");
    EXPECT_NO_FAULTS(faults);
}

TEST_F(DataCheck, EveryTextIsTranslatedWithItsPlaceholders) {
    Faults faults;
    faults.Expect(!RefLanguage::cacheMap.empty(), "language: no rows");
    for (const auto& [key, row] : RefLanguage::cacheMap) {
        bool stray = false;
        // The key is the text itself, so its own placeholders are the standard for the
        // translations. stray is set by the call and read below.
        auto expected = text_keys::Placeholders(key, stray);
        // Sorted here and for each translation, because another language may need another word
        // order: "{1}: {0}" matches a key with "{0} in {1}", while a text with only {0} does not.
        std::sort(expected.begin(), expected.end());
        faults.Expect(!stray, "language \"" + key + "\": a brace outside a placeholder");
        // Holds pointers, so no text is copied. A new language column is checked only once it is
        // added to this list.
        const std::pair<const char*, const std::string*> columns[] = {
            {"CN", &row.CN}, {"DE", &row.DE},      {"ES", &row.ES}, {"FR", &row.FR},
            {"ID", &row.ID}, {"IT", &row.IT},      {"JA", &row.JA}, {"KO", &row.KO},
            {"PT", &row.PT}, {"RU", &row.RU},      {"TH", &row.TH}, {"TR", &row.TR},
            {"VI", &row.VI}, {"ZH_TW", &row.ZH_TW}};
        for (const auto& [column, text] : columns) {
            std::string where = "language \"" + key + "\" " + column + ": ";
            if (text->empty()) {
                faults.Add(where + "no translation");
                // Without this an empty text could be reported a second time for its missing
                // placeholders.
                continue;
            }
            // Declared anew for each column, so that a stray brace in one language is not blamed
            // on the next.
            bool strayInText = false;
            auto found = text_keys::Placeholders(*text, strayInText);
            std::sort(found.begin(), found.end());
            faults.Expect(found == expected, where + "placeholders differ from the key");
            faults.Expect(!strayInText, where + "a brace outside a placeholder");
        }
    }
    EXPECT_NO_FAULTS(faults);
}

TEST_F(DataCheck, EveryShownTextHasALanguageRow) {
    Faults faults;
    OrderedMap<std::string, std::vector<std::string>> missing;  // key → where it is used
    // Sorts each shown text into one of three outcomes. An empty one is a fault at once, since
    // there is no key to group it by; one without a language row is gathered in missing with the
    // place of use; the rest need nothing.
    auto need = [&](const std::string& key, const std::string& where) {
        if (key.empty()) {
            faults.Add(where + ": the text is empty");
        } else if (!RefLanguage::cacheMap.contains(key)) {
            std::vector<std::string> places;
            // Find gives read access only, so the list is copied, extended and put back under the
            // same key.
            if (const auto* known = missing.Find(key)) places = *known;
            places.push_back(where);
            missing.InsertOrReplace(key, places);
        }
    };

    bool listFound = false;
    for (const auto& key : text_keys::ListedKeys(Asset("refdata/code-keys.txt"), listFound))
        need(key, "code-keys.txt");
    // If the file is absent the loop above may have no keys to check, so this line makes the
    // absence itself a fault. listFound is already set, because the loop's range is evaluated
    // before its first pass.
    faults.Expect(listFound, "refdata/code-keys.txt is missing");

    for (const char* folder : {"ui", "Prefab"}) {
        // Expect records the fault and carries on, so a missing folder does not keep the rest of
        // the texts from being checked.
        faults.Expect(std::filesystem::is_directory(Asset(folder)),
                      std::string("the folder ") + folder + " is missing");
        for (const auto& [file, key] : text_keys::LayoutKeys(Asset(folder)))
            need(key, std::filesystem::relative(file, assetsDir_).string());
    }

    // The table columns whose cells the windows show through the language table.
    for (const auto& [key, row] : RefWorld::cacheMap)
        need(row.Desc, Row("world", key) + "Desc");
    // Each loop from here on covers one table. A column that a window starts to show must be added
    // by hand, or its untranslated texts go unnoticed.
    for (const auto& [key, row] : RefUpgrade::cacheMap) {
        need(row.Name, Row("upgrade", key) + "Name");
        need(row.Desc, Row("upgrade", key) + "Desc");
    }
    for (const auto& [key, row] : RefUpgradeLine::cacheMap)
        need(row.Title, Row("upgradeline", key) + "Title");
    for (const auto& [key, row] : RefCEO::cacheMap)
        need(row.Name, Row("ceo", key) + "Name");
    for (const auto& [key, row] : RefCEOSkill::cacheMap)
        need(row.Desc, Row("ceoskill", key) + "Desc");
    for (const auto& [key, row] : RefShop::cacheMap)
        need(row.Desc, Row("shop", key) + "Desc");
    for (const auto& [key, row] : RefAchievement::cacheMap)
        need(row.Desc, Row("achievement", key) + "Desc");
    for (const auto& [key, row] : RefMission::cacheMap)
        need(row.Desc, Row("mission", key) + "Desc");
    for (const auto& [key, row] : RefTipGift::cacheMap)
        need(row.Desc, Row("tipgift", key) + "Desc");
    for (const auto& [key, row] : RefTipGuide::cacheMap)
        need(row.Desc, Row("tipguide", key) + "Desc");
    // Reports each missing key once, however often it is used. Three uses give the first place
    // followed by "and 2 more". front() is valid because need adds a place before it stores a
    // list.
    for (const auto& [key, places] : missing) {
        std::string where = places.front();
        if (places.size() > 1) where += " and " + std::to_string(places.size() - 1) + " more";
        faults.Add("no language row for \"" + key + "\" (" + where + ")");
    }
    EXPECT_NO_FAULTS(faults);
}

}  // namespace
