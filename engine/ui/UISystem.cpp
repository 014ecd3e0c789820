/*
 * Runs the interface pass at most once a frame for each need, by comparing the frame count with
 * the frames last laid out and last drawn. Queries such as Raycast ask only for a layout, while
 * the collectors ask for draw lists too. Update keeps layout, hit records and draw lists in step,
 * in that order.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

UISystem& UISystem::Instance() {
    static UISystem system;
    return system;
}

void UISystem::Reset() {
    layout_.Clear();
    drawLists_.Clear();
    pointer_.Reset();
    // Marks both passes as not yet run, as at the start, so the next query lays out again even
    // within the same frame.
    laidOutFrame_ = drawnFrame_ = -1;
}

void UISystem::Update(bool buildMeshes) {
    layout_.Run();
    // The records hold node pointers and placed corners, so they are retaken after every Run.
    pointer_.RecordHits(layout_);
    stats_ = {};
    stats_.canvasesLaidOut = layout_.CanvasesLaidOut();
    for (const auto* canvases : {&layout_.Overlay(), &layout_.World()})
        for (const PlacedCanvas& placed : *canvases) {
            stats_.elements += static_cast<int>(placed.graphics.size());
            // Counted before MarkDrawn below declares the lists up to date.
            if (buildMeshes && placed.changed) ++stats_.canvasesDrawn;
        }
    if (buildMeshes) {
        drawLists_.Build(layout_);
        layout_.MarkDrawn();
        // Four vertices make a quad: a list of 40 counts as 10.
        for (const auto* canvases : {&layout_.Overlay(), &layout_.World()})
            for (const PlacedCanvas& placed : *canvases)
                stats_.quads += static_cast<int>(placed.canvas->List().vertices.size() / 4);
    }
    laidOutFrame_ = Time::FrameCount();
    // A pass without meshes leaves drawnFrame_ behind, so a later EnsureDrawn in the same frame
    // runs Update again.
    if (buildMeshes) drawnFrame_ = laidOutFrame_;
}

void UISystem::EnsureLaidOut() {
    if (laidOutFrame_ != Time::FrameCount()) Update(false);
}

void UISystem::EnsureDrawn() {
    if (drawnFrame_ != Time::FrameCount()) Update(true);
}

void UISystem::CollectOverlay(std::vector<const DrawList2D*>& out) {
    EnsureDrawn();
    for (const PlacedCanvas& placed : layout_.Overlay())
        if (!placed.canvas->List().commands.empty()) out.push_back(&placed.canvas->List());
}

// The lists are shared between cameras: each holds the projection of the camera that collected
// it last, which the renderer uses before it collects for the next camera.
void UISystem::CollectWorld(const Mat4& viewProjection, std::uint32_t layerMask,
                            std::vector<const DrawList2D*>& out) {
    EnsureDrawn();
    for (const PlacedCanvas& placed : layout_.World()) {
        DrawList2D& list = placed.canvas->List();
        // The mask keeps the shift within 32 bits: layer 33 becomes bit 1.
        if (!(layerMask & (1u << (placed.canvas->GetNode().Layer() & 31))) || list.commands.empty())
            continue;
        list.projection = viewProjection;
        out.push_back(&list);
    }
}

UISystem::Hit UISystem::Raycast(Vec2 screen) {
    EnsureLaidOut();
    return pointer_.Raycast(screen);
}

bool UISystem::CenterOnScreen(const RectTransform& rect, Vec2& screen) {
    EnsureLaidOut();
    Vec4 local = rect.LocalRect();
    return UIPointer::LocalToScreen(rect, Vec2(local.x + local.z / 2, local.y + local.w / 2),
                                    screen);
}

void UISystem::ProcessPointer() {
    // Going through Raycast brings the layout up to date before the hit records are read.
    pointer_.Process([this](Vec2 screen) { return Raycast(screen); });
}

}  // namespace engine::ui
