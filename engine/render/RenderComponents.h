#pragma once

namespace engine {

// Makes the rendering components known to templates: MeshRenderer, Light, Camera,
// SeaBackdrop, Starfield (parameters in engine/templates.md).
void RegisterRenderComponents();

}  // namespace engine
