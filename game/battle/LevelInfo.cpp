/*
 * Loads one world's progress from the local save and keeps the two in step: the three setters
 * write each change through at once, so the other methods change the values through them. Winning
 * a level raises the count and, near the end of a round, appends the next round and tells the
 * bound view. Update pays diamonds into a pot by time, and CollectTotalGain empties both pots into
 * the player's currencies.
 */
#include "battle/LevelInfo.h"

#include <algorithm>
#include <limits>

#include "battle/MapRows.h"
#include "economy/CurrencyMgr.h"
#include "engine/core/Log.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

LevelInfo::LevelInfo(int world) : worldIndex(world) {
    curLevel_ = LocalSave::GetIntInRange(Key("CUR_LEVEL"), 0, 0, MAX_CUR_LEVEL);
    totalMoney_ =
        LocalSave::GetDoubleInRange(Key("TOTAL_MONEY"), "0", 0, std::numeric_limits<double>::max());
    totalDiamond_ = LocalSave::GetDoubleInRange(Key("TOTAL_DIAMOND"), "0", 0,
                                                std::numeric_limits<double>::max());
    // Gives the same list that AddLevel would have grown: at 19 levels won (19 + 5) / 25 = 0, so
    // one round; at 20 it is 1, so rounds 0 and 1.
    int rounds = (curLevel_ + ROUND_AHEAD) / PointInfo::ROUND_LENGTH;
    for (int round = 0; round <= rounds; ++round)
        AppendRound(round);
}

std::string LevelInfo::Key(const char* tag) const {
    return "Map_Level_" + std::to_string(worldIndex) + "_" + tag;
}

void LevelInfo::AppendRound(int round) {
    for (const RefMap* row : MapRows())
        InfoList.push_back(std::make_unique<PointInfo>(worldIndex, round, *row, curLevel_));
}

PointInfo* LevelInfo::GetNextBattleInfo() const {
    if (curLevel_ < 0 || curLevel_ >= static_cast<int>(InfoList.size())) return nullptr;
    return InfoList[curLevel_].get();
}

void LevelInfo::AddLevel() {
    SetCurLevel(curLevel_ + 1);
    int round = curLevel_ / PointInfo::ROUND_LENGTH;
    // The count rises by one per call, so this equality is met once a round: at 20, 45, 70. A test
    // with >= would append again on the wins that follow.
    if (curLevel_ == PointInfo::ROUND_LENGTH * round + PointInfo::ROUND_LENGTH - ROUND_AHEAD) {
        AppendRound(round + 1);
        createNewPointAction.Raise();
    }
    Send::SendMsg(SendType::CheckSkillUnlock);
}

void LevelInfo::AddTotalGain(double amount) {
    SetTotalMoney(totalMoney_ + amount);
    Send::SendMsg(SendType::RefreshTotalGain, Args::Of(totalMoney_));
}

void LevelInfo::CollectTotalGain() {
    if (totalMoney_ > 0) CurrencyMgr::Instance().AddCoin(totalMoney_);
    CurrencyMgr& currency = CurrencyMgr::Instance();
    if (totalDiamond_ > 0) currency.AddDiamond(totalDiamond_, DiamondSource::Campaign);
    SetTotalMoney(0);
    SetTotalDiamond(0);
    Send::SendMsg(SendType::RefreshTotalGain, Args::Of(0.0));
    Send::SendMsg(SendType::RefreshTotalDiamond, Args::Of(0.0));
}

// The zeros also reach the save, so the count and the pots of a LevelInfo built later start at 0.
void LevelInfo::Reset() {
    SetTotalMoney(0);
    SetTotalDiamond(0);
    SetCurLevel(0);
    for (auto& point : InfoList)
        point->Reset();
}

void LevelInfo::Update(float dt) {
    for (auto& point : InfoList)
        if (point->IsClear()) point->Update(dt);
    if (curLevel_ < 1) return;
    diamondTimer += dt;
    // A long frame is paid for each full period in it: with 250 on the timer two diamonds are
    // added and 10 stays for the next frame.
    while (diamondTimer >= diamondDuration) {
        diamondTimer -= diamondDuration;
        SetTotalDiamond(totalDiamond_ + 1);
        Send::SendMsg(SendType::RefreshTotalDiamond, Args::Of(totalDiamond_));
    }
}

void LevelInfo::SaveGame() {
    for (auto& point : InfoList)
        point->SaveGame();
}

void LevelInfo::SetCurLevel(int value) {
    curLevel_ = value;
    LocalSave::SetInt(Key("CUR_LEVEL"), value);
}

void LevelInfo::SetTotalMoney(double value) {
    totalMoney_ = value;
    LocalSave::SetDouble(Key("TOTAL_MONEY"), value);
}

void LevelInfo::SetTotalDiamond(double value) {
    totalDiamond_ = value;
    LocalSave::SetDouble(Key("TOTAL_DIAMOND"), value);
}
