#pragma once

namespace engine::ui {

// Registers the interface components with the template component registry, each reading its
// parameters from the template (documented in engine/templates.md).
void RegisterUIComponents();

}  // namespace engine::ui
