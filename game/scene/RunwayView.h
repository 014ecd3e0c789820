#pragma once
#include "scene/FlyView.h"
#include "scene/LineViewList.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine
class RunwayInfo;

// The take-off area: the three flyway views, bound in order as the flyways are offered, the taxi
// lines for the number of flyways bought, and the runway upgrade sign.
class RunwayView {
  public:
    static constexpr int FLY_COUNT = 3;
    // Flyway k stands at x = FIRST_X + STEP_X k.
    static constexpr float FIRST_X = 10.5f;
    static constexpr float STEP_X = -10.5f;

    void SetData(engine::Node* itemGO, RunwayInfo* info);
    void SetList();
    void Clear();
    void RefreshLine();
    void StopWorld(bool isStop);
    void CreateNewLine();
    // Only the taxi lines for the number of flyways bought show.
    void RefreshModel();
    void RefreshTip();
    void EnableTip(bool enable);

    FlyView* GetEmptyFly(int index);
    engine::Node* GetMidPoint() const { return midPoint; }
    // The unlock button of the first flyway, a guide anchor.
    engine::Node* GetGuidePoint();

  private:
    engine::Node* itemGO = nullptr;
    RunwayInfo* info = nullptr;
    engine::Node* flywayRoot = nullptr;
    engine::Node* midPoint = nullptr;
    engine::Node* roadRoot = nullptr;
    engine::Node* tipGO = nullptr;
    engine::Animator* tipAnim = nullptr;
    LineViewList<FlyView, FLY_COUNT> lineViews;
};
