/*
 * Turns quads into vertices, indices and draw commands, and keeps the registry of callbacks that
 * hand lists to a caller. A quad goes through AddQuads, which has AddQuadIndices pick the command
 * and write the indices before the vertices are added. Neighbouring quads with the same texture
 * and clip share one command. Collectors of both kinds sit in one static list and run in the order
 * they were added.
 */
#include "engine/render/DrawList2D.h"

namespace engine {

void DrawList2D::AddQuad(const Vec3 corners[4], const Vec2 uvs[4], const Vec4& color, int texture,
                         const Vec4* clip) {
    AddQuads(
        1, texture,
        [&](std::size_t, Vertex2D* quad) {
            for (int i = 0; i < 4; ++i)
                quad[i] = {corners[i], uvs[i], color};
        },
        clip);
}

void DrawList2D::AddQuadIndices(std::size_t count, int texture, const Vec4* clip) {
    if (count == 0) return;
    // Only the last command is compared, since joining an earlier one would change the drawing
    // order: textures 1, 1, 2, 1 give three commands.
    bool sameRun = !commands.empty() && commands.back().texture == texture &&
                   commands.back().clipped == (clip != nullptr) &&
                   (!clip || commands.back().clip == *clip);
    if (!sameRun) {
        DrawCommand2D command;
        command.texture = texture;
        command.clipped = clip != nullptr;
        if (clip) command.clip = *clip;
        command.firstIndex = static_cast<std::uint32_t>(indices.size());
        commands.push_back(command);
    }
    const std::size_t firstIndex = indices.size();
    indices.resize(firstIndex + 6 * count);
    std::uint32_t* index = indices.data() + firstIndex;
    // These indices point at vertices that AddQuads appends afterwards, so the vertex count must
    // still be the old one here. With 8 vertices present, one quad gets 8, 9, 10 and 8, 10, 11.
    for (auto base = static_cast<std::uint32_t>(vertices.size()),
              end = static_cast<std::uint32_t>(vertices.size() + 4 * count);
         base < end; base += 4, index += 6) {
        index[0] = base;
        index[1] = base + 1;
        index[2] = base + 2;
        index[3] = base;
        index[4] = base + 2;
        index[5] = base + 3;
    }
    commands.back().indexCount += static_cast<std::uint32_t>(6 * count);
}

int DrawListSources::AddOverlayCollector(OverlayCollector collector) {
    entries_.push_back({nextId_, std::move(collector), nullptr});
    return nextId_++;
}

int DrawListSources::AddWorldCollector(WorldCollector collector) {
    entries_.push_back({nextId_, nullptr, std::move(collector)});
    return nextId_++;
}

void DrawListSources::Remove(int id) {
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
}

void DrawListSources::CollectOverlay(std::vector<const DrawList2D*>& out) {
    for (const auto& entry : entries_)
        if (entry.overlay) entry.overlay(out);
}

void DrawListSources::CollectWorld(const Mat4& viewProjection, std::uint32_t layerMask,
                                   std::vector<const DrawList2D*>& out) {
    for (const auto& entry : entries_)
        if (entry.world) entry.world(viewProjection, layerMask, out);
}

}  // namespace engine
