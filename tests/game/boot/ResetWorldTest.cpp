#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "economy/CurrencyMgr.h"
#include "economy/UpgradeLineMgr.h"
#include "economy/WorldMgr.h"
#include "engine/storage/PrefStore.h"
#include "shell/Send.h"
#include "support/GameFixture.h"

namespace {

std::map<std::string, engine::PrefValue> Snapshot() {
    std::map<std::string, engine::PrefValue> out;
    for (const auto& [key, entry] : engine::PrefStore::Current().Values())
        out[key] = entry.value;
    return out;
}

std::string Text(const engine::PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return std::to_string(*f);
    return std::get<std::string>(value);
}

// What a reset keeps, and why.
struct Kept {
    const char* pattern;
    const char* reason;
};
const Kept kKept[] = {
    {"OfflineDate", "the offline earnings' date runs on (kept by the reset)"},
    {"SaveTime|GameTime|CurDay.*|DAY.*|Day.*|.*Time.*|.*TIME.*", "the game clock is kept"},
    {".*AD.*|.*Ad.*", "advertisement counters and limits are kept"},
    {".*Boost.*|.*BOOST.*", "boosts are kept"},
    {".*Spin.*|.*SPIN.*|.*Tip.*|.*TIP.*", "the spin wheel and the tips are kept"},
    {".*Setting.*|.*Language.*|.*LANGUAGE.*|.*Sound.*|.*Music.*|.*Vibrat.*",
     "settings and language are kept"},
    {"Mission(Reward|Target|Type|Id)_[0-9]+", "the current missions are drawn anew"},
};
// Keys a fresh save has not written yet: the reset writes them back with a fresh game's values.
struct WrittenBack {
    const char* pattern;
    const char* value;
};
const WrittenBack kWrittenBack[] = {
    {"(LandStrip|Fly|Ship)_[0-9]+_[0-9]+_LEVEL", "1"},
    {"(LandStrip|Fly|Ship)_[0-9]+_[0-9]+_FLOOR_PRESTIGE_LEVEL", "0"},
    {"(LandStrip|Fly|Ship)_[0-9]+_[0-9]+_UNLOCK_STATE", "Lock|WaitUnlock"},
    {"LandStrip_[0-9]+_[0-9]+_NUM_DATA", "0/0/0/0/0"},
    {"World_[0-9]+_CAN_ENTER_BOAT", "0"},
    {"World_[0-9]+_IS_UNLOCK", "Lock"},
    {"CUR_WORLD_ID_KEY|MAX_UNLOCK_WORLD_ID", "1"},
    {"Gold|DIAMOND|IS_GUIDE|HireCEOCount|CEOLv_[0-9]+", "0"},
    {"[0-9]+_[0-9]+_UpgradeLv", "0"},
    {"Upgrade_[0-9]+_[0-9]+_LEVEL", "0|1"},
    {"AchievementCurValue_[0-9]+_[0-9]+", "0"},
    {"AchievementState_[0-9]+_[0-9]+", "Doing"},
    {"Mission(Cur|Reward|State|Target|Type)_[0-9]+|ReachFloor_[0-9]+", "0"},
    {"USE_NUM_DATA", "([0-9]+_False/?)+"},
    // The missions' highest-strip counter is not cleared by the missions' own reset.
    {"ReachFloorAny_[0-9]+", ".*"},
};

const char* WhyKept(const std::string& key) {
    for (const Kept& kept : kKept)
        if (std::regex_match(key, std::regex(kept.pattern))) return kept.reason;
    return nullptr;
}

bool WrittenBackFresh(const std::string& key, const std::string& value) {
    for (const WrittenBack& entry : kWrittenBack)
        if (std::regex_match(key, std::regex(entry.pattern)))
            return std::regex_match(value, std::regex(entry.value));
    return false;
}

class ResetWorldTest : public GameFixture {};

// After play and a reset the save is a fresh game's save, key by key, but for what is kept.
TEST_F(ResetWorldTest, TheResetSaveIsAFreshSave) {
    RunFrames(5);
    auto fresh = Snapshot();

    CurrencyMgr::Instance().SetGold(1e40);
    CurrencyMgr::Instance().SetDiamond(500);
    WorldInfo& world = *WorldMgr::Instance().GetCurInfo();
    for (const auto& strip : world.landInfo.InfoList()) {
        if (strip->State() != UnlockState::Unlock) strip->Unlock(false);
        while (strip->Level() < 10)
            strip->Upgrade();
    }
    for (const auto& flyway : world.runwayInfo.InfoList())
        if (flyway->State() != UnlockState::Unlock) flyway->Unlock(false);
    for (UpgradeLineInfo* line : UpgradeLineMgr::Instance().GetListByUsingType(UsingType::Worker))
        if (line->CheckCanUpgrade()) line->Upgrade();
    WorldMgr::Instance().GetWorldInfoFromID(2)->Unlock();
    RunFrames(30);

    Send::SendMsg(SendType::ResetWorld);
    RunFrames(5);
    auto reset = Snapshot();

    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0);
    EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 1);
    EXPECT_EQ(WorldMgr::Instance().WorldDic().size(), 3u);
    for (const auto& [key, value] : reset) {
        std::string text = Text(value);
        auto before = fresh.find(key);
        if (before == fresh.end()) {
            EXPECT_TRUE(WrittenBackFresh(key, text))
                << key << " = " << text << " is not in a fresh save";
            continue;
        }
        if (Text(before->second) == text) continue;
        EXPECT_NE(WhyKept(key), nullptr)
            << key << ": fresh " << Text(before->second) << ", after the reset " << text;
    }
}

}  // namespace
