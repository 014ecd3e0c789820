/*
 * Checks that the batcher merges elements into few draw commands without changing what is seen.
 * Boxes go in as one quad each, with their index stored in the red channel, and come out as a draw
 * list. The tests count or list its commands, or look up which box ends on top at a point. Passing
 * false for reordering gives the list to compare against, with the boxes in the order they were
 * added.
 */
#include "engine/ui/UIBatcher.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

// The clip is borrowed, not copied, so it has to outlive the call to Batch. Null means the box is
// not clipped.
struct Box {
    Vec2 low, high;
    int texture;
    const Vec4* clip = nullptr;
};

// Each box is one element; its colour's red channel carries its index.
DrawList2D Batch(const std::vector<Box>& boxes, bool reorder = true) {
    UIBatcher batcher;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& box = boxes[i];
        // Corners run from the low one round to the opposite one and on. TopAt counts on this
        // order: it reads the first and third vertex of each quad as low and high.
        const Vec3 corners[4] = {Vec3(box.low, 0), Vec3(box.high.x, box.low.y, 0),
                                 Vec3(box.high, 0), Vec3(box.low.x, box.high.y, 0)};
        const Vec2 uvs[4] = {Vec2(0), Vec2(1, 0), Vec2(1), Vec2(0, 1)};
        batcher.BeginElement();
        batcher.Add(corners, uvs, Vec4(static_cast<float>(i), 0, 0, 1), box.texture, box.clip);
    }
    DrawList2D list;
    batcher.Flush(list, reorder);
    return list;
}

// Which element is drawn last over a point.
int TopAt(const DrawList2D& list, Vec2 point) {
    // Later quads overwrite earlier ones, so the last one over the point wins, and -1 means none
    // covers it. Points exactly on an edge count as outside.
    int top = -1;
    for (std::size_t quad = 0; quad * 4 < list.vertices.size(); ++quad) {
        Vec2 low(list.vertices[quad * 4].position), high(list.vertices[quad * 4 + 2].position);
        if (point.x > low.x && point.x < high.x && point.y > low.y && point.y < high.y)
            top = static_cast<int>(list.vertices[quad * 4].color.x);
    }
    return top;
}

}  // namespace

TEST(UIBatcher, RowsOfIconsAndLabelsDrawInTwoCalls) {
    std::vector<Box> boxes;
    // Rows are 100 apart and 90 high, so no row touches the next and all labels can wait until the
    // panels and icons are drawn. In the order added, each row needs one command for panel and
    // icon and one for its label, 20 in all.
    for (int row = 0; row < 10; ++row) {
        float y = row * 100.0f;
        boxes.push_back({{0, y}, {700, y + 90}, 1});         // panel, icon atlas
        boxes.push_back({{10, y + 10}, {80, y + 80}, 1});    // icon on it
        boxes.push_back({{100, y + 20}, {400, y + 70}, 2});  // label, glyph page
    }
    DrawList2D list = Batch(boxes);
    EXPECT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(Batch(boxes, false).commands.size(), 20u);
}

TEST(UIBatcher, OverlapsKeepTheirOrder) {
    const Vec4 clip(0, 0, 50, 50);
    struct Case {
        const char* name;
        std::vector<Box> boxes;
        std::vector<int> textures;  // of the commands, in order
    };
    // In the first case the third box overlaps the second between 8 and 15, so it cannot move
    // ahead of it to join the first. In the last case the unclipped third box joins the first past
    // the clipped one, which leaves two commands with the same texture.
    const Case cases[] = {
        {"each covers the one before",
         {{{0, 0}, {10, 10}, 1}, {{5, 5}, {15, 15}, 2}, {{8, 8}, {20, 20}, 1}},
         {1, 2, 1}},
        {"a later one beside the middle joins the first",
         {{{0, 0}, {10, 10}, 1}, {{5, 5}, {15, 15}, 2}, {{0, 20}, {10, 30}, 1}},
         {1, 2}},
        {"edges that only touch do not overlap",
         {{{0, 0}, {10, 10}, 1}, {{10, 0}, {20, 10}, 2}, {{20, 0}, {30, 10}, 1}},
         {1, 2}},
        {"a clip is a batch of its own",
         {{{0, 0}, {10, 10}, 1}, {{20, 0}, {30, 10}, 1, &clip}, {{40, 0}, {50, 10}, 1}},
         {1, 1}},
    };
    for (const auto& c : cases) {
        DrawList2D list = Batch(c.boxes);
        std::vector<int> textures;
        for (const auto& command : list.commands)
            textures.push_back(command.texture);
        EXPECT_EQ(textures, c.textures) << c.name;
    }
}

// Whatever the batching does, every point shows the element that was drawn last over it.
TEST(UIBatcher, ThePictureStaysTheSame) {
    // The fixed seed gives the same boxes on each run of a build.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> position(0, 900), size(5, 200);
    std::uniform_int_distribution<int> texture(0, 3);
    std::vector<Box> boxes;
    for (int i = 0; i < 300; ++i) {
        Vec2 low(position(random), position(random));
        boxes.push_back({low, low + Vec2(size(random), size(random)), texture(random)});
    }
    DrawList2D original = Batch(boxes, false);
    DrawList2D batched = Batch(boxes);
    // Without this bound the comparison below would also pass if nothing had been merged.
    EXPECT_LT(batched.commands.size(), original.commands.size() / 2);
    // Corners start below 900 and sides are at most 200, so sampling up to 1100 covers every box.
    for (float x = 1.5f; x < 1100; x += 7)
        for (float y = 1.5f; y < 1100; y += 7)
            ASSERT_EQ(TopAt(batched, {x, y}), TopAt(original, {x, y})) << x << "," << y;
}
