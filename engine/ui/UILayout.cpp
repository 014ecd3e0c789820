#include "engine/ui/UILayout.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/WatchedFields.h"

namespace engine::ui {
namespace {

// The parent's matrix times the node's own: most interface nodes only move, and a move alone
// changes the last column.
Mat4 ChildMatrix(const Mat4& parent, const Node& node) {
    Mat4 matrix = parent;
    matrix[3] = parent * Vec4(node.LocalPosition(), 1.0f);
    const Quat& rotation = node.LocalRotation();
    if (rotation.w != 1.0f || rotation.x != 0.0f || rotation.y != 0.0f || rotation.z != 0.0f)
        matrix *= glm::mat4_cast(rotation);
    const Vec3& scale = node.LocalScale();
    if (scale != Vec3(1.0f)) matrix = glm::scale(matrix, scale);
    return matrix;
}

// Texture pixels a world canvas unit covers through the main camera: text there is rasterised
// at that density. Stepped in quarter octaves so that a moving camera does not re-rasterise
// every frame.
float WorldPixelsPerUnit(const Canvas& canvas) {
    const Camera* camera = Camera::Main();
    if (!camera) return 1.0f;
    float unitsToWorld = std::abs(canvas.GetNode().LossyScale().x);
    float screenHeight = static_cast<float>(Screen::Height()) * camera->rect.w;
    float pixelsPerWorldUnit;
    if (camera->orthographic) {
        pixelsPerWorldUnit = screenHeight / (2.0f * std::max(camera->orthographicSize, 1e-3f));
    } else {
        const Node& eye = camera->GetNode();
        float distance = glm::dot(canvas.GetNode().Position() - eye.Position(), eye.Forward());
        if (distance <= 1e-3f) return 1.0f;
        float halfHeight = distance * std::tan(camera->fieldOfView * 0.5f * 3.14159265f / 180.0f);
        pixelsPerWorldUnit = screenHeight / (2.0f * halfHeight);
    }
    float density = std::clamp(unitsToWorld * pixelsPerWorldUnit, 0.25f, 8.0f);
    return std::exp2(std::round(std::log2(density) * 4.0f) / 4.0f);
}

bool CanvasBefore(const PlacedCanvas& a, const PlacedCanvas& b) {
    if (a.canvas->layer != b.canvas->layer) return a.canvas->layer < b.canvas->layer;
    if (a.canvas->sortingOrder != b.canvas->sortingOrder)
        return a.canvas->sortingOrder < b.canvas->sortingOrder;
    return a.canvas->Order() < b.canvas->Order();
}

// What the layout reads of a node's components, found by kind.
struct NodeParts {
    RectTransform* rect = nullptr;  // the first
    CanvasGroup* group = nullptr;   // the last enabled
    LayoutGroup* layout = nullptr;  // the last enabled
    bool masks = false;             // any enabled mask
    bool hasGraphics = false;       // any enabled graphic
};

NodeParts FindParts(const Node& node) {
    NodeParts parts;
    for (const auto& owned : node.Components()) {
        Component* component = owned.get();
        const ComponentKind* kind = component->Kind();
        if (!kind || component->IsDestroyed()) continue;
        if (kind == &RectTransform::kKind) {
            if (!parts.rect) parts.rect = static_cast<RectTransform*>(component);
        } else if (!component->Enabled()) {
            continue;
        } else if (kind == &Graphic::kKind) {
            parts.hasGraphics = true;
        } else if (kind == &CanvasGroup::kKind) {
            parts.group = static_cast<CanvasGroup*>(component);
        } else if (kind == &LayoutGroup::kKind) {
            parts.layout = static_cast<LayoutGroup*>(component);
        } else if (kind == &RectMask::kKind) {
            parts.masks = true;
        }
    }
    return parts;
}

}  // namespace

void UILayout::Clear() {
    overlay_.clear();
    world_.clear();
    records_.clear();
    surroundings_.reset();
    laidOut_ = 0;
}

void UILayout::MarkDrawn() {
    for (auto* canvases : {&overlay_, &world_})
        for (PlacedCanvas& placed : *canvases) {
            placed.changed = false;
            records_[placed.canvas->Order()].drawn = true;
        }
}

void UILayout::Run() {
    overlay_.clear();
    world_.clear();
    laidOut_ = 0;
    ++run_;
    // Fields set directly since the last look stamp their nodes now, before the epoch ends.
    WatchedFields::LookAll();
    const Camera* main = Camera::Main();
    for (Canvas* canvas : Canvas::All()) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsRoot()) continue;
        PlacedCanvas placed;
        placed.canvas = canvas;
        placed.world = canvas->renderMode == RenderMode::WorldSpace;
        placed.layerBit = 1u << (canvas->GetNode().Layer() & 31);
        // Turning to the camera changes the root matrix only, which Place compares itself.
        placed.changeStamp = canvas->GetNode().ChangeStamp();
        if (placed.world && canvas->faceCamera && main)
            canvas->GetNode().SetRotation(main->GetNode().Rotation());
        (placed.world ? world_ : overlay_).push_back(placed);
    }
    // Canvases' orders are unique, so this is a stable order without a stable sort's buffer.
    std::sort(overlay_.begin(), overlay_.end(), CanvasBefore);
    std::sort(world_.begin(), world_.end(), CanvasBefore);

    const Surroundings surroundings{Screen::Width(), Screen::Height(),
                                    static_cast<int>(FontLibrary::Instance().DefaultRegion()),
                                    GlyphCache::Instance().Generation()};
    const bool everything = surroundings_ != surroundings;
    surroundings_ = surroundings;
    // Everything stamped up to now is seen by this run; what the run writes is stamped later.
    scene_ = Scene::HasCurrent() ? &Scene::Current() : nullptr;
    epoch_ = scene_ ? Scene::Current().NextChangeEpoch() : 0;

    const float scale = Canvas::ScreenScale();
    for (PlacedCanvas& placed : overlay_) {
        Vec2 size = placed.canvas->RootSize();
        auto* rect = placed.canvas->GetNode().GetComponent<RectTransform>();
        Vec2 pivot = rect ? rect->pivot : Vec2(0.5f);
        // Screen sizes are device pixels (the framebuffer), so this is the density that puts
        // one texel on one pixel on any display.
        placed.pixelsPerUnit = scale;
        Place(placed,
              glm::translate(glm::scale(Mat4(1.0f), Vec3(scale, scale, 1.0f)),
                             Vec3(pivot * size, 0.0f)),
              pivot, everything);
    }
    for (PlacedCanvas& placed : world_) {
        Node& node = placed.canvas->GetNode();
        placed.pixelsPerUnit = WorldPixelsPerUnit(*placed.canvas);
        auto* rect = node.GetComponent<RectTransform>();
        Place(placed, node.LocalToWorld(), rect ? rect->pivot : Vec2(0.5f), everything);
    }
    // Canvases gone, disabled or no longer roots: their records go too.
    std::erase_if(records_, [this](const auto& entry) { return entry.second.run != run_; });
}

