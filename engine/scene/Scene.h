#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/PhaseList.h"

namespace engine {

// The node tree and its frame loop. Components are stepped in the order they were added; one
// added during a frame gets its first Start and Update in the next frame. A frame costs only
// what it visits: live components not started yet, and live ones with an Update or a
// LateUpdate of their own; components in inactive subtrees cost nothing.
class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the game runs in; set while a Scene lives (the newest one wins).
    static Scene& Current();
    static bool HasCurrent();

    Node* CreateNode(std::string name, Node* parent = nullptr);
    // The invisible parent of every root node.
    Node& Root() { return *root_; }
    // First root with that name, or a node found by a path starting at a root ("Pool/plane").
    Node* Find(std::string_view path) const;

    template <typename T>
    T* FindComponent() const;
    template <typename T>
    std::vector<T*> FindComponents() const;

    // One frame: Start for components not started yet, Update for all, then LateUpdate, then
    // freeing what was destroyed.
    void Update();
    void SendFocus(bool focused);
    void SendQuit();

    int LiveComponentCount() const;

    // Ends the current change epoch and returns it: changes from now on are stamped later
    // (Node::ChangeStamp). A reader calls this once it has seen everything.
    std::uint64_t NextChangeEpoch() { return changeEpoch_++; }

    // Between these calls components added to nodes wait: when the outermost batch ends, every
    // waiting component gets OnCreate (in the order added), then OnEnable where it is live.
    // Template instantiation uses this so that OnCreate sees the whole new tree.
    void BeginCreateBatch() { ++createBatchDepth_; }
    void EndCreateBatch();

  private:
    friend class Node;
    friend class Component;
    void Register(Component* component);
    void Unregister(Component* component);
    // Every change of Component::live_ goes through here, before the hook that goes with it.
    void SetLive(Component* component, bool live);
    void Bury(std::unique_ptr<Node> node);
    void Compact();
    void FreeDestroyed();
    template <typename Hook>
    void ForEachActive(Hook hook);

    std::unique_ptr<Node> root_;
    std::vector<Component*> registry_;
    bool registryHasHoles_ = false;
    std::uint64_t nextSequence_ = 0;
    std::uint64_t changeEpoch_ = 1;
    PhaseList toStart_{1}, toUpdate_{2}, toLateUpdate_{4};
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::vector<std::unique_ptr<Component>> removedComponents_;
    Scene* previous_ = nullptr;
    int createBatchDepth_ = 0;
    std::vector<Component*> pendingCreate_;
};

template <typename T>
T* Scene::FindComponent() const {
    for (Component* component : registry_)
        if (component && !component->IsDestroyed())
            if (auto* typed = dynamic_cast<T*>(component)) return typed;
    return nullptr;
}

template <typename T>
std::vector<T*> Scene::FindComponents() const {
    std::vector<T*> found;
    for (Component* component : registry_)
        if (component && !component->IsDestroyed())
            if (auto* typed = dynamic_cast<T*>(component)) found.push_back(typed);
    return found;
}

}  // namespace engine
