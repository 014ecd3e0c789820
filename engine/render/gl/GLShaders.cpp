/*
 * Holds the GLSL text of two shader programs: one places, shades and animates meshes, the other
 * draws textured, coloured vertices through a single projection. No source starts with a #version
 * line, so the code that compiles them has to put that, a float precision for the fragment stages
 * and the mesh shading's define in front.
 */
#include "engine/render/gl/GLShaders.h"

namespace engine::gl {

// The meaning of aParams depends on the shading. Under SEA, x scales the wave height, y is the
// wave length (a divisor, so not zero) and z the speed; waves are taken from world x and z, after
// the model matrix. Under STARS, aUV carries brightness and twinkle phase, and aParams.x above
// zero makes the brightness factor swing between 0.2 and 1.0.
const char* const kMeshVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aParams;

uniform mat4 uViewProjection;
uniform float uTime;

out vec3 vWorld;
out vec4 vColor;
out vec2 vUV;
out float vShade;

#ifdef SEA
// Three travelling waves of falling size; the sum stays within -1..1.
float Waves(vec2 p, float waveLength, float t) {
    float k = 6.2831853 / waveLength;
    return 0.5 * sin(dot(p, vec2(0.8, 0.6)) * k + t * 1.1)
         + 0.3 * sin(dot(p, vec2(-0.45, 0.89)) * k * 1.7 + t * 1.6)
         + 0.2 * sin(dot(p, vec2(0.95, -0.31)) * k * 2.9 + t * 2.3);
}
#endif

void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vColor = aColor;
    vUV = aUV;
    vShade = 1.0;
#ifdef SEA
    float height = Waves(world.xz, aParams.y, uTime * aParams.z);
    world.y += height * aParams.x;
    vShade = height;
#endif
#ifdef STARS
    float twinkle = 0.6 + 0.4 * sin(uTime * aParams.x * 1.7 + aUV.y);
    vShade = aUV.x * (aParams.x > 0.0 ? twinkle : 1.0);
#endif
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

// Normals come from screen derivatives of vWorld, so faces moved by the waves are lit by their new
// slope. uLightDirection points away from the light, hence the minus. The soft edge is full up to
// 0.15 from the UV centre and gone at 0.5.
const char* const kMeshFragmentShader = R"(
in vec3 vWorld;
in vec4 vColor;
in vec2 vUV;
in float vShade;

uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform bool uSoftEdge;

out vec4 fragColor;

// Flat shading without normals: the surface's slope across the screen gives the face's normal,
// turned towards the viewer.
vec3 FaceNormal() {
    return normalize(cross(dFdy(vWorld), dFdx(vWorld)));
}

vec3 Lit(vec3 albedo) {
    float diffuse = max(dot(FaceNormal(), -uLightDirection), 0.0);
    return albedo * (uAmbient + uLightColor * diffuse);
}

void main() {
    float alpha = vColor.a;
    if (uSoftEdge) alpha *= 1.0 - smoothstep(0.3, 1.0, length(vUV - 0.5) * 2.0);
#if defined(LIT)
    vec3 rgb = Lit(vColor.rgb);
#elif defined(SEA)
    // Troughs darker, crests lighter.
    float crest = vShade * 0.5 + 0.5;
    vec3 rgb = Lit(mix(vColor.rgb * 0.78, min(vColor.rgb * 1.15 + 0.04, vec3(1.0)), crest));
#elif defined(STARS)
    vec3 rgb = vColor.rgb * vShade;
#else
    vec3 rgb = vColor.rgb;
#endif
    fragColor = vec4(rgb, alpha);
}
)";

// There is no model matrix here, so positions must already be in the space uProjection expects.
const char* const kListVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;

uniform mat4 uProjection;

out vec2 vUV;
out vec4 vColor;

void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// The texture is always sampled, so plain colour needs a white one bound.
const char* const kListFragmentShader = R"(
in vec2 vUV;
in vec4 vColor;

uniform sampler2D uTexture;

out vec4 fragColor;

void main() {
    fragColor = texture(uTexture, vUV) * vColor;
}
)";

}  // namespace engine::gl
