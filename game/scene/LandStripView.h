#pragma once
#include "scene/LandingStripUI.h"
#include "scene/LineView.h"

class LandStripInfo;

// The view of a landing strip: its planes land in its landing holder and queue in its plane
// holder (child k is queue slot k); a dispatched plane leaves by its out point.
class LandStripView : public LineView {
  public:
    LandStripView() : LineView("landingStrip") {}

    void SetData(engine::Node* itemGO, LineInfo* info) override;
    void Clear() override;
    void Refresh() override;

    void StopWorld(bool isStop);
    void RankUp() { levelPanel.RefreshRank(); }
    // The aircraft change: a queued normal plane gets the new model, or the next one to land.
    void ChangePlane(int planeIndex);
    // A plane makes its landing approach; it then joins the queue.
    void CreatePlane(bool isInit);
    engine::Node* GetOutPoint() const { return outPoint; }
    // The queue moves up after its head left.
    void RefreshWaitPlane();
    engine::Node* GetPlaneRoot() const { return planeRoot; }
    engine::Node* GetLandingRoot() const { return landingRoot; }
    // A plane has landed and stands at queue place `index`: it may show a change made before.
    void CheckReplace(int index);
    bool nextReplace = false;

  private:
    LandStripInfo* Strip() const;

    engine::Node* landingRoot = nullptr;
    engine::Node* planeRoot = nullptr;
    engine::Node* outPoint = nullptr;
    LandingStripUI levelPanel;
    // The change saved for slot `replaceSlot` that no plane shows yet.
    int replaceValue = 0;
    int replaceSlot = -1;
};
