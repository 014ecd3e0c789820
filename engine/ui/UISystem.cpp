#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {
namespace {

Mat4 LocalMatrix(const Node& node) {
    Mat4 matrix = glm::translate(Mat4(1.0f), node.LocalPosition());
    const Quat& rotation = node.LocalRotation();
    if (rotation.w != 1.0f || rotation.x != 0.0f || rotation.y != 0.0f || rotation.z != 0.0f)
        matrix *= glm::mat4_cast(rotation);
    const Vec3& scale = node.LocalScale();
    if (scale != Vec3(1.0f)) matrix = glm::scale(matrix, scale);
    return matrix;
}

Vec3 Apply(const Mat4& matrix, Vec2 point) {
    return Vec3(matrix * Vec4(point, 0.0f, 1.0f));
}

void ScreenBounds(const Mat4& matrix, const Vec2 (&corners)[4], Vec2& low, Vec2& high) {
    low = Vec2(1e9f);
    high = Vec2(-1e9f);
    for (Vec2 corner : corners) {
        Vec2 screen(Apply(matrix, corner));
        low = glm::min(low, screen);
        high = glm::max(high, screen);
    }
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

// Solves point = a + s (b - a) + t (d - a) on the plane of a parallelogram.
bool InsideParallelogram(Vec2 point, Vec2 a, Vec2 b, Vec2 d) {
    Vec2 u = b - a, v = d - a, w = point - a;
    float determinant = u.x * v.y - u.y * v.x;
    if (std::abs(determinant) < 1e-9f) return false;
    float s = (w.x * v.y - w.y * v.x) / determinant;
    float t = (u.x * w.y - u.y * w.x) / determinant;
    return s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

template <typename T>
T* FindInParents(Node* node) {
    for (; node; node = node->Parent())
        if (T* found = node->GetComponent<T>(); found && found->IsActiveAndEnabled()) return found;
    return nullptr;
}

bool CanvasBefore(const Canvas* a, const Canvas* b) {
    if (a->layer != b->layer) return a->layer < b->layer;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->Order() < b->Order();
}

}  // namespace

UISystem& UISystem::Instance() {
    static UISystem system;
    return system;
}

void UISystem::Reset() {
    batcher_.Clear();
    overlay_.clear();
    world_.clear();
    hits_.clear();
    laidOutFrame_ = drawnFrame_ = -1;
    pressed_ = nullptr;
    scroll_ = nullptr;
    dragging_ = false;
}

void UISystem::Update(bool buildMeshes) {
    overlay_.clear();
    world_.clear();
    hits_.clear();
    stats_ = {};
    buildMeshes_ = buildMeshes;
    for (Canvas* canvas : Canvas::All()) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsRoot()) continue;
        (canvas->renderMode == RenderMode::WorldSpace ? world_ : overlay_).push_back(canvas);
    }
    std::stable_sort(overlay_.begin(), overlay_.end(), CanvasBefore);
    std::stable_sort(world_.begin(), world_.end(), CanvasBefore);

    const float scale = Canvas::ScreenScale();
    const Mat4 screenProjection = glm::ortho(0.0f, static_cast<float>(Screen::Width()), 0.0f,
                                             static_cast<float>(Screen::Height()), -1.0f, 1.0f);
    for (Canvas* canvas : overlay_) {
        if (buildMeshes) {
            canvas->List().Clear();
            canvas->List().projection = screenProjection;
            canvas->List().depthTest = false;
        }
        Vec2 size = canvas->RootSize();
        auto* rect = canvas->GetNode().GetComponent<RectTransform>();
        Vec2 pivot = rect ? rect->pivot : Vec2(0.5f);
        Mat4 base = glm::translate(glm::scale(Mat4(1.0f), Vec3(scale, scale, 1.0f)),
                                   Vec3(pivot * size, 0.0f));
        VisitState state;
        state.canvas = canvas;
        // Screen sizes are device pixels (the framebuffer), so this is the density that puts
        // one texel on one pixel on any display.
        state.pixelsPerUnit = scale;
        Visit(canvas->GetNode(), true, size, pivot, base, state);
        if (buildMeshes) batcher_.Flush(canvas->List(), true);
    }
    const Camera* main = Camera::Main();
    for (Canvas* canvas : world_) {
        Node& node = canvas->GetNode();
        if (canvas->faceCamera && main) node.SetRotation(main->GetNode().Rotation());
        if (buildMeshes) {
            canvas->List().Clear();
            canvas->List().depthTest = true;
        }
        VisitState state;
        state.canvas = canvas;
        state.world = true;
        state.pixelsPerUnit = WorldPixelsPerUnit(*canvas);
        auto* rect = node.GetComponent<RectTransform>();
        Visit(node, true, canvas->RootSize(), rect ? rect->pivot : Vec2(0.5f), node.LocalToWorld(),
              state);
        if (buildMeshes) batcher_.Flush(canvas->List(), false);
    }
    laidOutFrame_ = Time::FrameCount();
    if (buildMeshes) drawnFrame_ = laidOutFrame_;
}

