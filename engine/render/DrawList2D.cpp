#include "engine/render/DrawList2D.h"

namespace engine {

void DrawList2D::AddQuad(const Vec3 corners[4], const Vec2 uvs[4], const Vec4& color, int texture,
                         const Vec4* clip) {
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
    auto base = static_cast<std::uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i)
        vertices.push_back({corners[i], uvs[i], color});
    for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u})
        indices.push_back(base + index);
    commands.back().indexCount += 6;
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
