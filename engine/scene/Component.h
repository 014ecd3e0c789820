#pragma once

namespace engine {

class Node;
class Scene;

// A family of components that a per-frame pass picks out of a node's components by comparing
// one pointer instead of casting: the family's base class hands its kind to Component and
// declares it as `kKind`. The kind names the family's base, never a subclass.
struct ComponentKind {
    const char* name;
};

// Behaviour attached to a node. The scene calls the hooks: OnCreate when added, OnEnable and
// OnDisable as the component and its node's hierarchy turn on and off, Start before the first
// Update, Update and LateUpdate once per frame while active and enabled, OnDestroy when removed.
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
    // The family's kind; nullptr for a component of no family.
    const ComponentKind* Kind() const { return kind_; }

  protected:
    Component() = default;
    explicit Component(const ComponentKind& kind) : kind_(&kind) {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class Node;
    friend class Scene;

    Node* node_ = nullptr;
    const ComponentKind* kind_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;  // OnEnable has run without a matching OnDisable
    bool started_ = false;
    bool destroyed_ = false;
    int registryIndex_ = -1;
};

}  // namespace engine
