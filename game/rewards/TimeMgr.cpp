/*
 * Watches the device's clock, counts play time, flushes the save at intervals and detects a new
 * day. Each Update first compares the wall clock with a steady clock; a jump is posted as
 * ClockShift, on which stored times are moved by the same amount. The timers for the countdown
 * text and the play minutes run only while the world has income. The day check hangs on the
 * countdown: asking for its text is what starts a new day. Init has to run first, since it loads
 * the day reference and registers the handlers.
 */
#include "rewards/TimeMgr.h"

#include <algorithm>
#include <cstdlib>

#include "economy/WorldMgr.h"
#include "engine/core/CalendarText.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/storage/LogQuote.h"
#include "rewards/ADMgr.h"
#include "rewards/OfflineMgr.h"
#include "rewards/StoredMoment.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"

namespace {

using engine::calendar::kLastMoment;
using engine::calendar::kSecondsPerDay;

std::int64_t WallMilliseconds() {
    // A clock set before the epoch reads as 0, so later sums never meet a negative time.
    return std::clamp<std::int64_t>(engine::WallClock::Current().NowUnixMilliseconds(), 0,
                                    kLastMoment * 1000);
}

std::int64_t LocalOffset(std::int64_t unixSeconds) {
    // No zone is more than a day from UTC.
    return std::clamp<std::int64_t>(engine::WallClock::Current().LocalOffsetSeconds(unixSeconds),
                                    -kSecondsPerDay, kSecondsPerDay);
}

// Whole milliseconds to whole seconds, rounded to the nearest.
std::int64_t RoundToSeconds(std::int64_t milliseconds) {
    // Integer division cuts towards zero, so negative spans are rounded by their size: 1500 gives
    // 2 and -1500 gives -2.
    return milliseconds >= 0 ? (milliseconds + 500) / 1000 : -((-milliseconds + 500) / 1000);
}

std::string TwoDigits(std::int64_t value) {
    return engine::culture::FormatPadded(value, 2);
}

}  // namespace

void TimeMgr::Init() {
    m_isNewPlayer = LocalSave::GetBool(IS_NEW_PLAYER, true);
    m_countMinute = LocalSave::GetIntInRange(COUNT_MINUTE, 0, 0, 2000000000);
    std::int64_t today = engine::calendar::StartOfDay(LocalNow());
    m_lastDateTime = LocalSave::HasKey(LAST_DATE_TIME) ? LoadLastDateTime() : today;
    if (m_isNewPlayer) {
        // The first day is never a day change.
        SetLastDateTime(today);
        // Cleared in the save as well, so the next start keeps the stored day reference.
        SetIsNewPlayer(false);
    }
    autoSaveTimer = 0;
    countTime = 0;
    // Starts full, so the first Update with income posts the countdown without waiting a second.
    secondTime = 1;
    dayInterval = 0;
    // Makes the next ObserveClock compare with the wall time saved by the last run.
    hasReading_ = false;
    InitMsg();
}

void TimeMgr::Clear() {
    ClearMsg();
}

void TimeMgr::InitMsg() {
    Send::RegisterMsg(SendType::SaveGame, this, &TimeMgr::SaveGame);
    Send::RegisterMsg(SendType::ClockShift, this, &TimeMgr::ClockShift);
    registered_ = true;
}

void TimeMgr::ClearMsg() {
    if (!registered_) return;
    Send::UnregisterMsg(SendType::SaveGame, this, &TimeMgr::SaveGame);
    Send::UnregisterMsg(SendType::ClockShift, this, &TimeMgr::ClockShift);
    registered_ = false;
}

std::int64_t TimeMgr::LoadLastDateTime() const {
    std::int64_t today = engine::calendar::StartOfDay(LocalNow());
    std::string text = LocalSave::GetString(LAST_DATE_TIME, "");
    // The reference is saved as date text; text that cannot be parsed is replaced by today in the
    // save, which starts no new day.
    std::int64_t moment = 0;
    if (engine::calendar::TryParseGeneral(text, moment)) return moment;
    engine::Log::Error("Save key " + std::string(LAST_DATE_TIME) +
                       " holds no date: " + engine::LogQuote(text) + "; today is kept");
    LocalSave::SetString(LAST_DATE_TIME, engine::calendar::FormatGeneral(today));
    return today;
}

void TimeMgr::Update() {
    Update(engine::Time::DeltaTime());
}

void TimeMgr::Update(float dt) {
    // Before anything that stores a time, so that no new time is written ahead of a pending shift.
    ObserveClock();
    autoSaveTimer += dt;
    if (autoSaveTimer >= autoSaveDuration) {
        autoSaveTimer = 0;
        // A killed game counts its time away from here, not from the last focus change.
        OfflineMgr::Instance().RefreshOfflineDate();
        // Both times go into the store before SaveData, so the flush includes them.
        SaveWallTime();
        LocalSave::SaveData();
    }
    // Without income neither the countdown nor the play minutes move on; the flush above still
    // runs.
    if (!(WorldMgr::Instance().SecondIncome() > 0)) return;
    secondTime += dt;
    if (secondTime >= 1) {
        secondTime = 0;
        Send::SendMsg(SendType::RefreshRewardPlusTime, Args::Of(GetNexDayIntervalDes()));
    }
    countTime += dt;
    if (countTime >= 60) {
        // Restarts from 0 and drops the rest: one frame of 130 seconds counts as one minute.
        countTime = 0;
        SetCountMinute(m_countMinute + 1);
        Send::SendMsg(SendType::MissionValueAdd, Args::Of(MissionType::PlayTime, 1.0, 0));
    }
}

