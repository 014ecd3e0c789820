#pragma once
#include "economy/GuideSteps.h"
#include "engine/physics/ColliderTaps.h"
#include "engine/scene/Component.h"

// A tap area of the deck (the crew and depots, the take-off area): a tap opens the upgrade line
// window on the lines its tag names ("Worker" or "Runway").
class ClickColliderProxy : public engine::Component, public engine::ColliderTapListener {
  public:
    // The guide step at which only the crew's area answers.
    static constexpr int WORKER_GUIDE_STEP = GuideStep::OpenWorkers;

    void OnColliderTap() override;
    // Whether the tap counts now.
    bool CheckClick() const;
    void CheckOpen();
};
