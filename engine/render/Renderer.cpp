/*
 * Runs a frame from start to finish: it gathers the meshes submitted for this frame, uploads
 * changed textures, draws one pass per camera, then puts the overlay lists over the whole picture.
 * Submission has to come before the passes, because the queue turns what it holds into batches for
 * each camera. The statistics are zeroed at the start and filled along the way, so they describe
 * one frame.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderable.h"
#include "engine/render/TextureRegistry.h"
#include "engine/scene/Node.h"

namespace engine {

// A missing backend becomes a NullRenderBackend, so backend_ is never null and the drawing code
// needs no checks.
Renderer::Renderer(std::unique_ptr<RenderBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullRenderBackend>()) {}

void Renderer::Install() {
    current_ = std::make_unique<Renderer>(factory_ ? factory_() : nullptr);
}

void Renderer::RenderFrame() {
    stats_ = RenderStats{};
    MeshRenderer::WriteChanged();
    queue_.Clear();
    for (const Renderable* renderable : Renderable::All()) {
        queue_.SetSequence(renderable->Sequence());
        renderable->Submit(queue_);
    }
    stats_.submitted = queue_.Size();

    // Runs once, ahead of the first pass; pixels marked changed later in the frame go up with the
    // next one.
    UploadChangedTextures();
    backend_->BeginFrame(Screen::Width(), Screen::Height());
    SceneLight light = Light::Current();
    // Wrapped so that the waves keep full float precision in long sessions.
    auto time = static_cast<float>(std::fmod(Time::UnscaledTimeSinceStart(), 3600.0));
    // The passes walk a copy, so a change to the camera list while drawing cannot upset the loop.
    cameras_.assign(Camera::AllCameras().begin(), Camera::AllCameras().end());
    for (const Camera* camera : cameras_)
        DrawPass(*camera, light, time);

    lists_.clear();
    DrawListSources::CollectOverlay(lists_);
    backend_->BeginOverlay();
    DrawLists(lists_);
    backend_->EndFrame();
    queue_.EndFrame();
}

void Renderer::DrawPass(const Camera& camera, const SceneLight& light, float time) {
    PassInfo pass;
    pass.viewport = camera.PixelRect();
    // SolidColor and Skybox clear colour and depth, Nothing clears neither, and any other flag
    // clears depth alone, keeping the picture underneath.
    pass.clearColor = camera.clearFlags == Camera::ClearFlags::SolidColor ||
                      camera.clearFlags == Camera::ClearFlags::Skybox;
    pass.clearDepth = camera.clearFlags != Camera::ClearFlags::Nothing;
    pass.background = camera.backgroundColor;
    pass.viewProjection = camera.ViewProjection();
    pass.eye = camera.GetNode().Position();
    pass.light = light;
    pass.time = time;
    backend_->BeginPass(pass);
    ++stats_.passes;

    const PassBatches& batches = queue_.BuildPass(&camera, pass.viewProjection, pass.eye,
                                                  camera.GetNode().Forward(), camera.cullingMask);
    if (queue_.LastPassWasBuilt()) ++stats_.passesBuilt;
    // Both draws get the whole array, since transparent batches also count their first instance
    // from its start. Opaque meshes go first so that transparent ones blend over them.
    std::span<const InstanceData> instances(batches.instances);
    if (!batches.opaque.empty()) backend_->DrawMeshes(instances, batches.opaque);
    if (!batches.transparent.empty()) backend_->DrawMeshes(instances, batches.transparent);
    CountMeshes(batches.opaque);
    CountMeshes(batches.transparent);

    lists_.clear();
    DrawListSources::CollectWorld(pass.viewProjection, camera.cullingMask, lists_);
    DrawLists(lists_);
}

void Renderer::CountMeshes(const std::vector<MeshBatch>& batches) {
    for (const MeshBatch& batch : batches) {
        ++stats_.meshBatches;
        ++stats_.drawCalls;
        stats_.instances += static_cast<int>(batch.instanceCount);
        // A mesh of 12 triangles drawn 5 times adds 60 triangles but a single draw call. The cast
        // widens before multiplying, so large scenes do not overflow an int.
        stats_.triangles += static_cast<long long>(MeshLibrary::Get(batch.mesh).TriangleCount()) *
                            batch.instanceCount;
    }
}

void Renderer::DrawLists(const std::vector<const DrawList2D*>& lists) {
    for (const DrawList2D* list : lists) {
        if (!list || list->commands.empty()) continue;
        backend_->DrawList(*list);
        for (const DrawCommand2D& command : list->commands) {
            if (command.indexCount == 0) continue;
            ++stats_.listCommands;
            ++stats_.drawCalls;
            stats_.triangles += command.indexCount / 3;
        }
    }
}

void Renderer::UploadChangedTextures() {
    // Leaving here also means that no pending painter is run by Get below.
    if (!backend_->NeedsTexturePixels()) return;
    if (textureGeneration_ != TextureRegistry::Generation()) {
        // The registry started again: its ids now name other images.
        textureGeneration_ = TextureRegistry::Generation();
        // Without this, a new texture 3 at version 1 would pass for the old texture 3 at version 1
        // and never be uploaded.
        uploadedVersions_.clear();
    }
    // Count is read again on each turn, so textures that a painter creates during Get are uploaded
    // in this same loop.
    for (int id = 1; id <= TextureRegistry::Count(); ++id) {
        unsigned version = TextureRegistry::Version(id);
        auto [it, fresh] = uploadedVersions_.try_emplace(id, 0u);
        if (!fresh && it->second == version) continue;
        it->second = version;
        backend_->UploadTexture(id, TextureRegistry::Get(id), TextureRegistry::Smooth(id));
        ++stats_.textureUploads;
    }
}

}  // namespace engine
