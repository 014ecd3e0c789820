#pragma once
#include <memory>

#include "economy/ItemType.h"
#include "engine/routines/RoutineRunner.h"
#include "shell/Args.h"
#include "shell/Singleton.h"

namespace engine {
class Node;
}
class FlyView;
class LandStripView;
class WorldView;

// Owns the deck of the current world: builds it at start and after every world change, hides
// and pauses it while the campaign map or a battle is shown, runs the boat entry of the aircraft
// change, and answers the agents' questions about places on the deck.
class WorldViewMgr : public Singleton<WorldViewMgr> {
  public:
    // The crew comes back this long after the deck resumes.
    static constexpr float WORKER_RESTART_DELAY = 0.2f;

    WorldViewMgr();
    ~WorldViewMgr() override;

    void Init();
    // Takes the current world's scene object from the pool and binds it.
    void InitView();
    void Clear();

    engine::Node* GetWorkerRoot() const;
    engine::Node* GetWaitPoint(int index) const;
    // A depot's loading spot `index` (nullptr for ItemType::None).
    engine::Node* GetNavPoint(ItemType type, int index) const;
    FlyView* GetEmptyFly(int index) const;
    engine::Node* GetOutPoint(int index) const;
    engine::Node* GetMidPoint() const;
    engine::Node* GetFlyPlaneRoot() const;
    LandStripView* GetLandByIndex(int index) const;
    engine::Node* GetGuidePoint() const;
    engine::Node* GetRunwayPoint() const;
    WorldView& View() { return *view; }

  private:
    void InitMsg();
    void ClearMsg();
    void GoldChange(const Args& args);
    void RefreshTip(const Args& args);
    void RefreshWaitPlane(const Args& args);
    void RefreshWorld(const Args& args);
    void UseAD(const Args& args);
    void SetGuide(const Args& args);
    void EnterBoat(const Args& args);
    void EnterBoatFinish(const Args& args);
    void StopWorld(const Args& args);
    void CEOUpgrade(const Args& args);

    std::unique_ptr<WorldView> view;
    engine::RoutineHandle delaySetWorker;
    // The plates' redraw after a change of the purse, while one is pending.
    engine::RoutineHandle goldRefresh;
};
