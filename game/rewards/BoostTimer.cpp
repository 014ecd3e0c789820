/*
 * Decides whether a boost kind runs by comparing a saved end moment with the current time stamp.
 * Both moments are written to the save whenever they are set, and the constructor only reads them,
 * so CountTime has to be called once before InUse means anything. From then on Update repeats the
 * check while the kind runs, and AddTime or Shift can start it again.
 */
#include "rewards/BoostTimer.h"

#include "rewards/StoredMoment.h"
#include "rewards/TimeMgr.h"

BoostTimer::BoostTimer(BoostType kind, float factor, std::string icon)
    : type(kind), multiple(factor), iconStr(std::move(icon)) {
    m_totalTime = stored_moment::Read(TotalKey());
    m_lastTime = stored_moment::Read(LastKey());
}

std::string BoostTimer::TotalKey() const {
    return "BoostTotalTime_" + EnumName(type);
}

std::string BoostTimer::LastKey() const {
    return "BoostLastTime_" + EnumName(type);
}

void BoostTimer::SetTotalTime(std::int64_t value) {
    m_totalTime = value;
    stored_moment::Write(TotalKey(), value);
}

void BoostTimer::SetLastTime(std::int64_t value) {
    m_lastTime = value;
    stored_moment::Write(LastKey(), value);
}

void BoostTimer::AddTime(std::int64_t seconds) {
    std::int64_t now = TimeMgr::Instance().GetTimeStamp(true);
    // With an end of 1000, a now of 1200 and 300 seconds added, the new end is 1500; had the end
    // been 1400, it would be 1700.
    if (m_totalTime <= now) {
        SetTotalTime(now);
        // The save moment moves along, or GetChange would also count the gap before the restart:
        // with a last save at 900 it would give 600 instead of 300.
        SetLastTime(now);
    }
    SetTotalTime(stored_moment::Add(m_totalTime, seconds));
    offestTime = m_totalTime - now;
    inUse = m_totalTime > now;
    curTime = 0;
}

bool BoostTimer::CountTime() {
    std::int64_t now = TimeMgr::Instance().GetTimeStamp(true);
    bool running = now < m_totalTime;
    bool changed = running != inUse;
    inUse = running;
    offestTime = m_totalTime - now;
    return changed;
}

bool BoostTimer::Update(float dt) {
    // A stopped kind is not checked here, so a true result can only mean that it has just run out.
    if (!inUse) return false;
    curTime += dt;
    if (curTime < refreshTime) return false;
    curTime = 0;
    return CountTime();
}

std::int64_t BoostTimer::GetChange() const {
    if (m_lastTime == 0 || m_totalTime <= m_lastTime) return 0;
    return m_totalTime - m_lastTime;
}

bool BoostTimer::Shift(std::int64_t seconds) {
    // Zero stands for no moment and must stay zero; a shifted zero would look like a real one to
    // GetChange.
    if (m_totalTime != 0) SetTotalTime(stored_moment::Add(m_totalTime, seconds));
    if (m_lastTime != 0) SetLastTime(stored_moment::Add(m_lastTime, seconds));
    return CountTime();
}
