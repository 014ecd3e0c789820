#pragma once
#include <memory>
#include <vector>

#include "rewards/TipInfo.h"

// A group of tips with its own timers; at most maxShowCount of its tips are out (on a button or
// in a window) at once.
class TipGroup {
  public:
    static constexpr int maxShowCount = 2;

    virtual ~TipGroup() = default;

    // Builds the tips, then registers the group's messages.
    virtual void Init();
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    virtual void InitDic() = 0;
    virtual void m_Update(float dt);
    virtual void RandomTip() = 0;
    virtual void ChangeShowCount(int count);

    const std::vector<std::unique_ptr<TipInfo>>& InfoList() const { return infoList; }
    int CurShowCount() const { return curShowCount; }

  protected:
    std::vector<std::unique_ptr<TipInfo>> infoList;
    int curShowCount = 0;
};

// The gifts: a cash gift first 130 s after the start, then a chance every 120 s; a treasure chest
// every 180 s, sooner with the GoldProduct research. Both timers run only while fewer than two
// gifts are out.
class TipGift : public TipGroup {
  public:
    static constexpr float baseGiftTime = 120;
    static constexpr float baseGoldTime = 180;
    // However much the research shortens it, a chest takes at least this long.
    static constexpr float MIN_GOLD_TIME = 10;

    void Init() override;
    void InitDic() override;
    void m_Update(float dt) override;
    void RandomTip() override;
    void RandomGold();
    void ChangeShowCount(int count) override;

    float curTime = 0, giftTime = baseGiftTime;
    float curGoldTime = 0, goldTime = baseGoldTime;
    bool firstGift = true;

  private:
    TipGiftInfo* FirstOfType(TipGiftType type) const;
};

// The hints: every 120 s one of the hints that are out of their cool-down, have something to
// point at and have uses left is offered.
class TipGuide : public TipGroup {
  public:
    static constexpr float randomTime = 120;

    void InitDic() override;
    void m_Update(float dt) override;
    void RandomTip() override;

    float curRandomTime = 0;
};
