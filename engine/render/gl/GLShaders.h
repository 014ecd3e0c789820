#pragma once

// The shader sources, one dialect (GLSL ES 3.00) for OpenGL ES 3.0 and WebGL2. The mesh shader
// is compiled once per shading with one of LIT, UNLIT, SEA or STARS defined.
namespace engine::gl {

extern const char* const kMeshVertexShader;
extern const char* const kMeshFragmentShader;
extern const char* const kListVertexShader;
extern const char* const kListFragmentShader;

}  // namespace engine::gl
