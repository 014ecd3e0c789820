/*
 * Holds the scene tree: a node owns its children and components, stores a local transform and
 * works out its world matrix when asked. A transform change marks the subtree dirty and stamps the
 * node and its ancestors with the scene's change epoch. Changes of activity or parent go through
 * RefreshLive, which brings the components below into line and calls OnEnable or OnDisable.
 * Removed nodes and components are handed over to the scene instead of being freed on the spot.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

Node::Node(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Node::~Node() = default;

bool Node::ActiveInHierarchy() const {
    for (const Node* node = this; node; node = node->parent_)
        if (!node->activeSelf_ || node->destroyed_) return false;
    return true;
}

void Node::SetLayer(int layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    NoteChanged();
    if (watchers_ > 0) NotifyWatchers();
}

void Node::NoteChanged() {
    const std::uint64_t epoch = scene_->changeEpoch_;
    // A node stamped in this epoch has every ancestor stamped too.
    for (Node* node = this; node && node->changeStamp_ != epoch; node = node->parent_)
        node->changeStamp_ = epoch;
}

void Node::NotifyWatchers() {
    // Indexing copes with a watcher that adds a component to this node, which may move the
    // vector's storage.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].get();
        if (component->watchesNode_ && !component->destroyed_) component->OnNodeChanged();
    }
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    NoteChanged();
    // The ancestors are walked once here; RefreshLive then hands the result down level by level.
    RefreshLive(parent_ ? parent_->ActiveInHierarchy() : true);
}

void Node::RefreshLive(bool parentActive) {
    // With the parent off this is false whatever activeSelf_ says, so a child keeps its own flag
    // and comes back with the parent.
    bool active = parentActive && activeSelf_ && !destroyed_;
    // Hooks may add components or children; index loops keep up with that.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].get();
        bool shouldBeLive = active && component->enabled_ && !component->destroyed_;
        if (shouldBeLive && !component->live_) {
            scene_->SetLive(component, true);
            component->OnEnable();
        } else if (!shouldBeLive && component->live_) {
            scene_->SetLive(component, false);
            component->OnDisable();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->RefreshLive(active);
}

Node* Node::Parent() const {
    return parent_ == &scene_->Root() ? nullptr : parent_;
}

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* node = parent_; node; node = node->parent_)
        if (node == &ancestor) return true;
    return false;
}

// Needs a parent that holds this node, so it must not be called on the scene root. The caller
// receives ownership and must store it, or the node is freed. parent_ is left as it was, which
// SetSiblingIndex relies on.
std::unique_ptr<Node> Node::DetachFromParent() {
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(),
                     [this](const std::unique_ptr<Node>& child) { return child.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
    Node* target = parent ? parent : &scene_->Root();
    if (destroyed_) return;
    // A node placed below itself would cut its subtree off from the root and make the walks up the
    // parents endless.
    if (target == this || target->IsChildOf(*this)) {
        Log::Error("SetParent: " + Path() + " cannot become a child of its own subtree");
        return;
    }
    if (target == parent_) return;

    // Read while the old parent is still in place, since the world values come from the parent
    // chain.
    Vec3 worldPosition = Position();
    Quat worldRotation = Rotation();
    Vec3 worldScale = LossyScale();

    // Stamps the old ancestors before the link to them is gone.
    NoteChanged();
    std::unique_ptr<Node> self = DetachFromParent();
    parent_ = target;
    target->children_.push_back(std::move(self));
    // The new ancestors need a stamp of their own: the moved node already carries this epoch, so a
    // later NoteChanged on it would stop there and not reach them.
    target->NoteChanged();

    if (keepWorldPosition) {
        Vec3 parentScale = target == &scene_->Root() ? Vec3(1.0f) : target->LossyScale();
        Quat parentRotation = target == &scene_->Root() ? Quat(1, 0, 0, 0) : target->Rotation();
        localPosition_ = target == &scene_->Root() ? worldPosition
                                                   : target->InverseTransformPoint(worldPosition);
        localRotation_ = glm::normalize(glm::inverse(parentRotation) * worldRotation);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. On an axis where the
        // parent's scale is 0, the world value is kept to avoid dividing by zero.
        for (int axis = 0; axis < 3; ++axis)
            localScale_[axis] =
                parentScale[axis] != 0 ? worldScale[axis] / parentScale[axis] : worldScale[axis];
    }
    // Position() above left this node's matrix up to date, so the call gets past the early return
    // and reaches the children and watchers.
    MarkWorldDirty();
    // The new parent may be active where the old one was not, or the reverse.
    RefreshLive(target->ActiveInHierarchy());
}

Node* Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

int Node::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

// The index counts the siblings without this node. In [A, B, C], moving A to 1 gives [B, A, C] and
// to 2 gives [B, C, A]; larger values are clamped to the end.
void Node::SetSiblingIndex(int index) {
    parent_->NoteChanged();
    std::unique_ptr<Node> self = DetachFromParent();
    auto& siblings = parent_->children_;
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(self));
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Matches one name per level among direct children, first match first, and finds inactive nodes
// too. An empty path gives this node, and empty parts between slashes are skipped.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (const auto& child : node->children_)
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        node = next;
    }
    return const_cast<Node*>(node);
}

std::string Node::Path() const {
    std::string path = name_;
    // Names are put in front while walking up, so c under b under a grows from "c" to "b/c" to
    // "a/b/c". The scene root's name is left out.
    for (const Node* node = parent_; node && node != &scene_->Root(); node = node->parent_)
        path = node->name_ + "/" + path;
    return path;
}

// The watchers of a node hear of it when its world matrix goes from up to date to dirty: a dirty
// node's subtree is all dirty, and a watcher reads its node's matrix after hearing, so one
// notice per change of a read matrix is enough.
void Node::MarkWorldDirty() {
    if (worldDirty_) return;  // the whole subtree is dirty already
    worldDirty_ = true;
    if (watchers_ > 0) NotifyWatchers();
    for (const auto& child : children_)
        child->MarkWorldDirty();
}

void Node::SetLocalPosition(const Vec3& position) {
    if (localPosition_ == position) return;
    localPosition_ = position;
    // Clearing the mark first gets MarkWorldDirty past its early return, so this node's watchers
    // hear of the change even if the matrix was not read since the last one. Children that are
    // still dirty stop at their own check.
    worldDirty_ = false;
    NoteChanged();
    MarkWorldDirty();
}

void Node::SetLocalRotation(const Quat& rotation) {
    if (localRotation_ == rotation) return;
    localRotation_ = rotation;
    worldDirty_ = false;
    NoteChanged();
    MarkWorldDirty();
}

void Node::SetLocalScale(const Vec3& scale) {
    if (localScale_ == scale) return;
    localScale_ = scale;
    worldDirty_ = false;
    NoteChanged();
    MarkWorldDirty();
}

const Mat4& Node::LocalToWorld() const {
    if (worldDirty_) {
        // Translation times rotation times scale, written out: the rotation's columns scaled,
        // the position in the last column.
        Mat4 local = glm::mat4_cast(localRotation_);
        local[0] *= localScale_.x;
        local[1] *= localScale_.y;
        local[2] *= localScale_.z;
        local[3] = Vec4(localPosition_, 1.0f);
        bool hasParent = parent_ && parent_ != &scene_->Root();
        // Asking the parent first brings the ancestors up to date too. That keeps a clean node
        // from standing below a dirty one, which the early return in MarkWorldDirty depends on.
        // The scene root's own transform is not applied.
        localToWorld_ = hasParent ? parent_->LocalToWorld() * local : local;
        worldDirty_ = false;
    }
    return localToWorld_;
}

Vec3 Node::Position() const {
    return Vec3(LocalToWorld()[3]);
}

void Node::SetPosition(const Vec3& position) {
    bool hasParent = parent_ && parent_ != &scene_->Root();
    SetLocalPosition(hasParent ? parent_->InverseTransformPoint(position) : position);
}

Quat Node::Rotation() const {
    bool hasParent = parent_ && parent_ != &scene_->Root();
    // Multiplies the local rotations up the chain instead of taking the rotation out of the
    // matrix, whose columns also carry scale.
    return hasParent ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Node::SetRotation(const Quat& rotation) {
    bool hasParent = parent_ && parent_ != &scene_->Root();
    // Normalizing keeps rounding errors from building up in the stored quaternion.
    SetLocalRotation(hasParent ? glm::normalize(glm::inverse(parent_->Rotation()) * rotation)
                               : rotation);
}

Vec3 Node::LossyScale() const {
    bool hasParent = parent_ && parent_ != &scene_->Root();
    // Multiplies axis by axis and ignores rotation, so it is approximate below a rotated node
    // whose parent is scaled unevenly.
    return hasParent ? parent_->LossyScale() * localScale_ : localScale_;
}

Vec3 Node::TransformPoint(const Vec3& local) const {
    return Vec3(LocalToWorld() * Vec4(local, 1.0f));
}

Vec3 Node::InverseTransformPoint(const Vec3& world) const {
    // The matrix must be invertible, so no scale along the chain may be 0.
    return Vec3(glm::inverse(LocalToWorld()) * Vec4(world, 1.0f));
}

void Node::LookAt(const Vec3& target, const Vec3& up) {
    Vec3 direction = target - Position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation stays.
    if (glm::dot(direction, direction) < 1e-12f) return;
    direction = glm::normalize(direction);
    // The up vector must not run along the view direction. Looking straight up with up (0, 1, 0)
    // gives a dot product of 1, so Z is used instead; if the view runs along Z as well, the next
    // line takes X.
    Vec3 reference =
        std::abs(glm::dot(direction, glm::normalize(up))) > 0.9999f ? Vec3(0, 0, 1) : up;
    if (reference == Vec3(0, 0, 1) && std::abs(direction.z) > 0.9999f) reference = Vec3(1, 0, 0);
    SetRotation(glm::quatLookAtLH(direction, reference));
}

// Takes ownership, then registers the component with the scene. Outside a create batch OnCreate
// runs at once and OnEnable follows if the node is active; inside one the component is queued and
// neither hook runs here.
void Node::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->node_ = this;
    components_.push_back(std::move(component));
    NoteChanged();
    if (destroyed_) {
        // Added to a node that is already gone (by a hook of its own destruction): it never runs
        // and is freed with the node.
        raw->destroyed_ = true;
        return;
    }
    scene_->Register(raw);
    if (scene_->createBatchDepth_ > 0) {
        scene_->pendingCreate_.push_back(raw);
        return;
    }
    raw->OnCreate();
    // OnCreate may have removed the component. RemoveComponent hands it to the scene's removed
    // list, so the pointer can still be read.
    if (raw->destroyed_) return;
    // OnCreate may also have made it live already, for example by switching the node on, and
    // OnEnable must not run twice.
    if (raw->enabled_ && ActiveInHierarchy() && !raw->live_) {
        scene_->SetLive(raw, true);
        raw->OnEnable();
    }
}

void Node::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& owned) { return owned.get() == component; });
    if (it == components_.end() || component->destroyed_) return;
    if (component->live_) {
        scene_->SetLive(component, false);
        component->OnDisable();
    }
    // Set before OnDestroy, so a hook that removes the same component again returns early.
    component->destroyed_ = true;
    component->OnDestroy();
    component->WatchNode(false);
    scene_->Unregister(component);
    NoteChanged();
    // Find it again: the hooks may have added components.
    it = std::find_if(components_.begin(), components_.end(),
                      [component](const auto& owned) { return owned.get() == component; });
    // Kept by the scene because the component's own code may be what called this, and it must
    // outlive that call.
    scene_->removedComponents_.push_back(std::move(*it));
    components_.erase(it);
}

namespace {

// Gathers the components not yet destroyed, a node's own before those of its children. It calls no
// hook itself, so the list is complete before any hook can change the tree.
void RunDestroyHooks(Node& node, std::vector<Component*>& unregister) {
    for (size_t i = 0; i < node.Components().size(); ++i) {
        Component* component = node.Components()[i].get();
        if (component->IsDestroyed()) continue;
        unregister.push_back(component);
    }
    for (size_t i = 0; i < node.Children().size(); ++i)
        RunDestroyHooks(*node.Children()[i], unregister);
}

}  // namespace

void Node::MarkDestroyed() {
    destroyed_ = true;
    for (auto& child : children_)
        child->MarkDestroyed();
}

void Node::Destroy() {
    if (destroyed_ || this == &scene_->Root()) return;
    std::vector<Component*> components;
    RunDestroyHooks(*this, components);
    // Turn the subtree off first (OnDisable everywhere), then run OnDestroy.
    bool wasActive = ActiveInHierarchy();
    // wasActive has to be read before this, because ActiveInHierarchy is false for a destroyed
    // node. The mark also makes a second Destroy from a hook return at once.
    destroyed_ = true;
    if (wasActive) RefreshLive(false);
    for (Component* component : components) {
        // An earlier OnDestroy may have removed this one already, and its hook must not run twice.
        if (component->destroyed_) continue;
        component->destroyed_ = true;
        component->OnDestroy();
        scene_->Unregister(component);
    }
    MarkDestroyed();
    parent_->NoteChanged();
    // Detaching comes last, so the hooks above still find the node in its place in the tree.
    scene_->Bury(DetachFromParent());
}

}  // namespace engine
