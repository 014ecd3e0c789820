/*
 * Feeds one draw list several groups of quads through a callback that fills in the corners, then
 * checks the commands, vertices and indices that come out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawList2D.h"

using engine::DrawCommand2D;
using engine::DrawList2D;
using engine::Vec4;

// Quads added at once join the run before them when texture and clip match, their vertices land in
// order, and each quad's two triangles index its own four vertices.
TEST(DrawList2DTest, QuadsAddedAtOnceJoinMatchingRunsAndIndexTheirOwnVertices) {
    const Vec4 clip(0, 0, 10, 10), otherClip(0, 0, 5, 5);
    struct Add {
        std::size_t count;
        int texture;
        const Vec4* clip;
    };
    // Nine quads in all. The first two entries share a run of 3 quads, or 18 indices; the empty
    // one adds no run; the next makes 6 indices. The two with the same clip join into 24, and
    // another clip starts a last run of 6, although its texture is the same.
    const Add adds[] = {{2, 1, nullptr}, {1, 1, nullptr}, {0, 2, nullptr},   {1, 2, nullptr},
                        {3, 2, &clip},   {1, 2, &clip},   {1, 2, &otherClip}};
    DrawList2D list;
    float quadNumber = 0;
    for (const Add& add : adds) {
        std::size_t asked = 0;
        list.AddQuads(
            add.count, add.texture,
            [&](std::size_t quad, engine::Vertex2D* corners) {
                // The quad number restarts at 0 with each call, while quadNumber runs on over all
                // calls. Counting asked here proves that quads are requested in order and once
                // each.
                EXPECT_EQ(quad, asked++);
                for (int corner = 0; corner < 4; ++corner)
                    corners[corner].position = engine::Vec3(quadNumber, corner, 0);
                ++quadNumber;
            },
            add.clip);
        EXPECT_EQ(asked, add.count);
    }
    struct Run {
        int texture;
        bool clipped;
        std::uint32_t firstIndex, indexCount;
    };
    const Run runs[] = {{1, false, 0, 18}, {2, false, 18, 6}, {2, true, 24, 24}, {2, true, 48, 6}};
    ASSERT_EQ(list.commands.size(), std::size(runs));
    for (std::size_t i = 0; i < std::size(runs); ++i) {
        const DrawCommand2D& command = list.commands[i];
        EXPECT_EQ(command.texture, runs[i].texture) << "run " << i;
        EXPECT_EQ(command.clipped, runs[i].clipped) << "run " << i;
        EXPECT_EQ(command.firstIndex, runs[i].firstIndex) << "run " << i;
        EXPECT_EQ(command.indexCount, runs[i].indexCount) << "run " << i;
    }
    EXPECT_EQ(list.commands[3].clip, otherClip);
    ASSERT_EQ(list.vertices.size(), 9u * 4);
    ASSERT_EQ(list.indices.size(), 9u * 6);
    for (std::uint32_t quad = 0; quad < 9; ++quad) {
        const std::uint32_t* index = &list.indices[quad * 6];
        const std::uint32_t base = quad * 4;
        // Two triangles share the diagonal from the first corner to the third. Quad 2 has base 8
        // and gives 8, 9, 10, 8, 10, 11.
        EXPECT_EQ(std::vector<std::uint32_t>(index, index + 6),
                  (std::vector<std::uint32_t>{base, base + 1, base + 2, base, base + 2, base + 3}))
            << "quad " << quad;
        // The callback stored the quad's number in x and the corner's in y, so a misplaced vertex
        // shows where it came from.
        for (std::uint32_t corner = 0; corner < 4; ++corner)
            EXPECT_EQ(list.vertices[base + corner].position,
                      engine::Vec3(static_cast<float>(quad), static_cast<float>(corner), 0));
    }
}
