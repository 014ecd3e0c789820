#pragma once
#include "scene/LandStripView.h"
#include "scene/LineViewList.h"

namespace engine {
class Node;
}
class LandInfo;

// The landing area: the five strip views, bound in order as the strips are offered.
class LandView {
  public:
    static constexpr int STRIP_COUNT = 5;
    // Strip k stands this far from strip 0.
    static constexpr float STRIP_STEP_X = -13.55f;
    static constexpr float STRIP_STEP_Z = -0.9f;

    void SetData(engine::Node* itemGO, LandInfo* info);
    void SetList();
    void Clear();
    void RefreshLine();
    void StopWorld(bool isStop);
    // The view of the next offered strip, on a new strip object.
    void CreateNewLine();

    engine::Node* GetOutPoint(int index);
    void RefreshWaitPlane(int index);
    // The unlock button of the next strip to buy; nullptr once all are bought.
    engine::Node* GetGuidePoint();
    LandStripView* GetLandByIndex(int index);
    void CEOUpgrade();

  private:
    void RefreshLandArea();

    engine::Node* itemGO = nullptr;
    LandInfo* info = nullptr;
    engine::Node* landingRoot = nullptr;
    engine::Node* landArea = nullptr;
    LineViewList<LandStripView, STRIP_COUNT> lineViews;
};
