#pragma once
#include <cstdint>

namespace engine {

class Node;
class Scene;

// A family of components that a per-frame pass picks out of a node's components by comparing
// one pointer instead of casting: the family's base class hands its kind to Component, declares
// it as `kKind` and names itself `Family` (then Node::GetComponent of the base compares kinds
// too). The kind names the family's base, never a subclass.
struct ComponentKind {
    const char* name;
};

// Behaviour attached to a node. The scene calls the hooks: OnCreate when added, OnEnable and
// OnDisable as the component and its node's hierarchy turn on and off, Start before the first
// Update, Update and LateUpdate once per frame while active and enabled, OnDestroy when removed.
// The frame loop only visits components whose class overrides Update or LateUpdate: the base
// versions tell the scene they are empty, which is why an override cannot call them.
class Component {
  public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *node_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }
    // Stamps the node as changed (Node::NoteChanged), once the component is on one.
    void NoteChanged();
    // The family's kind; nullptr for a component of no family.
    const ComponentKind* Kind() const { return kind_; }

  protected:
    Component() = default;
    explicit Component(const ComponentKind& kind) : kind_(&kind) {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // While watching, OnNodeChanged runs whenever the node's world transform changes (it or an
    // ancestor moved or changed parent) or its layer does. It runs in the middle of that change,
    // so it only notes what to do later.
    void WatchNode(bool watch);
    virtual void OnNodeChanged() {}

  private:
    friend class Node;
    friend class Scene;
    friend class PhaseList;

    static constexpr std::uint8_t kUpdateHook = 1, kLateUpdateHook = 2;
    virtual void Update() { hooks_ &= static_cast<std::uint8_t>(~kUpdateHook); }
    virtual void LateUpdate() { hooks_ &= static_cast<std::uint8_t>(~kLateUpdateHook); }

    Node* node_ = nullptr;
    const ComponentKind* kind_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;  // OnEnable has run without a matching OnDisable
    bool started_ = false;
    bool destroyed_ = false;
    bool watchesNode_ = false;
    int registryIndex_ = -1;
    std::uint64_t sequence_ = 0;  // when it was added to the scene, the frame loop's order
    std::uint8_t hooks_ = kUpdateHook | kLateUpdateHook;  // not yet found to be the base's
    std::uint8_t phases_ = 0;                             // the scene's phase lists it is in
};

}  // namespace engine
