/*
 * Measures how long the player was away and works out what that time pays. MarkRunning stores the
 * wall-clock moment together with a reading of the frame clock; on return, the wall time since
 * then minus the frames that ran is the time away. OnPause reports the full time to the game and
 * offers the capped time in the window. A clock jump moves the stored moment, so the difference
 * stays true.
 */
#include "rewards/OfflineMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "refdata/RefCEOSkill.h"
#include "rewards/BoostMgr.h"
#include "rewards/CEOMgr.h"
#include "rewards/StoredMoment.h"
#include "rewards/TimeMgr.h"
#include "shell/Send.h"
#include "ui/OfflineWindow.h"

void OfflineMgr::Init() {
    m_offlineDate = stored_moment::Read(OFFLINE_DATE, 0);
    // The stored moment comes from an earlier run, so only frames from here on are taken off the
    // time away.
    runningMark_ = engine::Time::UnscaledTimeSinceStart();
    hasInit = true;
    if (!registered_) Send::RegisterMsg(SendType::ClockShift, this, &OfflineMgr::ClockShift);
    registered_ = true;
}

void OfflineMgr::Clear() {
    if (registered_) Send::UnregisterMsg(SendType::ClockShift, this, &OfflineMgr::ClockShift);
    registered_ = false;
}

void OfflineMgr::SetOfflineDate(std::int64_t value) {
    m_offlineDate = value;
    stored_moment::Write(OFFLINE_DATE, value);
}

void OfflineMgr::MarkRunning() {
    // Moment and mark are renewed together, because CountOffTime subtracts the frames since the
    // one from the wall time since the other.
    SetOfflineDate(TimeMgr::Instance().GetTimeStamp(true));
    runningMark_ = engine::Time::UnscaledTimeSinceStart();
}

double OfflineMgr::RunningSinceDate() const {
    return std::max(0.0, engine::Time::UnscaledTimeSinceStart() - runningMark_);
}

void OfflineMgr::RefreshOfflineDate() {
    if (hasInit) MarkRunning();
}

void OfflineMgr::OnPause(bool pause) {
    if (!hasInit) return;
    // Comes first, so that a clock jump has already moved m_offlineDate when the time away is
    // counted.
    TimeMgr::Instance().ObserveClock();
    if (pause) {
        MarkRunning();
        return;
    }
    std::int64_t real = 0;
    std::int64_t counted = CountOffTime(real);
    engine::Log::Info("OffTime :" + std::to_string(counted));
    // Renewed only after counting, which needs the old moment; the same absence is then not
    // counted twice.
    MarkRunning();
    Send::SendMsg(SendType::MinusOfflineTime, Args::Of(real));
    if (counted >= showWindowTime) OfflineWindow::Instance().OpenWindow(counted);
}

std::int64_t OfflineMgr::CountOffTime(std::int64_t& trueOfflineTime) const {
    trueOfflineTime = 0;
    if (m_offlineDate != 0) {
        std::int64_t away = TimeMgr::Instance().GetTimeStamp(true) - m_offlineDate;
        // The frames that ran since then earned already.
        auto ran = static_cast<std::int64_t>(std::floor(RunningSinceDate()));
        trueOfflineTime = std::max<std::int64_t>(away - ran, 0);
    }
    float minutes = CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayTime);
    // An addition of 10 minutes gives 10 x 60 + 300 = 900 seconds. The limit of 1e9 below keeps
    // the conversion to an integer in range, and a cap that is not finite or not above 0 pays
    // nothing.
    float capSeconds = minutes * 60.0f + static_cast<float>(maxOffTime);
    auto cap = std::isfinite(capSeconds) && capSeconds > 0
                   ? static_cast<std::int64_t>(std::min(capSeconds, 1.0e9f))
                   : std::int64_t{0};
    return std::min(trueOfflineTime, cap);
}

void OfflineMgr::ClockShift(const Args& args) {
    // 0 means that no moment was stored, and it must stay 0.
    if (m_offlineDate != 0) SetOfflineDate(stored_moment::Add(m_offlineDate, args.Int64(0)));
}

float OfflineMgr::GetAwayProfitMul() const {
    return rewardMul * (1 + CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayProfit));
}

double OfflineMgr::GetBoostedIncome(std::int64_t seconds, double rate) const {
    // The list has to be in order of rising seconds. With factors 2 for 100 s and 3 for 250 s, 300
    // s at rate 10 pay 5 x 10 x 100, then 3 x 10 x 150, then 10 x 50 unboosted: 10000.
    auto list = BoostMgr::Instance().GetUseTimeDic();
    double total = 0;
    std::int64_t left = std::max<std::int64_t>(seconds, 0);
    // The kinds' seconds are each counted from the save: a stretch ends where the next kind
    // runs out, so a kind's time is not counted again in the stretches after the first.
    std::int64_t counted = 0;
    for (size_t first = 0; first < list.size(); ++first) {
        double factors = 0;
        for (size_t i = first; i < list.size(); ++i)
            factors += list[i].first;
        std::int64_t stretch = list[first].second - counted;
        if (left - stretch <= 0) return total + factors * rate * static_cast<double>(left);
        total += factors * rate * static_cast<double>(stretch);
        left -= stretch;
        counted = list[first].second;
    }
    return total + rate * static_cast<double>(left);
}
