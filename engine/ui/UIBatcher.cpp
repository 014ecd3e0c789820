/*
 * Gathers quads into runs of neighbours that share texture and clip, then hands them to a draw
 * list with runs of the same batch brought together. Add grows the last run or opens a new one,
 * and keeps each run's screen bounds. Flush has AssignDepths turn overlaps into depths, sorts run
 * indices by depth and batch, and copies the quads out. Runs refer to quads by index, so quads_
 * and runs_ must be filled and cleared together.
 */
#include "engine/ui/UIBatcher.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine::ui {
namespace {

constexpr float kCell = 128.0f;  // pixels a side of the grid that finds overlapping runs
constexpr int kMaxCells = 64;    // per axis

// Strict comparisons: boxes that only share an edge do not overlap, so touching neighbours may
// still be batched together.
bool Overlap(Vec2 lowA, Vec2 highA, Vec2 lowB, Vec2 highB) {
    return lowA.x < highB.x && lowB.x < highA.x && lowA.y < highB.y && lowB.y < highA.y;
}

}  // namespace

void UIBatcher::Clear() {
    quads_.clear();
    runs_.clear();
    newElement_ = true;
}

void UIBatcher::Add(const Vec3 corners[4], const Vec2 uvs[4], const Vec4& color, int texture,
                    const Vec4* clip) {
    Quad quad;
    Vec2 low(corners[0]), high(corners[0]);
    for (int i = 0; i < 4; ++i) {
        quad.corners[i] = corners[i];
        quad.uv[i] = uvs[i];
        low = glm::min(low, Vec2(corners[i]));
        high = glm::max(high, Vec2(corners[i]));
    }
    quad.color = color;
    Run candidate;
    candidate.texture = texture;
    candidate.clipped = clip != nullptr;
    if (clip) candidate.clip = *clip;
    // A new element opens a run even for the same batch, which keeps the bounds to one element:
    // two far-apart icons do not claim the space between them.
    if (newElement_ || runs_.empty() || !runs_.back().SameBatch(candidate)) {
        candidate.first = static_cast<int>(quads_.size());
        candidate.low = low;
        candidate.high = high;
        runs_.push_back(candidate);
        newElement_ = false;
    }
    Run& run = runs_.back();
    run.low = glm::min(run.low, low);
    run.high = glm::max(run.high, high);
    ++run.count;
    quads_.push_back(quad);
}

// A run's depth is one more than that of any earlier overlapping run of another batch, and no
// less than that of an earlier overlapping run of its own batch.
void UIBatcher::AssignDepths() {
    Vec2 low(1e9f), high(-1e9f);
    for (const Run& run : runs_) {
        low = glm::min(low, run.low);
        high = glm::max(high, run.high);
    }
    int columns = std::clamp(static_cast<int>(std::ceil((high.x - low.x) / kCell)), 1, kMaxCells);
    int rows = std::clamp(static_cast<int>(std::ceil((high.y - low.y) / kCell)), 1, kMaxCells);
    // Bounds 1000 pixels wide give 8 columns of 125; past 64 * 128 = 8192 pixels the cells widen
    // instead of growing in number.
    Vec2 cell((high.x - low.x) / static_cast<float>(columns),
              (high.y - low.y) / static_cast<float>(rows));
    // Keeps the range lambda from dividing by zero when the bounds have no extent.
    cell = glm::max(cell, Vec2(1e-3f));
    grid_.assign(static_cast<std::size_t>(columns * rows), {});
    // Holds the last run that looked at each run, so one found in several cells is tested once
    // without resetting the marks.
    seen_.assign(runs_.size(), -1);
    auto range = [&](const Run& run, int& x0, int& y0, int& x1, int& y1) {
        x0 = std::clamp(static_cast<int>((run.low.x - low.x) / cell.x), 0, columns - 1);
        y0 = std::clamp(static_cast<int>((run.low.y - low.y) / cell.y), 0, rows - 1);
        x1 = std::clamp(static_cast<int>((run.high.x - low.x) / cell.x), 0, columns - 1);
        y1 = std::clamp(static_cast<int>((run.high.y - low.y) / cell.y), 0, rows - 1);
    };
    for (int index = 0; index < static_cast<int>(runs_.size()); ++index) {
        Run& run = runs_[static_cast<std::size_t>(index)];
        int x0, y0, x1, y1;
        range(run, x0, y0, x1, y1);
        int depth = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                for (int other : grid_[static_cast<std::size_t>(y * columns + x)]) {
                    if (seen_[static_cast<std::size_t>(other)] == index) continue;
                    seen_[static_cast<std::size_t>(other)] = index;
                    const Run& earlier = runs_[static_cast<std::size_t>(other)];
                    if (!Overlap(run.low, run.high, earlier.low, earlier.high)) continue;
                    // Two separate rows of icon and overlapping label: icons get depth 0, labels
                    // 1, so the sort yields both icons, then both labels.
                    depth = std::max(depth, earlier.depth + (earlier.SameBatch(run) ? 0 : 1));
                }
        run.depth = depth;
        // Entered after the lookup, so a run meets only earlier runs, whose depths are final.
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                grid_[static_cast<std::size_t>(y * columns + x)].push_back(index);
    }
}

void UIBatcher::Flush(DrawList2D& list, bool reorder) {
    order_.resize(runs_.size());
    for (std::size_t i = 0; i < runs_.size(); ++i)
        order_[i] = static_cast<int>(i);
    if (reorder && runs_.size() > 1) {
        AssignDepths();
        // Stable by the index as the last key, without the buffer a stable sort allocates.
        std::sort(order_.begin(), order_.end(), [&](int a, int b) {
            // Depth comes first, so overlapping runs of different batches keep their order;
            // overlapping runs of equal depth share a batch and fall to the index.
            const Run& x = runs_[static_cast<std::size_t>(a)];
            const Run& y = runs_[static_cast<std::size_t>(b)];
            return std::tie(x.depth, x.texture, x.clipped, x.clip.x, x.clip.y, x.clip.z, x.clip.w,
                            a) < std::tie(y.depth, y.texture, y.clipped, y.clip.x, y.clip.y,
                                          y.clip.z, y.clip.w, b);
        });
    }
    for (int index : order_) {
        const Run& run = runs_[static_cast<std::size_t>(index)];
        for (int i = run.first; i < run.first + run.count; ++i) {
            const Quad& quad = quads_[static_cast<std::size_t>(i)];
            list.AddQuad(quad.corners, quad.uv, quad.color, run.texture,
                         run.clipped ? &run.clip : nullptr);
        }
    }
    Clear();
}

}  // namespace engine::ui
