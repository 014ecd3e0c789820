/*
 * Registers the render components, installs the renderer and has it draw in the Render phase;
 * uninstalling takes these down again.
 */
#include "engine/app/Engine.h"
#include "engine/app/Modules.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"

namespace engine {

void InstallRenderModule(Engine& engine) {
    RegisterRenderComponents();
    Renderer::Install();
    engine.AddSystem(Engine::FramePhase::Render, [] {
        // Looked up each frame, so a frame without a current renderer draws nothing.
        if (Renderer* renderer = Renderer::Current()) renderer->RenderFrame();
    });
}

void UninstallRenderModule(Engine& /*engine*/) {
    Renderer::Uninstall();
    MeshLibrary::Reset();
}

}  // namespace engine
