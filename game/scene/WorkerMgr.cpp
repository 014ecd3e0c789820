/*
 * Keeps the list of workers and changes it on messages. StartBattle, the end of a world change and
 * a StopWorker with false build the crew anew, a Hire upgrade adds one worker, and other worker
 * upgrades or a speed boost make the listed ones read their numbers again. CheckWorker has the
 * unoccupied ones look for a plane. A worker's place in the list is its index, which fixes its
 * waiting spot.
 */
#include "scene/WorkerMgr.h"

#include "economy/UpgradeLineMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "scene/WorkerProxy.h"
#include "scene/WorldViewMgr.h"
#include "shell/ObjectPool.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"

namespace {
// Worker k is made this far along -X from the first, on its own waiting spot.
constexpr float kWorkerSpacing = 3.0f;
}  // namespace

void WorkerMgr::Init() {
    InitMsg();
}

void WorkerMgr::Clear() {
    ClearMsg();
}

void WorkerMgr::InitMsg() {
    Send::RegisterMsg(SendType::StartBattle, this, &WorkerMgr::StartBattle);
    Send::RegisterMsg(SendType::UpgradeSuccess, this, &WorkerMgr::UpgradeSuccess);
    Send::RegisterMsg(SendType::CheckWorker, this, &WorkerMgr::CheckWorker);
    Send::RegisterMsg(SendType::EnableDark, this, &WorkerMgr::EnableDark);
    Send::RegisterMsg(SendType::UseAD, this, &WorkerMgr::UseAD);
    Send::RegisterMsg(SendType::StopWorker, this, &WorkerMgr::StopWorker);
}

void WorkerMgr::ClearMsg() {
    // Mirrors InitMsg entry for entry: a message added there needs its line here too, or its
    // handler stays registered after Clear.
    Send::UnregisterMsg(SendType::StartBattle, this, &WorkerMgr::StartBattle);
    Send::UnregisterMsg(SendType::UpgradeSuccess, this, &WorkerMgr::UpgradeSuccess);
    Send::UnregisterMsg(SendType::CheckWorker, this, &WorkerMgr::CheckWorker);
    Send::UnregisterMsg(SendType::EnableDark, this, &WorkerMgr::EnableDark);
    Send::UnregisterMsg(SendType::UseAD, this, &WorkerMgr::UseAD);
    Send::UnregisterMsg(SendType::StopWorker, this, &WorkerMgr::StopWorker);
}

void WorkerMgr::InitWorker() {
    // Without this a repeated StartBattle would put a second crew on top of the first.
    RecycleAll();
    int count = static_cast<int>(
        UpgradeLineMgr::Instance().GetValue(UsingType::Worker, UpgradeLineType::Hire));
    for (int i = 0; i < count; ++i)
        CreateWorker();
}

void WorkerMgr::CreateWorker() {
    WorldViewMgr& scene = WorldViewMgr::Instance();
    engine::Node* root = scene.GetWorkerRoot();
    int index = static_cast<int>(workerList.size());
    // Checked before the pool is asked, so a failure leaves no object to give back. The list does
    // not grow either, and the next hire tries the same index.
    if (!root || !scene.GetWaitPoint(index)) {
        engine::Log::Error("WorkerMgr: no waiting spot for worker " + std::to_string(index));
        return;
    }
    engine::Node* node = ObjectPool::Instance().Get("Item", "worker", root, true);
    if (!node) return;
    // With three workers listed the new one has index 3 and starts at x = -9.
    node->SetLocalPosition(engine::Vec3(-kWorkerSpacing * static_cast<float>(index), 0, 0));
    auto* worker = node->GetOrAddComponent<WorkerProxy>();
    worker->index = index;
    workerList.push_back(worker);
    // Index, capacity and speed must be set before StartMove, which may choose a trip at once and
    // uses them for it.
    worker->RefreshData();
    worker->Appear();
    worker->StartMove();
}

void WorkerMgr::RefreshData() {
    for (WorkerProxy* worker : workerList)
        worker->RefreshData();
}

void WorkerMgr::RecycleAll() {
    // A copy: the crew is listed anew afterwards.
    std::vector<WorkerProxy*> crew;
    // After the swap workerList is already empty while the Recycle calls run.
    crew.swap(workerList);
    for (auto it = crew.rbegin(); it != crew.rend(); ++it)
        (*it)->Recycle();
}

void WorkerMgr::StartBattle(const Args&) {
    InitWorker();
}

void WorkerMgr::UpgradeSuccess(const Args& args) {
    if (args.Enum<UsingType>(0) != UsingType::Worker) return;
    UpgradeLineType type = args.Enum<UpgradeLineType>(1);
    // A hire leaves the others alone, so their trips go on.
    if (type == UpgradeLineType::Hire)
        CreateWorker();
    else if (type == UpgradeLineType::Speed || type == UpgradeLineType::Capacity)
        RefreshData();
}

void WorkerMgr::CheckWorker(const Args&) {
    // By index: a worker that finds a plane changes nothing in the list.
    for (size_t i = 0; i < workerList.size(); ++i) {
        WorkerProxy* worker = workerList[i];
        // Workers in the other states may have a load reserved on a plane with AddOffset; asking
        // them again could reserve a second one.
        if (worker->state() == WorkerState::MoveBack || worker->state() == WorkerState::WaitPlane)
            worker->CheckTarget();
    }
}

void WorkerMgr::EnableDark(const Args& args) {
    // The end of a world change: the old crew went with the old deck.
    if (args.Enum<DarkType>(0) == DarkType::ChangeWorld && !args.Bool(1)) InitWorker();
}

void WorkerMgr::UseAD(const Args& args) {
    if (args.Enum<ADType>(0) == ADType::Speed) RefreshData();
}

void WorkerMgr::StopWorker(const Args& args) {
    // Trips are not resumed afterwards: the false message starts a fresh crew at its waiting
    // spots.
    if (args.Bool(0))
        RecycleAll();
    else
        InitWorker();
}
