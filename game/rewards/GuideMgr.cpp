/*
 * Moves the two player guides from step to step and keeps their progress in the local save, which
 * is read again at each query instead of being cached. A NextGuide or NextBattleGuide message
 * raises the step number, saves it, clears the running flag at the last step and posts SetGuide
 * for the new step. Init first brings an interrupted guide back to a step it can resume from, and
 * only then starts to listen.
 */
#include "rewards/GuideMgr.h"

#include <string>
#include <utility>

#include "economy/UnlockState.h"
#include "engine/core/Log.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "ui/ListenMessages.h"

namespace {

// These names are the keys in players' saves. Under a changed key the defaults apply, and a
// finished guide would count as running again.
constexpr const char* kIsGuide = "IS_GUIDE";
constexpr const char* kGuideNum = "GUIDE_NUM";
constexpr const char* kIsBattleGuide = "IS_BATTLE_GUIDE";
constexpr const char* kBattleGuideNum = "BATTLE_GUIDE_NUM";
// The first landing strip of the first world: every game that was played has bought it.
constexpr const char* kFirstStripState = "LandStrip_1_0_UNLOCK_STATE";

// A save from a build without the guide: play has begun, but no guide key was ever written.
bool PlayedWithoutGuide() {
    // The keys themselves are tested because IsGuide returns true for a missing flag, which would
    // look the same as a guide in progress.
    return !LocalSave::HasKey(kIsGuide) && !LocalSave::HasKey(kGuideNum) &&
           LocalSave::GetString(kFirstStripState, "") == EnumName(UnlockState::Unlock);
}

}  // namespace

void GuideMgr::Init() {
    Provide();
    // Comes before the handlers are registered, so that StartBattle cannot announce a step that is
    // still to be repaired.
    Repair();
    InitMsg(true);
}

void GuideMgr::Clear() {
    InitMsg(false);
}

void GuideMgr::InitMsg(bool listen) {
    // A repeated call with the same value returns here, so handlers are neither added nor removed
    // twice.
    if (listen == listening_) return;
    listening_ = listen;
    using Handler = void (GuideMgr::*)(const Args&);
    static const std::pair<SendType, Handler> handlers[] = {
        {SendType::StartBattle, &GuideMgr::StartBattle},
        {SendType::NextGuide, &GuideMgr::NextGuide},
        {SendType::NextBattleGuide, &GuideMgr::NextBattleGuide},
        {SendType::RefreshGuide, &GuideMgr::RefreshGuide},
    };
    ListenMessages(this, listen, handlers);
}

void GuideMgr::Repair() {
    if (PlayedWithoutGuide()) {
        engine::Log::Info(
            "GuideMgr: the save was played before the guide existed: it counts as done");
        // Clearing the flag also makes the IsGuide check below skip the step repair.
        SetIsGuide(false);
        SetGuideNum(MAX_GUIDE);
    }
    if (IsGuide()) {
        int step = GuideNum();
        if (step < GuideStep::BuyStrip) {
            engine::Log::Warning("GuideMgr: guide step " + std::to_string(step) +
                                 " is out of range: the guide starts again");
            // The player did not finish the interrupted step, so the guide goes back to its first
            // step.
            SetGuideNum(GuideStep::BuyStrip);
        } else if (step == GuideStep::NewPlaneOK || step == GuideStep::BuyFlyway) {
            SetGuideNum(GuideStep::LookAtFlyway);
        } else if (step >= GuideStep::OpenWorkers && step <= GuideStep::HireWorker) {
            SetGuideNum(GuideStep::LookAtWorkers);
        } else if (step > GuideStep::HireWorker) {
            // An interruption past HireWorker ends the guide instead of resuming it.
            SetIsGuide(false);
            SetGuideNum(MAX_GUIDE);
        }
    }
    // A finished battle guide has its flag cleared and keeps its last step number.
    if (IsBattleGuide()) SetBattleGuideNum(0);
}

void GuideMgr::Finish() {
    if (!IsGuide()) return;
    // The NextGuide handler adds one to this step and saves the result, so the guide leaves
    // ZoomBack by the normal path. That handler is registered only between Init and Clear.
    SetGuideNum(GuideStep::ZoomBack);
    Send::SendMsg(SendType::NextGuide);
}

void GuideMgr::ResetAll() {
    SetIsGuide(false);
}

bool GuideMgr::IsGuide() const {
    return LocalSave::GetBool(kIsGuide, true);
}
void GuideMgr::SetIsGuide(bool value) {
    LocalSave::SetBool(kIsGuide, value);
}
int GuideMgr::GuideNum() const {
    return LocalSave::GetInt(kGuideNum, GuideStep::BuyStrip);
}
void GuideMgr::SetGuideNum(int value) {
    LocalSave::SetInt(kGuideNum, value);
}
bool GuideMgr::IsBattleGuide() const {
    return LocalSave::GetBool(kIsBattleGuide, true);
}
void GuideMgr::SetIsBattleGuide(bool value) {
    LocalSave::SetBool(kIsBattleGuide, value);
}
int GuideMgr::BattleGuideNum() const {
    return LocalSave::GetInt(kBattleGuideNum, 0);
}
void GuideMgr::SetBattleGuideNum(int value) {
    LocalSave::SetInt(kBattleGuideNum, value);
}

void GuideMgr::CheckGuide() {
    int step = GuideNum();
    // A step past MAX_GUIDE posts nothing, so a NextGuide too many raises the number without
    // starting a step.
    if (step >= GuideStep::BuyStrip && step <= MAX_GUIDE)
        Send::SendMsg(SendType::SetGuide, Args::Of(GuideType::NormalGuide));
}

void GuideMgr::CheckBattleGuide() {
    int step = BattleGuideNum();
    if (step >= 0 && step <= MAX_BATTLE_GUIDE)
        Send::SendMsg(SendType::SetGuide, Args::Of(GuideType::MapGuide));
}

void GuideMgr::StartBattle(const Args&) {
    // The flag is tested here because CheckGuide does not look at it; RefreshGuide announces the
    // step even after the guide has ended.
    if (IsGuide()) CheckGuide();
}

void GuideMgr::NextGuide(const Args&) {
    int step = GuideNum() + 1;
    SetGuideNum(step);
    // The flag falls before SetGuide goes out, so whoever answers the last step already reads
    // IsGuide as false.
    if (step >= MAX_GUIDE) SetIsGuide(false);
    CheckGuide();
}

void GuideMgr::NextBattleGuide(const Args&) {
    int step = BattleGuideNum() + 1;
    SetBattleGuideNum(step);
    // Going from step 2 to 3 clears the flag and still posts SetGuide for step 3; one more message
    // makes it 4, which CheckBattleGuide ignores.
    if (step >= MAX_BATTLE_GUIDE) SetIsBattleGuide(false);
    CheckBattleGuide();
}

void GuideMgr::RefreshGuide(const Args&) {
    CheckGuide();
}
