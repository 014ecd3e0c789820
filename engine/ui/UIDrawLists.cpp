/*
 * Turns placed graphics into the quads of each changed canvas's draw list. Build visits overlay
 * canvases, then world ones; Draw has each graphic write its quads into scratch_, then moves,
 * tints and fades them. Screen quads gather in the batcher and reach the list at the flush, while
 * world quads go there at once. One batcher serves all screen canvases, so each flush must come
 * before the next canvas starts.
 */
#include "engine/ui/UIDrawLists.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIGeometry.h"

namespace engine::ui {
namespace {

// Text drawn at its own size and unturned: moved by under a pixel onto the pixel grid.
Vec3 PixelSnap(const Mat4& matrix, const Vec4& rect) {
    const float scale = Canvas::ScreenScale();
    if (std::abs(matrix[0][1]) >= 1e-6f || std::abs(matrix[1][0]) >= 1e-6f ||
        std::abs(matrix[0][0] - scale) >= 1e-4f * scale ||
        std::abs(matrix[1][1] - scale) >= 1e-4f * scale)
        return Vec3(0.0f);
    // A corner at (10.3, 20.8) gives a shift of (-0.3, 0.2), at most half a pixel on each axis.
    Vec2 pixel(Apply(matrix, Vec2(rect.x, rect.y)));
    return Vec3(glm::round(pixel) - pixel, 0.0f);
}

}  // namespace

void UIDrawLists::Clear() {
    batcher_.Clear();
}

int UIDrawLists::Build(const UILayout& layout) {
    int quads = 0;
    // One unit is one pixel, with the origin at the bottom-left.
    const Mat4 screenProjection = glm::ortho(0.0f, static_cast<float>(Screen::Width()), 0.0f,
                                             static_cast<float>(Screen::Height()), -1.0f, 1.0f);
    for (const auto* canvases : {&layout.Overlay(), &layout.World()}) {
        for (const PlacedCanvas& canvas : *canvases) {
            if (!canvas.changed) continue;
            DrawList2D& list = canvas.canvas->List();
            list.Clear();
            list.depthTest = canvas.world;
            if (!canvas.world) list.projection = screenProjection;
            // World canvases keep the order their quads come in: they go to the list directly.
            DrawList2D* direct = canvas.world ? &list : nullptr;
            for (const PlacedGraphic& placed : canvas.graphics)
                quads += Draw(placed, canvas, direct);
            if (!direct) batcher_.Flush(list, true);
        }
    }
    return quads;
}

int UIDrawLists::Draw(const PlacedGraphic& placed, const PlacedCanvas& canvas, DrawList2D* direct) {
    if (placed.alpha <= 0.0f) return 0;
    Graphic& graphic = *placed.graphic;
    scratch_.clear();
    graphic.AddQuads(GraphicContext{placed.rect, canvas.pixelsPerUnit}, scratch_);
    const Vec4& clip = placed.clip;
    // Nested masks that do not meet give a crossed clip: x from 0 to 80 within 100 to 200 becomes
    // left 100, right 80.
    if (placed.clipped && (clip.z <= clip.x || clip.w <= clip.y)) return 0;
    if (!direct) batcher_.BeginElement();
    // One shift for the whole graphic, so the gaps between its quads stay the same.
    Vec3 shift(0.0f);
    if (graphic.SnapsToPixels() && !canvas.world) shift = PixelSnap(placed.matrix, placed.rect);
    const Vec4 tint = graphic.Tint();
    int quads = 0;
    for (const UIQuad& quad : scratch_) {
        Vec4 color = quad.color * tint;
        color.w *= placed.alpha;
        // Tested after tint and fade, as either can take the last alpha.
        if (color.w <= 0.0f) continue;
        Vec3 corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = Apply(placed.matrix, quad.position[i]) + shift;
        const Vec4* quadClip = placed.clipped ? &clip : nullptr;
        if (direct)
            direct->AddQuad(corners, quad.uv, color, quad.texture, quadClip);
        else
            batcher_.Add(corners, quad.uv, color, quad.texture, quadClip);
        ++quads;
    }
    return quads;
}

}  // namespace engine::ui