void UILayout::Place(PlacedCanvas& placed, const Mat4& rootMatrix, Vec2 rootPivot,
                     bool everything) {
    Node& node = placed.canvas->GetNode();
    CanvasRecord& record = records_[placed.canvas->Order()];
    record.run = run_;
    const Vec2 rootSize = placed.canvas->RootSize();
    const bool changed = everything || !record.laidOut || &node.GetScene() != scene_ ||
                         placed.changeStamp > record.seenEpoch || rootMatrix != record.rootMatrix ||
                         rootPivot != record.rootPivot || rootSize != record.rootSize ||
                         placed.pixelsPerUnit != record.pixelsPerUnit ||
                         placed.world != record.world;
    if (changed) {
        record.laidOut = true;
        record.drawn = false;
        record.seenEpoch = epoch_;
        record.rootMatrix = rootMatrix;
        record.rootPivot = rootPivot;
        record.rootSize = rootSize;
        record.pixelsPerUnit = placed.pixelsPerUnit;
        record.world = placed.world;
        record.graphics.clear();
        out_ = &record.graphics;
        Inherited inherited;
        inherited.world = placed.world;
        Visit(node, true, rootSize, rootPivot, rootMatrix, inherited);
        out_ = nullptr;
        ++laidOut_;
    }
    placed.changed = !record.drawn;
    placed.graphics = record.graphics;
}

void UILayout::Visit(Node& node, bool isRoot, Vec2 parentSize, Vec2 parentPivot,
                     const Mat4& parentMatrix, Inherited inherited) {
    if (!node.ActiveSelf()) return;
    const NodeParts parts = FindParts(node);
    RectTransform* rect = parts.rect;

    // A node without a RectTransform is a point: no size, children anchored to it.
    Vec2 size(0.0f), pivot(0.5f);
    if (isRoot) {
        size = parentSize;
        pivot = parentPivot;
    } else if (rect) {
        // Before the matrix: it places the node.
        rect->SyncWithParent(parentSize, parentPivot);
        size = rect->SizeIn(parentSize);
        pivot = rect->pivot;
    }
    const Mat4 matrix = isRoot ? parentMatrix : ChildMatrix(parentMatrix, node);
    if (parts.group) {
        inherited.alpha *= std::clamp(parts.group->alpha, 0.0f, 1.0f);
        inherited.interactable = inherited.interactable && parts.group->interactable;
        inherited.blocksRaycasts = inherited.blocksRaycasts && parts.group->blocksRaycasts;
    }
    if (parts.layout && rect) {
        parts.layout->Arrange(*rect, size);
        if (!isRoot) size = rect->SizeIn(parentSize);
    }
    if (rect) rect->SetLastMatrix(matrix, inherited.world);

    const Vec4 localRect(-pivot * size, size);
    // Rows scrolled out of a mask's view cost nothing more: they are neither drawn nor hit.
    if (parts.hasGraphics && !(inherited.clipped && !inherited.world &&
                               OutsideClip(matrix, localRect, inherited.clip))) {
        for (const auto& owned : node.Components()) {
            Component* component = owned.get();
            if (component->Kind() != &Graphic::kKind || component->IsDestroyed() ||
                !component->Enabled())
                continue;
            PlacedGraphic& placed = out_->emplace_back();
            placed.node = &node;
            placed.graphic = static_cast<Graphic*>(component);
            placed.matrix = matrix;
            placed.rect = localRect;
            placed.alpha = inherited.alpha;
            placed.interactable = inherited.interactable;
            placed.blocksRaycasts = inherited.blocksRaycasts;
            placed.clipped = inherited.clipped;
            placed.clip = inherited.clip;
        }
    }
    if (parts.masks && rect && !inherited.world) {
        Vec4 clip = ScreenBounds(matrix, localRect);
        if (inherited.clipped)
            clip = Vec4(glm::max(Vec2(clip), Vec2(inherited.clip)),
                        glm::min(Vec2(clip.z, clip.w), Vec2(inherited.clip.z, inherited.clip.w)));
        inherited.clipped = true;
        inherited.clip = clip;
    }
    for (const auto& child : node.Children())
        Visit(*child, false, size, pivot, matrix, inherited);
}

}  // namespace engine::ui
