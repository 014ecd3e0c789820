/*
 * Ties the saved pack stocks and the per-kind timers to one multiplier. Packs enter through
 * AddBoost; BoostInfo::Use calls back into AddTime, which extends the timer of that kind and
 * recomputes the total. After that the total follows the timers: Update, AddTime and ClockShift
 * call SetTotalMul, which posts a message when the value differs. Init must run first, since it
 * builds both lists and registers the handlers that Clear removes.
 */
#include "rewards/BoostMgr.h"

#include <algorithm>

#include "economy/WorldMgr.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "rewards/TimeMgr.h"
#include "shell/Send.h"

namespace {

// Each kind listed here gets one timer, in this order. AddTime drops the seconds of a kind that
// has no timer.
constexpr BoostType kKinds[] = {
    BoostType::Boost_x2,   BoostType::Boost_x4,   BoostType::Boost_x5,
    BoostType::Boost_x10,  BoostType::Boost_x20,  BoostType::Boost_x50,
    BoostType::Boost_x100, BoostType::Boost_x500, BoostType::Boost_x1000};

}  // namespace

void BoostMgr::Init() {
    infoList.clear();
    timerList.clear();
    for (const auto& [index, row] : RefBoost::cacheMap)
        infoList.push_back(std::make_unique<BoostInfo>(row));
    for (BoostType kind : kKinds) {
        // The first table row of the kind supplies factor and icon; a kind without a row keeps
        // factor 1 and an empty icon.
        float multiple = 1;
        std::string icon;
        for (const auto& [index, row] : RefBoost::cacheMap)
            if (row.BoostType == kind) {
                multiple = row.Multiple;
                icon = row.IconStr;
                break;
            }
        timerList.push_back(std::make_unique<BoostTimer>(kind, multiple, icon));
        // A new timer starts as not in use. Without this check a boost whose saved end still lies
        // ahead would be left out of the total below, and Update would skip it.
        timerList.back()->CountTime();
    }
    isShowFly = false;
    curShowFlyTime = 0;
    SetTotalMul();
    InitMsg();
    Provide();
}

void BoostMgr::Clear() {
    ClearMsg();
}

void BoostMgr::InitMsg() {
    Send::RegisterMsg(SendType::SaveGame, this, &BoostMgr::SaveGame);
    Send::RegisterMsg(SendType::HideFlyReward, this, &BoostMgr::HideFlyReward);
    Send::RegisterMsg(SendType::ClockShift, this, &BoostMgr::ClockShift);
    registered_ = true;
}

void BoostMgr::ClearMsg() {
    // Makes a Clear before Init, or a second Clear, do nothing.
    if (!registered_) return;
    Send::UnregisterMsg(SendType::SaveGame, this, &BoostMgr::SaveGame);
    Send::UnregisterMsg(SendType::HideFlyReward, this, &BoostMgr::HideFlyReward);
    Send::UnregisterMsg(SendType::ClockShift, this, &BoostMgr::ClockShift);
    registered_ = false;
}

void BoostMgr::Update() {
    Update(engine::Time::DeltaTime());
}

void BoostMgr::Update(float dt) {
    bool changed = false;
    for (auto& timer : timerList)
        changed = timer->Update(dt) || changed;
    if (changed) SetTotalMul();
    UpdateFlyTime(dt);
}

void BoostMgr::UpdateFlyTime(float dt) {
    // While a reward is out or there is no income the wait stands still; the seconds already
    // counted are kept.
    if (isShowFly || !(WorldMgr::Instance().SecondIncome() > 0)) return;
    curShowFlyTime += dt;
    if (curShowFlyTime < MAX_SHOW_FLY_TIME) return;
    curShowFlyTime = 0;
    isShowFly = true;
    Send::SendMsg(SendType::ShowFlyReward);
}

void BoostMgr::AddBoost(int index, bool use, bool showTip) {
    BoostInfo* info = GetInfo(index);
    if (!info) {
        engine::Log::Error("AddBoost: no boost row " + std::to_string(index) + " among " +
                           std::to_string(infoList.size()) + " rows");
        return;
    }
    info->Add(showTip);
    // Even a pack used at once passes through the stock, because Use refuses a count above what is
    // owned.
    if (use) info->Use(1);
}

BoostInfo* BoostMgr::GetInfo(int index) {
    for (auto& info : infoList)
        if (info->index == index) return info.get();
    return nullptr;
}

BoostTimer* BoostMgr::GetTimer(BoostType type) {
    for (auto& timer : timerList)
        if (timer->type == type) return timer.get();
    return nullptr;
}

void BoostMgr::AddTime(BoostType type, std::int64_t seconds) {
    BoostTimer* timer = GetTimer(type);
    if (!timer) return;
    timer->AddTime(seconds);
    SetTotalMul();
}

void BoostMgr::SetTotalMul() {
    float sum = 0;
    for (const auto& timer : timerList)
        if (timer->InUse()) sum += timer->multiple;
    float total = sum == 0 ? 1 : sum;
    // With x2 running the total is 2; when x5 joins it becomes 7 and the message goes out. Adding
    // time to a kind that already runs leaves 7, and listeners hear nothing.
    if (total == TotalMul) return;
    TotalMul = total;
    Send::SendMsg(SendType::TotalBoostMulChange);
}

std::string BoostMgr::GetBoostMulDes() const {
    if (!(TotalMul > 1)) return "";
    return "x" + engine::culture::FormatFloat(TotalMul);
}

std::vector<std::pair<float, std::int64_t>> BoostMgr::GetUseTimeDic() const {
    std::vector<std::pair<float, std::int64_t>> list;
    for (const auto& timer : timerList) {
        // Measured from the last save, not from now, so the figures stand still between saves
        // unless time is added.
        std::int64_t left = timer->GetChange();
        if (left <= 0) continue;
        // The factor acts as the key of the list: of two kinds with the same factor the first
        // timer stays and the second is logged and left out.
        bool listed = std::any_of(list.begin(), list.end(), [&](const auto& entry) {
            return entry.first == timer->multiple;
        });
        if (listed) {
            engine::Log::Error("GetUseTimeDic: a second boost kind of factor " +
                               engine::culture::FormatFloat(timer->multiple));
            continue;
        }
        list.emplace_back(timer->multiple, left);
    }
    // Kinds with equal time left keep the order of the timer list.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    return list;
}

void BoostMgr::SaveGame(const Args&) {
    // One reading serves all timers, so their remaining times at this save can be compared with
    // each other.
    std::int64_t now = TimeMgr::Instance().GetTimeStamp(true);
    for (auto& timer : timerList)
        timer->SetLastTime(now);
}

void BoostMgr::HideFlyReward(const Args&) {
    // The wait was set back to 0 when the reward was offered, so a full MAX_SHOW_FLY_TIME of play
    // with income follows from here.
    isShowFly = false;
}

void BoostMgr::ClockShift(const Args& args) {
    bool changed = false;
    for (auto& timer : timerList)
        changed = timer->Shift(args.Int64(0)) || changed;
    if (changed) SetTotalMul();
}