std::int64_t TimeMgr::GetTimeStamp(bool seconds) const {
    std::int64_t milliseconds = WallMilliseconds();
    return seconds ? RoundToSeconds(milliseconds) : milliseconds;
}

std::int64_t TimeMgr::LocalNow() const {
    std::int64_t now = GetTimeStamp(true);
    // Local time is kept as if it were Unix time, so that whole days divide at local midnight. It
    // must not be mixed with GetTimeStamp values.
    return std::clamp<std::int64_t>(now + LocalOffset(now), 0, kLastMoment);
}

void TimeMgr::ObserveClock() {
    const engine::WallClock& clock = engine::WallClock::Current();
    std::int64_t wall = WallMilliseconds();
    std::int64_t elapsed = clock.ElapsedMilliseconds();
    std::int64_t offset = LocalOffset(wall / 1000);
    std::int64_t shiftMs = 0;
    if (hasReading_) {
        // A wall step of 3605 s against 5 s elapsed is a jump of 3600 s.
        std::int64_t wallStep = wall - lastWallMs_;
        // Where the real-time clock counts sleep, any difference from it is a jump; elsewhere
        // only a clock gone back is known to be one.
        shiftMs = clock.ElapsedCountsSleep() ? wallStep - (elapsed - lastElapsedMs_)
                                             : std::min<std::int64_t>(wallStep, 0);
    } else {
        // The first reading of a run: back from the last wall time seen is a jump.
        std::int64_t lastSeen = stored_moment::Read(LAST_WALL_TIME, 0);
        // Only a step back counts here: a wall time ahead of the last one seen may just be the
        // time the game was closed.
        if (lastSeen > 0) shiftMs = std::min<std::int64_t>(wall - lastSeen * 1000, 0);
    }
    // A zone further west makes the local clock go back: the day reference goes with it.
    std::int64_t offsetBack = hasReading_ ? std::min<std::int64_t>(offset - lastOffset_, 0) : 0;
    std::int64_t shift = RoundToSeconds(shiftMs);
    // Small differences are dropped, and as the readings below are renewed anyway, slow drift does
    // not add up to a jump.
    if (std::abs(shift) < CLOCK_JUMP_SECONDS) shift = 0;
    bool first = !hasReading_;
    // The readings are renewed before the message goes out, so a handler that calls ObserveClock
    // does not find the same jump again.
    hasReading_ = true;
    lastWallMs_ = wall;
    lastElapsedMs_ = elapsed;
    lastOffset_ = offset;
    if (shift != 0) {
        engine::Log::Warning("The device's clock jumped " + std::to_string(shift) +
                             " s: stored times are moved with it");
        Send::SendMsg(SendType::ClockShift, Args::Of(shift));
    }
    // Going from an offset of 7200 to 3600 moves the reference back by 3600. This comes on top of
    // a shift that ClockShift has just applied.
    if (offsetBack != 0) SetLastDateTime(stored_moment::Add(m_lastDateTime, offsetBack));
    // After a jump the new wall time is saved at once, or the next start would take the same step
    // back for another jump.
    if (first || shift != 0) SaveWallTime();
}

void TimeMgr::ClockShift(const Args& args) {
    SetLastDateTime(stored_moment::Add(m_lastDateTime, args.Int64(0)));
}

void TimeMgr::SaveGame(const Args&) {
    SaveWallTime();
}

void TimeMgr::SaveWallTime() {
    // Kept in UTC seconds; the first ObserveClock of the next run compares with it.
    stored_moment::Write(LAST_WALL_TIME, GetTimeStamp(true));
}

bool TimeMgr::CheckDayInterval() {
    std::int64_t now = LocalNow();
    // A reference ahead of now (a clock set back before this run, a zone further west) would
    // hold the day change back: today is taken as the reference instead, without a new day.
    if (m_lastDateTime > now) SetLastDateTime(engine::calendar::StartOfDay(now));
    // From a reference of Monday 00:00, Tuesday 09:00 is 33 hours and gives 1 day.
    std::int64_t days = (now - m_lastDateTime) / kSecondsPerDay;
    dayInterval = static_cast<int>(days);
    if (days < 1) return false;
    // The reference becomes midnight, not now, so the next change comes at midnight again. Several
    // days away still make one new day.
    SetLastDateTime(engine::calendar::StartOfDay(now));
    // Back to 0, so the next call for the text shows a countdown again.
    dayInterval = 0;
    ADMgr::Instance().ResetRewardPlusCount();
    return true;
}

std::string TimeMgr::GetNexDayIntervalDes() {
    // CheckDayInterval may start the new day right here, with its reset of the reward count; the
    // zeros are shown for that call.
    if (dayInterval >= 1 || CheckDayInterval()) return "00:00:00";
    std::int64_t left =
        std::clamp<std::int64_t>(m_lastDateTime + kSecondsPerDay - LocalNow(), 0, kSecondsPerDay);
    // 3725 seconds left read "01:02:05".
    return TwoDigits(left / 3600) + ":" + TwoDigits(left / 60 % 60) + ":" + TwoDigits(left % 60);
}

void TimeMgr::SetCountMinute(int value) {
    m_countMinute = value;
    LocalSave::SetInt(COUNT_MINUTE, value);
}

void TimeMgr::SetIsNewPlayer(bool value) {
    m_isNewPlayer = value;
    LocalSave::SetBool(IS_NEW_PLAYER, value);
}

void TimeMgr::SetLastDateTime(std::int64_t localMoment) {
    // Takes a local moment, as LocalNow gives it, and saves each change at once.
    m_lastDateTime = std::clamp<std::int64_t>(localMoment, 0, kLastMoment);
    LocalSave::SetString(LAST_DATE_TIME, engine::calendar::FormatGeneral(m_lastDateTime));
}
