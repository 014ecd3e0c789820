#pragma once
#include <vector>

#include "shell/Args.h"
#include "shell/Singleton.h"

class WorkerProxy;

// The current world's crew in the order it was hired: made when play begins, one more per hire,
// all anew after a world change or the return from the campaign map.
class WorkerMgr : public Singleton<WorkerMgr> {
  public:
    void Init();
    void Clear();

    // The whole crew of the current world (any crew still listed goes first).
    void InitWorker();
    // One more worker, at its waiting spot.
    void CreateWorker();
    void RefreshData();
    const std::vector<WorkerProxy*>& WorkerList() const { return workerList; }

  private:
    void InitMsg();
    void ClearMsg();
    void RecycleAll();
    void StartBattle(const Args& args);
    void UpgradeSuccess(const Args& args);
    void CheckWorker(const Args& args);
    void EnableDark(const Args& args);
    void UseAD(const Args& args);
    void StopWorker(const Args& args);

    std::vector<WorkerProxy*> workerList;
};
