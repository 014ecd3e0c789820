#include "engine/render/DrawList2D.h"

namespace engine {

void DrawList2D::AddQuad(const Vec3 corners[4], const Vec2 uvs[4], const Vec4& color, int texture,
                         const Vec4* clip) {
    bool sameRun = !commands.empty() && commands.back().texture == texture &&
                   commands.back().clipped == (clip != nullptr) && (!clip || commands.back().clip == *clip);
    if (!sameRun) {
        DrawCommand2D command;
        command.texture = texture;
        command.clipped = clip != nullptr;
        if (clip) command.clip = *clip;
        command.firstIndex = static_cast<std::uint32_t>(indices.size());
        commands.push_back(command);
    }
    auto base = static_cast<std::uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], color});
    for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + index);
    commands.back().indexCount += 6;
}

}  // namespace engine
