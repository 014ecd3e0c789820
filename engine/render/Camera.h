#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

// A camera on a node: it looks along the node's forward (+Z) axis, with +Y up and +X to the
// right (a left-handed world). Several cameras draw each frame in the order of their depth.
class Camera : public Component {
  public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;  // lower draws first
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    std::uint32_t cullingMask = 0xffffffffu;  // layers drawn: bit n for layer n
    Vec4 rect{0, 0, 1, 1};                    // viewport: x, y, width, height as screen fractions

    // Width over height of this camera's part of the screen.
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    // x and y in [0, 1] across the camera's viewport (origin bottom left), z the distance in
    // front of the camera.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    // As above in screen pixels (origin bottom left).
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Ray ViewportPointToRay(const Vec2& viewport) const;
    Ray ScreenPointToRay(const Vec2& screenPixels) const;
    // Pixel rectangle of the viewport: x, y, width, height.
    Vec4 PixelRect() const;

    // The first enabled camera on an active node tagged "MainCamera", or nullptr.
    static Camera* Main();
    // Every enabled camera on an active node, by depth (then by the order they were enabled).
    // The list is the engine's own, valid until the next call.
    static const std::vector<Camera*>& AllCameras();
    long long Order() const { return order_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    long long order_ = 0;
};

}  // namespace engine