void UISystem::Visit(Node& node, bool isRoot, Vec2 parentSize, Vec2 parentPivot,
                     const Mat4& parentMatrix, VisitState state) {
    if (!node.ActiveSelf()) return;
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    LayoutGroup* layout = nullptr;
    bool masks = false;
    Graphic* graphics[4];
    int graphicCount = 0;
    for (const auto& owned : node.Components()) {
        Component* component = owned.get();
        if (component->IsDestroyed()) continue;
        if (auto* found = dynamic_cast<RectTransform*>(component)) {
            if (!rect) rect = found;
        } else if (auto* graphic = dynamic_cast<Graphic*>(component)) {
            if (graphic->Enabled() && graphicCount < 4) graphics[graphicCount++] = graphic;
        } else if (auto* canvasGroup = dynamic_cast<CanvasGroup*>(component)) {
            if (canvasGroup->Enabled()) group = canvasGroup;
        } else if (auto* layoutGroup = dynamic_cast<LayoutGroup*>(component)) {
            if (layoutGroup->Enabled()) layout = layoutGroup;
        } else if (dynamic_cast<RectMask*>(component)) {
            masks = masks || component->Enabled();
        }
    }

    // A node without a RectTransform is a point: no size, children anchored to it.
    Vec2 size(0.0f), pivot(0.5f);
    Mat4 matrix = isRoot ? parentMatrix : parentMatrix * LocalMatrix(node);
    if (isRoot) {
        size = parentSize;
        pivot = parentPivot;
    } else if (rect) {
        rect->SyncWithParent(parentSize, parentPivot);
        matrix = parentMatrix * LocalMatrix(node);
        size = rect->SizeIn(parentSize);
        pivot = rect->pivot;
    }
    if (group) {
        state.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    if (layout && rect) {
        layout->Arrange(*rect, size);
        if (!isRoot) size = rect->SizeIn(parentSize);
    }
    if (rect) rect->SetLastMatrix(matrix, state.world);

    const Vec4 localRect(-pivot * size, size);
    const Vec2 corners[4] = {
        Vec2(localRect.x, localRect.y), Vec2(localRect.x + size.x, localRect.y),
        Vec2(localRect.x + size.x, localRect.y + size.y), Vec2(localRect.x, localRect.y + size.y)};
    // Rows scrolled out of a mask's view cost nothing more: they are neither drawn nor hit.
    bool hidden = false;
    if (graphicCount > 0 && state.clipped && !state.world) {
        Vec2 low, high;
        ScreenBounds(matrix, corners, low, high);
        hidden = high.x < state.clip.x || high.y < state.clip.y || low.x > state.clip.z ||
                 low.y > state.clip.w;
    }
    for (int i = 0; i < graphicCount && !hidden; ++i) {
        Graphic* graphic = graphics[i];
        ++stats_.elements;
        if (graphic->raycastTarget && state.blocksRaycasts) {
            HitRecord record;
            for (int c = 0; c < 4; ++c)
                record.corners[c] = Apply(matrix, corners[c]);
            record.world = state.world;
            record.layerBit = 1u << (state.canvas->GetNode().Layer() & 31);
            record.clipped = state.clipped;
            record.clip = state.clip;
            record.node = &node;
            record.graphic = graphic;
            record.interactable = state.interactable;
            hits_.push_back(record);
        }
        if (buildMeshes_ && state.alpha > 0.0f) {
            scratch_.clear();
            graphic->AddQuads(GraphicContext{localRect, state.pixelsPerUnit}, scratch_);
            Vec2 corner(localRect.x, localRect.y);
            Emit(matrix, graphic->Tint(), state, graphic->SnapsToPixels() ? &corner : nullptr);
        }
    }
    if (masks && rect && !state.world) {
        Vec2 low, high;
        ScreenBounds(matrix, corners, low, high);
        Vec4 clip(low, high);
        if (state.clipped)
            clip = Vec4(glm::max(Vec2(clip), Vec2(state.clip)),
                        glm::min(Vec2(clip.z, clip.w), Vec2(state.clip.z, state.clip.w)));
        state.clipped = true;
        state.clip = clip;
    }
    for (const auto& child : node.Children())
        Visit(*child, false, size, pivot, matrix, state);
}

void UISystem::Emit(const Mat4& matrix, const Vec4& tint, const VisitState& state,
                    const Vec2* snapCorner) {
    if (state.clipped && (state.clip.z <= state.clip.x || state.clip.w <= state.clip.y)) return;
    batcher_.BeginElement();
    // Text drawn at its own size and unturned: move it by under a pixel onto the pixel grid.
    Vec3 shift(0.0f);
    const float scale = Canvas::ScreenScale();
    if (snapCorner && !state.world && std::abs(matrix[0][1]) < 1e-6f &&
        std::abs(matrix[1][0]) < 1e-6f && std::abs(matrix[0][0] - scale) < 1e-4f * scale &&
        std::abs(matrix[1][1] - scale) < 1e-4f * scale) {
        Vec2 pixel(Apply(matrix, *snapCorner));
        shift = Vec3(glm::round(pixel) - pixel, 0.0f);
    }
    for (const UIQuad& quad : scratch_) {
        Vec4 color = quad.color * tint;
        color.w *= state.alpha;
        if (color.w <= 0.0f) continue;
        Vec3 corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = Apply(matrix, quad.position[i]) + shift;
        batcher_.Add(corners, quad.uv, color, quad.texture, state.clipped ? &state.clip : nullptr);
        ++stats_.quads;
    }
}

void UISystem::EnsureLaidOut() {
    if (laidOutFrame_ != Time::FrameCount()) Update(false);
}

void UISystem::EnsureDrawn() {
    if (drawnFrame_ != Time::FrameCount()) Update(true);
}

void UISystem::CollectOverlay(std::vector<const DrawList2D*>& out) {
    EnsureDrawn();
    for (Canvas* canvas : overlay_)
        if (!canvas->List().commands.empty()) out.push_back(&canvas->List());
}

// The lists are shared between cameras: each holds the projection of the camera that collected
// it last, which the renderer uses before it collects for the next camera.
void UISystem::CollectWorld(const Mat4& viewProjection, std::uint32_t layerMask,
                            std::vector<const DrawList2D*>& out) {
    EnsureDrawn();
    for (Canvas* canvas : world_) {
        if (!(layerMask & (1u << (canvas->GetNode().Layer() & 31))) ||
            canvas->List().commands.empty())
            continue;
        canvas->List().projection = viewProjection;
        out.push_back(&canvas->List());
    }
}

bool UISystem::Contains(const HitRecord& record, Vec2 screen) const {
    if (record.clipped && (screen.x < record.clip.x || screen.y < record.clip.y ||
                           screen.x > record.clip.z || screen.y > record.clip.w))
        return false;
    return InsideParallelogram(screen, Vec2(record.corners[0]), Vec2(record.corners[1]),
                               Vec2(record.corners[3]));
}

UISystem::Hit UISystem::Raycast(Vec2 screen) {
    EnsureLaidOut();
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it)
        if (!it->world && Contains(*it, screen)) return {it->node, it->graphic, it->interactable};

    std::vector<Camera*> cameras = Camera::AllCameras();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        Vec4 pixels = (*camera)->PixelRect();
        if (screen.x < pixels.x || screen.y < pixels.y || screen.x > pixels.x + pixels.z ||
            screen.y > pixels.y + pixels.w)
            continue;
        Ray ray = (*camera)->ScreenPointToRay(screen);
        for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
            if (!it->world || !((*camera)->cullingMask & it->layerBit)) continue;
            Vec3 a = it->corners[0], u = it->corners[1] - a, v = it->corners[3] - a;
            Vec3 normal = glm::cross(u, v);
            float facing = glm::dot(normal, ray.direction);
            if (std::abs(facing) < 1e-9f) continue;
            float distance = glm::dot(normal, a - ray.origin) / facing;
            if (distance < 0) continue;
            Vec3 w = ray.At(distance) - a;
            float uu = glm::dot(u, u), vv = glm::dot(v, v);
            if (uu <= 0 || vv <= 0) continue;
            // The rectangle's sides are perpendicular, so the projections give its coordinates.
            float s = glm::dot(w, u) / uu, t = glm::dot(w, v) / vv;
            if (s >= 0 && s <= 1 && t >= 0 && t <= 1)
                return {it->node, it->graphic, it->interactable};
        }
    }
    return {};
}

