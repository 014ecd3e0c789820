#pragma once
#include <memory>

#include "engine/render/RenderBackend.h"

namespace engine::gl {

// The OpenGL ES 3.0 / WebGL2 backend. Needs a current context with a depth buffer when made and
// whenever it is used.
std::unique_ptr<RenderBackend> CreateRenderBackend();

}  // namespace engine::gl
