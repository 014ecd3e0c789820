/*
 * Turns a level-table row, a world and a round into one campaign level with its strength figures,
 * diamond price and repeating payout. The constructor derives the fixed numbers and loads saved
 * progress under keys built from world and level. After that the setters write what they change
 * straight to the save, while Update lets the pay timer run slightly ahead of it. ClearLevel fixes
 * the amount that Update later sends as AddTotalGain.
 */
#include "battle/PointInfo.h"

#include <cmath>

#include "battle/MapMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/WorldMgr.h"
#include "engine/services/Analytics.h"
#include "rewards/GuideMgr.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

// Row 3 in round 2 becomes level 3 + 25 * 2 = 53, with a pay period of 180 + 5 * 52 = 440 seconds.
// Rows 1 to 5 get colorRank 0, rows 6 to 10 get 1. gainDuration reads level, so level must stay
// declared before it in the class.
PointInfo::PointInfo(int world, int round, const RefMap& row, int curLevel)
    : worldIndex(world),
      refMap(row),
      level(row.Index + ROUND_LENGTH * round),
      roundNum(round),
      gainDuration(BASE_GAIN_DURATION + 5.0f * static_cast<float>(level - 1)),
      colorRank((row.Index - 1) / 5) {
    isClear_ = LocalSave::GetBool(Key("IS_CLEAR"), false);
    collectGain_ = LocalSave::GetDoubleInRange(Key("COLLECT_GAIN"), "0", 0, 1e300);
    isFirstPlay_ = LocalSave::GetBool(Key("IS_FIRST_PLAY"), true);
    // Campaign progress outranks the saved flag: a level at or below curLevel counts as won even
    // if the save says otherwise.
    if (level <= curLevel) SetIsClear(true);
    gainTimer_ = LocalSave::GetFloat(Key("GAIN_TIMER"), 0);
    // Written as a negation so that NaN fails the test too and becomes 0.
    if (!(gainTimer_ >= 0)) gainTimer_ = 0;
    savedGainTimer_ = gainTimer_;
    gain = WorldMgr::Instance().GetGainByRank(worldIndex, GetRank());
}

std::string PointInfo::Key(const char* tag) const {
    return "LevelPoint_" + std::to_string(worldIndex) + "_" + std::to_string(level) + "_" + tag;
}

// Level 1 has rank 13 and level 9 rank 21; from level 10, also 21, the rank rises by two a level.
int PointInfo::GetRank() const {
    return level < 10 ? level + 12 : 2 * level + 1;
}

// The division is on integers: levels 2 and 3 cost 2 diamonds, levels 4 and 5 cost 3.
double PointInfo::GetCost() const {
    if (level == 1 && GuideMgr::Instance().IsBattleGuide()) return 0;
    return level / 2 + 1;
}

bool PointInfo::CheckUnlock() const {
    if (level == 1 && GuideMgr::Instance().IsBattleGuide()) return true;
    return CurrencyMgr::Instance().Diamond() >= GetCost();
}

bool PointInfo::IsNextUnlock() const {
    return level == MapMgr::Instance().GetCurLevel() + 1;
}

double PointInfo::GetTotalHP() const {
    return 10 * gain;
}

// One unit's share of the level's strength. With 2 planes, 1 boat and no boss the weights sum to
// 5, so a plane gets 2 / 5 / 2 = 0.2 and the boat 3 / 5 = 0.6. The shares of the units add up to
// 1, which makes the single hit points add up to GetTotalHP.
double PointInfo::GetPercent(ModelType type) const {
    double weights = 0;
    if (refMap.PlaneCount > 0) weights += PLANE_DATA_PIECE;
    if (refMap.BoatCount > 0) weights += BOAT_DATA_PIECE;
    if (refMap.AircraftCount > 0) weights += BOSS_DATA_PIECE;
    double weight = 0;
    int count = 0;
    switch (type) {
        case ModelType::Plane:
            weight = PLANE_DATA_PIECE, count = refMap.PlaneCount;
            break;
        case ModelType::Boat:
            weight = BOAT_DATA_PIECE, count = refMap.BoatCount;
            break;
        case ModelType::Aircraft:
            weight = BOSS_DATA_PIECE, count = refMap.AircraftCount;
            break;
        default:
            return 0;
    }
    // A kind the level does not have has no share (and a level without enemies no weights).
    if (count <= 0 || weights <= 0) return 0;
    return weight / weights / count;
}

double PointInfo::GetSingleHP(ModelType type) const {
    return GetPercent(type) * 10 * gain;
}

double PointInfo::GetSingleAtk(ModelType type) const {
    return GetPercent(type) * gain * balanceMul;
}

void PointInfo::ClearLevel() {
    if (isClear_) return;
    SetIsClear(true);
    // The win and its income are stored before AddLevel goes out, so a handler of that message
    // finds both in place.
    SetCollectGain(COLLECT_SECONDS * WorldMgr::Instance().SecondIncome());
    Send::SendMsg(SendType::AddLevel);
}

void PointInfo::CheckFirst() {
    if (!isFirstPlay_) return;
    SetIsFirstPlay(false);
    engine::Analytics::Event("Battle_First_Play", {worldIndex, level});
}

void PointInfo::BattleFailEvent() const {
    engine::Analytics::Event("Battle_Fail", {worldIndex, level});
}

void PointInfo::Reset() {
    SetGainTimer(0);
    SetIsClear(false);
    SetCollectGain(0);
    SetIsFirstPlay(true);
}

void PointInfo::Update(float dt) {
    gainTimer_ += dt;
    // A long step (a stalled frame, a headless run's jump) pays every period it spans.
    while (gainTimer_ >= gainDuration) {
        // The remainder is carried over: at 370 seconds with a 180 second period, two payments go
        // out and 10 seconds stay on the timer.
        SetGainTimer(gainTimer_ - gainDuration);
        Send::SendMsg(SendType::AddTotalGain, Args::Of(collectGain_));
        checkShowAction.Raise();
    }
    // Every frame would write a key per won level; a second is all a crash may cost.
    if (std::floor(gainTimer_) != std::floor(savedGainTimer_)) SetGainTimer(gainTimer_);
    refreshTimeAction.Raise(gainDuration - gainTimer_, gainTimer_ / gainDuration);
}

void PointInfo::SaveGame() {
    if (gainTimer_ != savedGainTimer_) SetGainTimer(gainTimer_);
}

void PointInfo::SetGainTimer(float value) {
    gainTimer_ = savedGainTimer_ = value;
    LocalSave::SetFloat(Key("GAIN_TIMER"), value);
}

void PointInfo::SetIsClear(bool value) {
    isClear_ = value;
    LocalSave::SetBool(Key("IS_CLEAR"), value);
}

void PointInfo::SetCollectGain(double value) {
    collectGain_ = value;
    LocalSave::SetDouble(Key("COLLECT_GAIN"), value);
}

void PointInfo::SetIsFirstPlay(bool value) {
    isFirstPlay_ = value;
    LocalSave::SetBool(Key("IS_FIRST_PLAY"), value);
}