bool UISystem::ScreenToLocal(const RectTransform& rect, Vec2 screen, Vec2& local) const {
    const Mat4& matrix = rect.LastMatrix();
    if (std::abs(glm::determinant(matrix)) < 1e-12f) return false;
    Mat4 inverse = glm::inverse(matrix);
    if (!rect.LastInWorld()) {
        local = Vec2(inverse * Vec4(screen, 0.0f, 1.0f));
        return true;
    }
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    Ray ray = camera->ScreenPointToRay(screen);
    Vec3 origin(inverse * Vec4(ray.origin, 1.0f));
    Vec3 direction(inverse * Vec4(ray.direction, 0.0f));
    if (std::abs(direction.z) < 1e-9f) return false;
    local = Vec2(origin - direction * (origin.z / direction.z));
    return true;
}

void UISystem::Forget(const Component* component) {
    if (component == pressed_) pressed_ = nullptr;
    if (component == scroll_) {
        scroll_ = nullptr;
        dragging_ = false;
    }
}

void UISystem::ProcessPointer() {
    bool down = Input::GetMouseButtonDown(), held = Input::GetMouseButton(),
         up = Input::GetMouseButtonUp();
    if (!down && !held && !up) return;
    Vec2 position = Input::MousePosition();
    auto buttonAt = [&](const Hit& hit) -> Button* {
        Button* button = hit.interactable ? FindInParents<Button>(hit.node) : nullptr;
        return button && button->Interactable() ? button : nullptr;
    };
    auto viewportPoint = [&](Vec2 screen, Vec2& local) {
        RectTransform* viewport = scroll_ ? scroll_->Viewport() : nullptr;
        return viewport && ScreenToLocal(*viewport, screen, local);
    };

    if (down) {
        Hit hit = Raycast(position);
        pressed_ = buttonAt(hit);
        scroll_ = FindInParents<ScrollRect>(hit.node);
        dragging_ = false;
        pressPosition_ = position;
        if (pressed_) pressed_->SetPressed(true);
    }
    if (held && !down) {
        if (scroll_ && !dragging_ &&
            glm::length(position - pressPosition_) > kDragThreshold * Canvas::ScreenScale()) {
            if (pressed_) pressed_->SetPressed(false);
            pressed_ = nullptr;
            Vec2 local;
            if (viewportPoint(pressPosition_, local)) {
                dragging_ = true;
                scroll_->BeginDrag(local);
            }
        }
        Vec2 local;
        if (dragging_ && scroll_ && viewportPoint(position, local)) {
            scroll_->Drag(local);
        } else if (pressed_) {
            // Pressed looks only while the pointer stays on the button.
            pressed_->SetPressed(buttonAt(Raycast(position)) == pressed_);
        }
    }
    if (up) {
        if (dragging_ && scroll_) {
            scroll_->EndDrag();
        } else if (pressed_) {
            Button* released = buttonAt(Raycast(position));
            Button* button = pressed_;
            button->SetPressed(false);
            pressed_ = nullptr;
            if (released == button && !Input::PointerCanceled()) button->Click();
        }
        pressed_ = nullptr;
        scroll_ = nullptr;
        dragging_ = false;
    }
}

}  // namespace engine::ui
