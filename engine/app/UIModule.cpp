/*
 * Connects the UI to an engine: asset loading for sprites, hit testing, draw list collection and
 * pointer handling. The callbacks go through process-wide singletons, so uninstalling has to
 * remove them and reset the caches before another engine starts. Caches are also reset on install,
 * so a run does not depend on how the previous one ended.
 */
#include "engine/app/Engine.h"
#include "engine/app/Modules.h"
#include "engine/icons/IconAtlas.h"
#include "engine/render/DrawList2D.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/UIComponentReaders.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// The ids returned on registration, kept because Remove needs them on uninstall.
int overlayCollector = 0;
int worldCollector = 0;

// Glyph and icon textures belong to the texture registry of one run.
void ResetCaches() {
    GlyphCache::Instance().Reset();
    IconAtlases::Instance().Reset();
    ui::UISystem::Instance().Reset();
}

}  // namespace

void InstallUIModule(Engine& engine) {
    ResetCaches();
    ui::RegisterUIComponents();
    std::string root = engine.GetResources().Root();
    FontLibrary::Instance().SetSearchDirectories(FontLibrary::DefaultSearchDirectories(root));
    // The root is captured by value because the maker is called after this function has returned.
    engine.GetResources().SetAssetMaker<Sprite>(
        [root](std::string_view path) { return IconAtlases::Instance().Load(root, path); });
    UIEventSystem::SetHitTester(
        [](const Vec2& screen) { return ui::UISystem::Instance().HitsUI(screen); });
    overlayCollector = DrawListSources::AddOverlayCollector(
        [](std::vector<const DrawList2D*>& out) { ui::UISystem::Instance().CollectOverlay(out); });
    worldCollector =
        DrawListSources::AddWorldCollector([](const Mat4& viewProjection, std::uint32_t layerMask,
                                              std::vector<const DrawList2D*>& out) {
            ui::UISystem::Instance().CollectWorld(viewProjection, layerMask, out);
        });
    // Added after the engine's own input system, so the pointer is processed with this frame's
    // input, and before the motion module's collider taps.
    engine.AddSystem(Engine::FramePhase::BeforeScene,
                     [] { ui::UISystem::Instance().ProcessPointer(); });
}

void UninstallUIModule(Engine& /*engine*/) {
    DrawListSources::Remove(overlayCollector);
    DrawListSources::Remove(worldCollector);
    overlayCollector = worldCollector = 0;
    UIEventSystem::SetHitTester(nullptr);
    ResetCaches();
}

}  // namespace engine
