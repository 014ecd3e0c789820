#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "economy/LineInfo.h"

// The lines of one kind in one world (strips, flyways or ships), bought one after the other:
// built at once, stepped while unlocked, and answering per index (nothing for a bad index).
template <typename Line>
class LineGroup {
  public:
    LineGroup(int world, int tableKey, int count) : worldIndex(world), refIndex(tableKey) {
        for (int i = 0; i < count; ++i)
            infoList.push_back(std::make_unique<Line>(world, i, count, tableKey));
    }
    LineGroup(const LineGroup&) = delete;
    LineGroup& operator=(const LineGroup&) = delete;

    // nullptr for an index outside the group.
    Line* GetLineInfo(int i) const {
        return i >= 0 && i < static_cast<int>(infoList.size()) ? infoList[i].get() : nullptr;
    }
    const std::vector<std::unique_ptr<Line>>& InfoList() const { return infoList; }

    void Update(float dt) {
        for (const auto& line : infoList)
            if (line->IsUnlocked()) line->Update(dt);
    }
    int GetUnlockCount() const {
        int count = 0;
        for (const auto& line : infoList)
            if (line->IsUnlocked()) ++count;
        return count;
    }
    double GetUpgradeCost(int i) const { return Ask(i, &Line::GetUpgradeCost, 0.0); }
    void UpgradeLine(int i) {
        if (Line* line = GetLineInfo(i)) line->Upgrade();
    }
    int GetPrestigeLevel(int i) const { return Ask(i, &Line::PrestigeLv, 0); }
    float GetStepProgress(int i) const { return Ask(i, &Line::GetStepProgress, 0.0f); }
    int GetShowStep(int i) const { return Ask(i, &Line::GetShowStep, 0); }
    bool CheckUnlock(int i) const { return Ask(i, &Line::IsUnlocked, false); }
    void Clear() {
        for (const auto& line : infoList)
            line->Clear();
    }
    void ResetAll() {
        for (const auto& line : infoList)
            line->ResetAll();
    }

    const int worldIndex;
    // The world's table key (1 to 3).
    const int refIndex;
    // Set by the group's view: redraw the lines.
    std::function<void()> refreshLine;

  protected:
    // Line `index` was bought: the next one is offered (and shown), then the view redraws.
    void OfferNext(int index, const std::function<void()>& createNewLine) {
        if (index >= 0 && index + 1 < static_cast<int>(infoList.size())) {
            infoList[index + 1]->SetToWait();
            if (createNewLine) createNewLine();
        }
        if (refreshLine) refreshLine();
    }

    template <typename Result, typename Method>
    Result Ask(int i, Method method, Result none) const {
        const Line* line = GetLineInfo(i);
        return line ? static_cast<Result>((line->*method)()) : none;
    }

    std::vector<std::unique_ptr<Line>> infoList;
};
