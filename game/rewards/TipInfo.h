#pragma once
#include <string>

#include "engine/core/EnumNames.h"
#include "refdata/RefTipGift.h"
#include "refdata/RefTipGuide.h"

enum class TipType { Guide = 0, News = 1, Gift = 2 };

ENUM_NAMES(TipType, {TipType::Guide, "Guide"}, {TipType::News, "News"}, {TipType::Gift, "Gift"});

class TipGroup;

// One tip of a group: whether it may be offered now, and how many more times it may be shown
// over the save's life ("Tip_<type>_<index>_CAN_USE_TIMES", 2 at first).
class TipInfo {
  public:
    static constexpr int DEFAULT_CAN_USE_TIMES = 2;

    TipInfo(TipType type, int index, TipGroup* group);
    virtual ~TipInfo() = default;

    // Offered on a button: the group counts one more shown and posts ShowTip.
    virtual void Use();
    // Given back when its window closes: the group counts one fewer shown.
    virtual void Recycle();
    virtual void m_Update(float dt);
    // The sprite of the tip's button (`isBtnIcon`) or of its window, in the "UI" atlas.
    virtual std::string GetIconStr(bool isBtnIcon, int factoryID) const = 0;

    int CanUseTimes() const { return m_canUseTines; }
    void SetCanUseTimes(int times);
    std::string Key() const;
    TipGroup* Group() const { return group_; }

    TipType tipType;
    bool canUse = true;
    int tipIndex;

  protected:
    int m_canUseTines = DEFAULT_CAN_USE_TIMES;
    TipGroup* group_;
};

// A gift: cash (a tenth of 10 to 29 seconds of income, ten times that for an advertisement) or a
// treasure chest (10 to 29 seconds of income). Gifts never run out.
class TipGiftInfo : public TipInfo {
  public:
    TipGiftInfo(const RefTipGift& ref, TipGroup* group);

    std::string GetIconStr(bool isBtnIcon, int factoryID) const override;
    // The gift's worth at the current income.
    double GetRewardCount() const;

    TipGiftType tipGift;
    RefTipGift refTipGift;
};

// A hint pointing to a feature: offered at most twice, each time after its cool-down.
class TipGuideInfo : public TipInfo {
  public:
    TipGuideInfo(const RefTipGuide& ref, TipGroup* group);

    // Not available any more; one use fewer; then offered.
    void Use() override;
    // Available again once its cool-down, restarted from the row's Time, has run.
    void Recycle() override;
    void m_Update(float dt) override;
    std::string GetIconStr(bool isBtnIcon, int factoryID) const override;
    // Whether its feature has something to offer now.
    bool CheckFeature() const;

    TipGuideType tipGuide;
    RefTipGuide refTipGuide;
    float curTime = 0;

  private:
    void StartCoolDown();
};
