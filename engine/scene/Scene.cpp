/*
 * Runs the frame loop over a tree of nodes and tracks which components take part. The registry
 * lists components in the order registered, with null holes until Compact, while three phase lists
 * hold the live ones waiting for Start, Update or LateUpdate. SetLive moves a component between
 * those lists as it turns on, starts or turns off. Buried nodes stay in the graveyard until the
 * frame ends.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {
namespace {
Scene* current = nullptr;
}

Scene::Scene() : root_(new Node(*this, "")), previous_(current) {
    current = this;
}

Scene::~Scene() {
    while (root_->ChildCount() > 0)
        root_->Child(root_->ChildCount() - 1)->Destroy();
    FreeDestroyed();
    // Scenes nest like a stack: each restores the one that was current when it was made, so they
    // have to end in reverse order.
    current = previous_;
}

Scene& Scene::Current() {
    return *current;
}
bool Scene::HasCurrent() {
    return current != nullptr;
}

Node* Scene::CreateNode(std::string name, Node* parent) {
    Node* owner = parent ? parent : root_.get();
    auto node = std::unique_ptr<Node>(new Node(*this, std::move(name)));
    node->parent_ = owner;
    // Stamped with the running epoch, so a reader sees the node as new: after NextChangeEpoch
    // returns 1, a node made next carries 2.
    node->changeStamp_ = changeEpoch_;
    Node* raw = node.get();
    owner->children_.push_back(std::move(node));
    owner->NoteChanged();
    return raw;
}

Node* Scene::Find(std::string_view path) const {
    return root_->Find(path);
}

void Scene::Register(Component* component) {
    component->registryIndex_ = static_cast<int>(registry_.size());
    // Unlike the registry index, which Compact rewrites, the sequence stays fixed, and the phase
    // lists sort by it.
    component->sequence_ = nextSequence_++;
    registry_.push_back(component);
}

void Scene::SetLive(Component* component, bool live) {
    component->live_ = live;
    component->node_->NoteChanged();
    if (!live) {
        toStart_.Remove(component);
        toUpdate_.Remove(component);
        toLateUpdate_.Remove(component);
    } else if (!component->started_) {
        toStart_.Insert(component);
    } else {
        if (component->hooks_ & Component::kUpdateHook) toUpdate_.Insert(component);
        if (component->hooks_ & Component::kLateUpdateHook) toLateUpdate_.Insert(component);
    }
}

void Scene::Unregister(Component* component) {
    int index = component->registryIndex_;
    if (index >= 0 && index < static_cast<int>(registry_.size()) && registry_[index] == component) {
        // A hole instead of an erase keeps the other indexes valid, also for a ForEachActive walk
        // in progress.
        registry_[index] = nullptr;
        registryHasHoles_ = true;
    }
    component->registryIndex_ = -1;
}

void Scene::Bury(std::unique_ptr<Node> node) {
    graveyard_.push_back(std::move(node));
}

void Scene::Compact() {
    if (!registryHasHoles_) return;
    std::erase(registry_, nullptr);
    for (size_t i = 0; i < registry_.size(); ++i)
        registry_[i]->registryIndex_ = static_cast<int>(i);
    registryHasHoles_ = false;
}

void Scene::FreeDestroyed() {
    // Freeing a node may not run hooks again: they ran when it was destroyed.
    graveyard_.clear();
    removedComponents_.clear();
}

template <typename Hook>
void Scene::ForEachActive(Hook hook) {
    // The count is taken first, so components registered by a hook are not called in this walk.
    size_t count = registry_.size();
    for (size_t i = 0; i < count && i < registry_.size(); ++i) {
        Component* component = registry_[i];
        if (component && component->live_) hook(component);
    }
}

void Scene::Update() {
    Compact();
    // Components added while starting wait for the next frame.
    toStart_.ForEach(nextSequence_, [this](Component* c) {
        // Leaving the list and setting started_ come before Start, so that a SetLive from inside
        // Start files the component for updates instead of queueing it to start again.
        toStart_.Remove(c);
        c->started_ = true;
        c->Start();
        if (c->live_) SetLive(c, true);
    });
    const std::uint64_t all = UINT64_MAX;
    toUpdate_.ForEach(all, [this](Component* c) {
        c->Update();
        // The hook bit is read after the call, so a component whose bit was cleared during Update
        // drops out of later passes.
        if (!(c->hooks_ & Component::kUpdateHook)) toUpdate_.Remove(c);
    });
    toLateUpdate_.ForEach(all, [this](Component* c) {
        c->LateUpdate();
        if (!(c->hooks_ & Component::kLateUpdateHook)) toLateUpdate_.Remove(c);
    });
    FreeDestroyed();
}

void Scene::SendFocus(bool focused) {
    ForEachActive([focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Scene::SendQuit() {
    ForEachActive([](Component* c) { c->OnApplicationQuit(); });
}

void Scene::EndCreateBatch() {
    if (createBatchDepth_ == 0 || --createBatchDepth_ > 0) return;
    std::vector<Component*> pending;
    // Swapped out first, so a batch opened by an OnCreate fills a fresh list and not the one being
    // walked.
    pending.swap(pendingCreate_);
    for (Component* c : pending)
        if (!c->destroyed_) c->OnCreate();
    // A second loop lets every OnCreate run before the first OnEnable here. The conditions are
    // tested per component because earlier hooks may have destroyed, disabled or already enabled
    // it.
    for (Component* c : pending)
        if (!c->destroyed_ && c->enabled_ && !c->live_ && c->node_->ActiveInHierarchy()) {
            SetLive(c, true);
            c->OnEnable();
        }
}

int Scene::LiveComponentCount() const {
    return static_cast<int>(std::count_if(registry_.begin(), registry_.end(),
                                          [](Component* c) { return c && c->live_; }));
}

}  // namespace engine
