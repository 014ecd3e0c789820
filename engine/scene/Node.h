#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

// A scene object: name, tag, layer, active flag, an ordered list of children, a local transform
// and components. Nodes are made by a Scene and owned by their parent.
class Node {
  public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    Scene& GetScene() const { return *scene_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }

    // Hierarchy. A node without a parent is a root of its scene.
    Node* Parent() const;
    void SetParent(Node* parent, bool keepWorldPosition = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node* Child(int index) const;
    Node* LastChild() const { return children_.empty() ? nullptr : children_.back().get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Node& ancestor) const;
    // Finds a descendant by a path of child names ("Root/BG/btnClose"); nullptr when missing.
    Node* Find(std::string_view path) const;
    // Path of names from the scene root, for log lines.
    std::string Path() const;

    // The scene's change epoch (Scene::NextChangeEpoch) when something in this subtree last
    // changed: a local transform, the active flag, the layer, the children or their order, a
    // component coming, going, turning on or off, or whatever a component reports with
    // NoteChanged. What was seen at an epoch is up to date while the stamp stays at or below it.
    std::uint64_t ChangeStamp() const { return changeStamp_; }
    void NoteChanged();

    // Local transform.
    const Vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& position);
    const Quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& rotation);
    Vec3 LocalEulerAngles() const { return EulerFromQuat(localRotation_); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
    const Vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

    // World transform.
    Vec3 Position() const;
    void SetPosition(const Vec3& position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    Vec3 EulerAngles() const { return EulerFromQuat(Rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
    Vec3 LossyScale() const;
    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    // Turns the node so that its forward axis points at `target`.
    void LookAt(const Vec3& target, const Vec3& up = Vec3(0, 1, 0));

    // Components.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetOrAddComponent();
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    void RemoveComponent(Component* component);
    // Attaches a component made elsewhere (by a template factory, say) and runs its hooks.
    void AttachComponent(std::unique_ptr<Component> component);

    // Destroys the node and its subtree: hooks run at once, memory is freed after the frame.
    void Destroy();

    // Children in order, for iteration.
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }

  private:
    friend class Scene;
    friend class Component;
    Node(Scene& scene, std::string name);

    void MarkWorldDirty();
    void MarkDestroyed();
    void NotifyWatchers();
    void RefreshLive(bool parentActive);
    std::unique_ptr<Node> DetachFromParent();
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Scene* scene_;
    Node* parent_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    mutable Mat4 localToWorld_{1.0f};
    mutable bool worldDirty_ = true;
    // The local transform as a matrix, made again only when it changed: moving a parent leaves
    // its children's own.
    mutable bool localDirty_ = false;
    mutable Mat4 local_{1.0f};
    int watchers_ = 0;  // components watching the node (Component::WatchNode)
    std::uint64_t changeStamp_ = 0;
};

template <typename T, typename... Args>
T* Node::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

template <typename T>
T* Node::GetComponent() const {
    if constexpr (requires { typename T::Family; }) {
        if constexpr (std::is_same_v<typename T::Family, T>) {
            for (const auto& component : components_)
                if (!component->destroyed_ && component->Kind() == &T::kKind)
                    return static_cast<T*>(component.get());
            return nullptr;
        }
    }
    for (const auto& component : components_)
        if (!component->destroyed_)
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    return nullptr;
}

template <typename T>
T* Node::GetOrAddComponent() {
    if (T* existing = GetComponent<T>()) return existing;
    return AddComponent<T>();
}

template <typename T>
void Node::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeSelf_) return;
    for (const auto& component : components_) {
        if (component->destroyed_) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            out.push_back(typed);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <typename T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

}  // namespace engine
