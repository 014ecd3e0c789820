/*
 * Translates the current world's skills into display fields for the battle's skill buttons and
 * raises changedAction when those fields change. SkillPanel keeps one SkillItemView per skill and
 * rebinds them on opening; the items then follow their skill's events on their own. A click spends
 * a ready skill at once, or offers a rewarded ad for one that is recharging. The panel opens
 * hidden and appears with the SetBattle message.
 */
#include "battle/SkillPanel.h"

#include "battle/BattleMgr.h"
#include "battle/FightMgr.h"
#include "battle/SkillInfo.h"
#include "battle/SkillMgr.h"
#include "economy/ToolMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/TextFormat.h"
#include "rewards/ADMgr.h"
#include "ui/ListenMessages.h"
#include "ui/SettingsMgr.h"
#include "ui/SoundMgr.h"

void SkillItemView::SetData(SkillInfo* skill) {
    // Dropping the old subscriptions first keeps a rebound button from reacting to its former
    // skill. A null skill leaves the item unbound.
    Clear();
    info = skill;
    if (!info) return;
    info->refreshCDAction.Add(
        this, [this](float left, float fraction) { RefreshSkillCD(left, fraction); });
    info->readyAction.Add(this, [this] { Ready(); });
    info->useAction.Add(this, [this] { UseRefresh(); });
    info->enableAction.Add(this, [this] { EnableSkill(); });
    ShowState();
}

void SkillItemView::Clear() {
    if (!info) return;
    info->refreshCDAction.Remove(this);
    info->readyAction.Remove(this);
    info->useAction.Remove(this);
    info->enableAction.Remove(this);
    info = nullptr;
}

bool SkillItemView::CheckType(SkillType type) const {
    return info && info->refSkill.SkillType == type;
}

void SkillItemView::ShowState() {
    icon = engine::FormatComposite(info->refSkill.Icon,
                                   {std::to_string(WorldMgr::Instance().GetModelIndex())});
    const bool locked = info->State() == UnlockState::Lock;
    const bool ready = info->CanUse();
    readyMark = ready;
    lockGroup = locked;
    lockLevel = info->refSkill.UnlockLevel;
    // The time and the ad sign belong to a recharging skill only, not to a locked or a ready one.
    timeShown = adSign = !locked && !ready;
    background = !ready;
    // A recharging skill keeps its earlier fill here; RefreshSkillCD supplies the real fraction.
    if (locked)
        fill = 0;
    else if (ready)
        fill = 1;
    changedAction.Raise();
}

void SkillItemView::RefreshSkillCD(float secondsLeft, float fraction) {
    timeText = ToolMgr::GetTimeDesc(secondsLeft, true);
    fill = fraction;
    changedAction.Raise();
}

void SkillItemView::Ready() {
    fill = 1;
    background = false;
    timeShown = adSign = false;
    readyMark = true;
    changedAction.Raise();
}

void SkillItemView::UseRefresh() {
    background = true;
    timeShown = adSign = true;
    readyMark = false;
    // The button disappears after a use and comes back through EnableSkill, once the skill's
    // enable delay has passed.
    shown = false;
    changedAction.Raise();
}

void SkillItemView::EnableSkill() {
    shown = true;
    changedAction.Raise();
}

void SkillItemView::OnADClick() {
    if (!info || !FightMgr::Instance().CheckCanUseSkill()) return;
    // A locked skill does nothing on a click, not even offer an ad.
    if (info->State() != UnlockState::Unlock) return;
    if (info->CanUse()) {
        Success();
        return;
    }
    // The skill is remembered because the ad's callback may come much later, when info can point
    // elsewhere or be null.
    SkillInfo* skill = info;
    AdType type = skill->refSkill.SkillType == SkillType::Submarine ? AdType::AD_Skill_Submarine
                                                                    : AdType::AD_Skill_Bomb;
    ADMgr::Instance().CheckShowRewardAD(type, [this, skill] {
        // The button may have been bound to another skill meanwhile.
        if (info == skill) Success();
    });
}

// Reached by a ready skill's click and by an ad reward alike, so the state of the battle is judged
// at this moment and not when the ad was started.
void SkillItemView::Success() {
    if (!info) return;
    SoundMgr::Instance().PlaySound("click");
    SettingsMgr::Instance().Vibrate();
    FightMgr& fight = FightMgr::Instance();
    // A reward that arrives when the battle is decided or over recharges the skill instead.
    if (!fight.IsFightRunning() || fight.CheckFinish())
        info->ResetCD();
    else
        info->Use();
}

void SkillPanel::OnPreOpen() {
    InitList();
    shown = false;
    Place();
}

SkillPanel::~SkillPanel() {
    // The handler captures this and must not outlive the panel. The Exists test covers a panel
    // that is destroyed after the manager.
    if (SkillMgr::Exists()) SkillMgr::Instance().resetAction.Remove(this);
}

void SkillPanel::InitList() {
    worldIndex = WorldMgr::Instance().CurWorldID();
    SkillMgr& mgr = SkillMgr::Instance();
    // Removing before adding leaves a single subscription however often the panel opens.
    mgr.resetAction.Remove(this);
    mgr.resetAction.Add(this, [this] { Release(); });
    const SkillMgr::SkillList& skills = mgr.GetCurList();
    // Unbinding comes before the resize: a shorter list destroys surplus views, and their skills
    // would keep handlers pointing at them.
    for (auto& view : viewList)
        view->Clear();
    viewList.resize(skills.size());
    for (size_t k = 0; k < skills.size(); ++k) {
        if (!viewList[k]) viewList[k] = std::make_unique<SkillItemView>();
        viewList[k]->SetData(skills[k].get());
    }
    changedAction.Raise();
}

void SkillPanel::Release() {
    for (auto& view : viewList)
        view->Clear();
    // Runs from inside resetAction itself, which is allowed because Raise walks a copy of its
    // handlers.
    SkillMgr::Instance().resetAction.Remove(this);
    changedAction.Raise();
}

void SkillPanel::Place() {
    // Computed from defaultY rather than the current position, so repeated height changes do not
    // add up.
    anchoredY = defaultY + BattleMgr::Instance().BannerLift();
    changedAction.Raise();
}

void SkillPanel::InitMsg() {
    Listen(true);
}

void SkillPanel::ClearMsg() {
    Listen(false);
}

void SkillPanel::Listen(bool listen) {
    const std::pair<SendType, void (SkillPanel::*)(const Args&)> handlers[] = {
        {SendType::SetBattle, &SkillPanel::SetBattle},
        {SendType::ChangeBottomHeight, &SkillPanel::ChangeBottomHeight}};
    ListenMessages(this, listen, handlers);
}

void SkillPanel::SetBattle(const Args&) {
    shown = true;
    // Brings back items that a use had hidden, without waiting for their enable delay.
    for (auto& view : viewList)
        view->EnableSkill();
    changedAction.Raise();
}

void SkillPanel::ChangeBottomHeight(const Args&) {
    Place();
}
