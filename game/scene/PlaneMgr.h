#pragma once
#include <vector>

#include "shell/Args.h"
#include "shell/Singleton.h"

namespace engine {
class Node;
}
class PlaneProxy;

// The current world's planes that were made and have not flown out, in order: a plane sent to a
// flyway moves to the end. Sends waiting planes to free flyways, and tells the workers which
// plane to serve next.
class PlaneMgr : public Singleton<PlaneMgr> {
  public:
    void Init();
    void Clear();

    // The first plane, in list order, that waits for items more than are on their way.
    PlaneProxy* GetWaitStuffPlane() const;
    engine::Node* GetFirstPlane() const;
    // Fills every free flyway with the first waiting head of a strip's queue, in list order.
    void CheckCanUse();
    // A plane that went back to the pool is no longer listed.
    void Forget(PlaneProxy* plane);
    const std::vector<PlaneProxy*>& PlaneList() const { return planeList; }

  private:
    void InitMsg();
    void ClearMsg();
    void AddPlane(const Args& args);
    void PlaneFly(const Args& args);
    void CheckPlane(const Args& args);
    void RefreshWorld(const Args& args);
    void UseAD(const Args& args);
    void PlaneFlyOut(const Args& args);

    std::vector<PlaneProxy*> planeList;
};
