/*
 * Checks what the economy writes to its preference store and what it makes of the stored values at
 * the next start. The tests change state through the managers or plant keys with LocalSave, then
 * compare the raw store, the log and the rebuilt objects. The managers are reached through
 * singletons and the strips and flyways through the current world, so the tests look them up again
 * after a restart instead of using references taken before it. Log captures are opened ahead of
 * the step they judge, because only then can they hear its errors.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "EconomyFixture.h"
#include "economy/EconomyMath.h"
#include "economy/NumMgr.h"
#include "economy/UpgradeLineMgr.h"
#include "economy/UpgradeMgr.h"
#include "engine/storage/PrefStore.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "support/TempDir.h"

namespace {

// Two research rows are enough here: row 1 is common and is saved per world, row 2 is epic and is
// saved under world 0, as the keys 2_1_UpgradeLv and 0_2_UpgradeLv show.
class PersistenceTest : public EconomyFixture {
  protected:
    // "int 3", "text Unlock", or "missing".
    static std::string StoredText(const std::string& key) {
        // Reads the store's own map and not LocalSave, so the kind of the value stays visible: a
        // number saved as text would give "text 2" and fail against "int 2".
        const auto& values = engine::PrefStore::Current().Values();
        auto it = values.find(key);
        if (it == values.end()) return "missing";
        // get_if returns null when the value holds another kind, so the kinds are tried in turn
        // and what is neither int nor string is reported as "float".
        if (const int* number = std::get_if<int>(&it->second.value))
            return "int " + std::to_string(*number);
        if (const std::string* text = std::get_if<std::string>(&it->second.value))
            return "text " + *text;
        return "float";
    }
    PersistenceTest() {
        // The rows go into the table before StartEconomy, since the research lists the tests index
        // with [0] have to contain them once the managers are up.
        RefUpgrade::cacheMap.InsertOrReplace(
            1, ResearchRow(1, UpgradeType::Common, ProfitType::ProductPrice, 0.1f, 100, 10, 1));
        RefUpgrade::cacheMap.InsertOrReplace(
            2, ResearchRow(2, UpgradeType::Epic, ProfitType::Revenue, 0.05f, 10, 10, 5));
        StartEconomy();
    }
};

// Plays a bit of everything in world 2, checks the raw keys, restarts, and then checks the same
// facts through the rebuilt objects. A failure in the first half points at saving, one in the
// second half at loading.
TEST_F(PersistenceTest, ARestartRestoresEveryEconomyValue) {
    SetGold(1e15);
    CurrencyMgr::Instance().SetDiamond(1234.5);
    Worlds().GetWorldInfoFromID(3)->Unlock();  // builds worlds 4 to 6
    Send::SendMsg(SendType::ChangeWorld, Args::Of(2));
    // The balance is set again after the change of world so that the purchases below can be paid
    // for in world 2.
    SetGold(1e20);
    Strip(0).Unlock(false);
    // Two upgrades from level 1 give the level 3 expected below and in LandStrip_2_0_LEVEL.
    Strip(0).Upgrade();
    Strip(0).Upgrade();
    Strip(1).Unlock(false);
    Strip(1).PrestigeUpgrade();
    // Puts plane number 19 in slot 3, counted from 0, which the save shows as 6/6/6/19/6.
    Strip(1).Replace(3, 19);
    Fly(0).Unlock(false);
    // The runway line levels its flyway too, so this one purchase must show up in both
    // Fly_2_0_LEVEL and Upgrade_2_1_LEVEL.
    UpgradeLineMgr::Instance().GetListByUsingType(UsingType::Runway)[0]->Upgrade();
    Ship(0).Unlock(false);
    Send::SendMsg(SendType::SetCanEnterBoat);
    UpgradeLineMgr::Instance().GetListByUsingType(UsingType::Worker)[0]->Upgrade();
    UpgradeMgr::Instance().GetTypeList(UpgradeType::Common)[0]->Upgrade(true);
    UpgradeMgr::Instance().GetTypeList(UpgradeType::Epic)[0]->Upgrade(true);
    // Draws a number so that its used mark has to survive the restart; the value itself is not
    // fixed, so it is kept for the lookup in NumDic.
    const int special = NumMgr::Instance().GetNum();
    // Taken after the last purchase, because the restart must bring back the balance that was left
    // and not the 1e20 set earlier.
    const double gold = Gold();
    const double gain = Strip(0).GetGain();
    // The keys and kinds as the save holds them.
    const std::pair<const char*, const char*> keys[] = {
        {"CUR_WORLD_ID_KEY", "int 2"},
        {"MAX_UNLOCK_WORLD_ID", "int 3"},
        {"World_3_IS_UNLOCK", "text Unlock"},
        {"World_2_CAN_ENTER_BOAT", "int 1"},
        {"LandStrip_2_0_UNLOCK_STATE", "text Unlock"},
        {"LandStrip_2_0_LEVEL", "int 3"},
        {"LandStrip_2_1_FLOOR_PRESTIGE_LEVEL", "int 1"},
        {"LandStrip_2_1_NUM_DATA", "text 6/6/6/19/6"},
        {"LandStrip_2_2_UNLOCK_STATE", "text WaitUnlock"},
        {"Fly_2_0_LEVEL", "int 2"},
        {"Ship_2_0_UNLOCK_STATE", "text Unlock"},
        {"Upgrade_2_1_LEVEL", "int 2"},
        {"Upgrade_2_4_LEVEL", "int 1"},
        {"2_1_UpgradeLv", "int 1"},
        {"0_2_UpgradeLv", "int 1"},
        {"DIAMOND", "text 1234.5"},
    };
    for (const auto& [key, stored] : keys)
        EXPECT_EQ(StoredText(key), stored) << key;

    RestartEconomy();

    EXPECT_EQ(Worlds().CurWorldID(), 2);
    EXPECT_EQ(Worlds().MaxUnlockWorldID(), 3);
    EXPECT_EQ(Worlds().WorldDic().size(), 6u);
    EXPECT_TRUE(Worlds().GetWorldInfoFromID(3)->IsUnlocked());
    EXPECT_TRUE(World().CanEnterBoat());
    EXPECT_EQ(Strip(0).State(), UnlockState::Unlock);
    EXPECT_EQ(Strip(0).Level(), 3);
    EXPECT_EQ(Strip(1).PrestigeLv(), 1);
    EXPECT_EQ(Strip(1).Level(), 1);
    EXPECT_EQ(Strip(1).numList()[3], 19);
    EXPECT_EQ(Strip(2).State(), UnlockState::WaitUnlock);
    EXPECT_EQ(Fly(0).State(), UnlockState::Unlock);
    EXPECT_EQ(Fly(0).Level(), 2);
    EXPECT_EQ(UpgradeLineMgr::Instance().GetListByUsingType(UsingType::Runway)[0]->Level(), 2);
    EXPECT_EQ(Fly(1).State(), UnlockState::WaitUnlock);
    EXPECT_EQ(Ship(0).State(), UnlockState::Unlock);
    EXPECT_EQ(Ship(1).State(), UnlockState::WaitUnlock);
    EXPECT_EQ(UpgradeLineMgr::Instance().GetValue(UsingType::Worker, UpgradeLineType::Hire), 1);
    EXPECT_EQ(UpgradeMgr::Instance().GetTypeList(UpgradeType::Common)[0]->Lv(), 1);
    EXPECT_EQ(UpgradeMgr::Instance().GetTypeList(UpgradeType::Epic)[0]->Lv(), 1);
    EXPECT_TRUE(NumMgr::Instance().NumDic().at(special));
    EXPECT_DOUBLE_EQ(Gold(), gold);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 1234.5);
    // Derived values come back with the research they depend on.
    EXPECT_DOUBLE_EQ(Strip(0).GetGain(), gain);
    // The income is summed over both open strips and spread over 25 seconds, so it also shows that
    // strip 1 came back open although its state is not checked directly.
    EXPECT_DOUBLE_EQ(Worlds().SecondIncome(), (Strip(0).GetGain() + Strip(1).GetGain()) / 25);
}

// The bytes of a save written by an earlier build: the game still opens its store with the same
// format line.
TEST_F(PersistenceTest, ASaveOfAnEarlierBuildStillLoads) {
    const std::string path = engine::PrefStore::Current().MainPath();
    // Replaces the file behind the store's back; RestartEngine below is what makes the store read
    // it again, where RestartEconomy alone is used for values already in the store.
    WriteTextFile(path,
                  "flightdeck-save 1\n"
                  "i\tCUR_WORLD_ID_KEY\t2\n"
                  "s\tGold\t1.5E+20\n"
                  "i\tLandStrip_1_0_LEVEL\t7\n"
                  "s\tLandStrip_1_0_UNLOCK_STATE\tUnlock\n"
                  "checksum\t92fc8993c73242e0\n");
    engine::LogCapture log;
    RestartEngine();
    StartEconomy();
    EXPECT_EQ(Worlds().CurWorldID(), 2);
    EXPECT_EQ(Gold(), 1.5e20);
    // The save makes world 2 current but holds a strip of world 1, so the strip is fetched through
    // its world: Strip(0) would give the one of world 2.
    const LandStripInfo& strip = *Worlds().GetWorldInfoFromID(1)->landInfo.GetLineInfo(0);
    EXPECT_EQ(strip.Level(), 7);
    EXPECT_EQ(strip.State(), UnlockState::Unlock);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    LocalSave::SaveData();
    // The format line has 17 characters and a line feed, hence the 18 compared after the save is
    // written again.
    EXPECT_EQ(ReadTextFile(path).substr(0, 18), "flightdeck-save 1\n");
}

// A hostile save's values beyond what play can reach are clamped on load, each with one error line,
// and written back clamped: the next start is quiet.
TEST_F(PersistenceTest, ValuesOutOfRangeAreClampedOnceAndWrittenBack) {
    struct Case {
        const char* key;
        std::string stored;  // "int N" or "text T", as StoredText gives it
        const char* kept;
    };
    // Both ends of a range are covered. Strip 1 carries two bad values at once, level -3 and a
    // prestige level of 1000000000, and each is corrected on its own, to 1 and 2.
    const Case cases[] = {
        {"LandStrip_1_0_LEVEL", "int 1000000000", "int 25"},
        {"LandStrip_1_1_LEVEL", "int -3", "int 1"},
        {"LandStrip_1_1_FLOOR_PRESTIGE_LEVEL", "int 1000000000", "int 2"},
        {"LandStrip_1_2_FLOOR_PRESTIGE_LEVEL", "int -1", "int 0"},
        {"Fly_1_0_FLOOR_PRESTIGE_LEVEL", "int 1000000000", "int 1"},
        {"Upgrade_1_4_LEVEL", "int -7", "int 0"},           // hire, first level 0
        {"Upgrade_1_5_LEVEL", "int 1000000000", "int 25"},  // speed, last level 25
        {"Upgrade_1_6_LEVEL", "int 0", "int 1"},            // capacity, first level 1
        {"1_1_UpgradeLv", "int 1000000000", "int 10"},
        {"0_2_UpgradeLv", "int -1", "int 0"},
        {"Gold", "text -5", "text 0"},
        {"DIAMOND", "text -1E+300", "text 0"},
    };
    for (const auto& c : cases) {
        // Cuts the kind off at the first space: "text -1E+300" leaves "-1E+300", and "int -3"
        // leaves "-3" for stoi.
        const std::string value = c.stored.substr(c.stored.find(' ') + 1);
        if (c.stored.rfind("int ", 0) == 0)
            LocalSave::SetInt(c.key, std::stoi(value));
        else
            LocalSave::SetString(c.key, value);
    }
    engine::LogCapture log;
    RestartEconomy();
    for (const auto& c : cases) {
        EXPECT_EQ(StoredText(c.key), c.kept) << c.key;
        int lines = 0;
        // Adds 1 for each entry that names the key followed by " holds", so a value reported twice
        // fails just as one that is not reported.
        for (const auto& entry : log.Entries())
            lines += entry.message.find(std::string(c.key) + " holds") != std::string::npos;
        EXPECT_EQ(lines, 1) << c.key;
    }
    // Together with the single line per key above, an equal total means that nothing else was
    // logged as an error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), static_cast<int>(std::size(cases)));
    EXPECT_EQ(Strip(0).Level(), 25);
    EXPECT_EQ(Strip(1).PrestigeLv(), 2);
    EXPECT_EQ(Strip(1).CurPrestigeProfit, 16);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(UpgradeMgr::Instance().GetTypeList(UpgradeType::Common)[0]->Lv(), 10);

    // Without the clear, the lines of the first restart would still be counted. The second restart
    // is quiet only if the store itself now holds the corrected values.
    log.Clear();
    RestartEconomy();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PersistenceTest, BalancesAreSavedAsTextAndNeverAsInfinity) {
    engine::LogCapture log;
    SetGold(1e20);
    EXPECT_EQ(LocalSave::GetString("Gold", ""), "1E+20");
    SetGold(std::numeric_limits<double>::max());
    // Adding the largest double to a balance already at the limit would overflow to infinity; the
    // sum has to stop at MAX_MONEY instead.
    CurrencyMgr::Instance().AddCoin(std::numeric_limits<double>::max());
    // NaN compares false with everything, so a plain range check could let it through; the balance
    // must read 0.
    CurrencyMgr::Instance().SetDiamond(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Gold(), economy::MAX_MONEY);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0);
    for (const auto& [key, value] : engine::PrefStore::Current().Values()) {
        std::string text = LocalSave::GetString(key, "");
        // "nf" is found in "inf" as well as in "Infinity", so one search covers both spellings.
        EXPECT_EQ(text.find("nf"), std::string::npos) << key << " " << text;
        EXPECT_EQ(text.find("NaN"), std::string::npos) << key << " " << text;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    RestartEconomy();
    // Equality without a tolerance: the saved text must carry enough digits to give back exactly
    // the same double.
    EXPECT_EQ(Gold(), economy::MAX_MONEY);
}

TEST_F(PersistenceTest, GoldChangesAreAnnouncedAndCountedForMissions) {
    // The log is created before the first change, as it can only count messages posted while it
    // exists.
    MessageLog messages({SendType::GoldChange, SendType::DiamondChange, SendType::MissionValueAdd});
    CurrencyMgr& currency = CurrencyMgr::Instance();
    currency.AddCoin(500);
    currency.MinusGold(200);
    currency.SetDiamond(7);
    EXPECT_DOUBLE_EQ(currency.Gold(), 300);
    EXPECT_EQ(messages.Count(SendType::GoldChange), 2);
    EXPECT_EQ(messages.Count(SendType::DiamondChange), 1);
    const auto& missions = messages.Posts(SendType::MissionValueAdd);
    // An ASSERT, because the lines below index both entries. AddCoin posts Earn first, then
    // MinusGold posts Spend with the amount 200 and a count of 1; the diamond change adds no
    // entry.
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions[0].Enum<MissionType>(0), MissionType::Earn);
    EXPECT_EQ(missions[1].Enum<MissionType>(0), MissionType::Spend);
    EXPECT_EQ(missions[1].Double(1), 200);
    EXPECT_EQ(missions[1].Int(2), 1);
    currency.ResetAll();
    EXPECT_EQ(currency.Gold(), 0);
    EXPECT_EQ(LocalSave::GetString("DIAMOND", ""), "0");
}

TEST_F(PersistenceTest, SpecialPlaneNumbersComeOnceEachBeforeAnyRepeats) {
    NumMgr& numbers = NumMgr::Instance();
    std::set<int> first;
    for (int i = 0; i < 10; ++i)
        first.insert(numbers.GetNum());
    // Ten draws filling a set of ten numbers means that none came twice; the order they came in is
    // left open.
    EXPECT_EQ(first, (std::set<int>{15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(LocalSave::GetString("USE_NUM_DATA", ""),
              "15_True/16_True/17_True/18_True/19_True/20_True/21_True/22_True/23_True/24_True");
    // The eleventh starts a new round, which a restart keeps.
    const int eleventh = numbers.GetNum();
    RestartEconomy();
    // Starts with the number drawn before the restart. If its used mark were lost, one of the nine
    // draws could repeat it and the set could end with fewer than ten.
    std::set<int> second{eleventh};
    for (int i = 0; i < 9; ++i)
        second.insert(NumMgr::Instance().GetNum());
    EXPECT_EQ(second.size(), 10u);
    // A damaged text falls back to the full set.
    LocalSave::SetString("USE_NUM_DATA", "x/y");
    engine::LogCapture log;
    RestartEconomy();
    EXPECT_EQ(NumMgr::Instance().NumDic().size(), 10u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "USE_NUM_DATA"));
}

}  // namespace
