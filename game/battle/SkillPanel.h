#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/ModelEvent.h"
#include "shell/Args.h"
#include "shell/SendEnums.h"

class SkillInfo;

// One skill button of the level window during a battle, as state: the window draws what the
// fields say and redraws on `changedAction`.
class SkillItemView {
  public:
    SkillItemView() = default;
    ~SkillItemView() { Clear(); }
    SkillItemView(const SkillItemView&) = delete;
    SkillItemView& operator=(const SkillItemView&) = delete;

    SkillInfo* info = nullptr;
    // The whole button is shown.
    bool shown = true;
    std::string icon;
    bool readyMark = false;
    // The lock group and its text "Unlock in Stage {0}" (formatted with lockLevel).
    bool lockGroup = false;
    int lockLevel = 0;
    // The cooldown time ("mm:ss") and the advertisement sign.
    bool timeShown = false;
    std::string timeText;
    bool adSign = false;
    bool background = false;
    float fill = 0;
    ModelEvent<> changedAction;

    void SetData(SkillInfo* skill);
    void Clear();
    bool CheckType(SkillType type) const;
    // A tap on the button: a ready skill is used, one in cooldown is offered for an
    // advertisement.
    void OnADClick();
    // The skill is paid for (ready, or by an advertisement): used while the battle runs,
    // otherwise only recharged.
    void Success();

    void RefreshSkillCD(float secondsLeft, float fraction);
    void Ready();
    void UseRefresh();
    void EnableSkill();

  private:
    void ShowState();
};

// The skill buttons of the level window, one per skill-table row, bound to the current world's
// skills. The panel rises by the banner's height while a banner shows.
class SkillPanel {
  public:
    SkillPanel() = default;
    ~SkillPanel();
    SkillPanel(const SkillPanel&) = delete;
    SkillPanel& operator=(const SkillPanel&) = delete;

    // The panel's authored height, set by the window that holds it.
    float defaultY = 0;
    float anchoredY = 0;
    bool shown = false;
    int worldIndex = 0;
    std::vector<std::unique_ptr<SkillItemView>> viewList;
    ModelEvent<> changedAction;

    // The level window opens: the buttons are bound, the panel hidden and placed.
    void OnPreOpen();
    void InitMsg();
    void ClearMsg();

  private:
    void InitList();
    // The buttons let go of their skills, before the world reset destroys them.
    void Release();
    void Place();
    void Listen(bool listen);
    void SetBattle(const Args& args);
    void ChangeBottomHeight(const Args& args);
};
