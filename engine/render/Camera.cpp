/*
 * Computes a camera's matrices, converts points between world, viewport and screen, and keeps the
 * list of enabled cameras. World to screen runs through the view and projection matrices and then
 * PixelRect; the way back turns a screen point into a viewport point and unprojects it as a ray.
 * OnEnable and OnDisable maintain the shared list, from which Main and AllCameras choose and sort.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// A static inside a function is built on first use, so the list exists even if a camera is enabled
// during static initialisation.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
long long nextOrder = 0;

bool DrawsBefore(const Camera* a, const Camera* b) {
    return a->depth != b->depth ? a->depth < b->depth : a->Order() < b->Order();
}

}  // namespace

void Camera::OnEnable() {
    // Each enabling takes a new number, so a camera switched off and on again draws after others
    // of the same depth.
    order_ = nextOrder++;
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

float Camera::Aspect() const {
    Vec4 pixels = PixelRect();
    // A viewport without height gets an aspect of 1 instead of a division by zero.
    return pixels.w > 0 ? pixels.z / pixels.w : 1.0f;
}

// On an 800x600 screen, a rect of {0.5, 0, 0.5, 1} gives {400, 0, 400, 600}, the right half.
Vec4 Camera::PixelRect() const {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    return {rect.x * w, rect.y * h, rect.z * w, rect.w * h};
}

Mat4 Camera::ViewMatrix() const {
    const Node& node = GetNode();
    // Only position and rotation are used; the node's scale would otherwise distort the view.
    Mat4 cameraToWorld =
        glm::translate(Mat4(1.0f), node.Position()) * glm::mat4_cast(node.Rotation());
    return glm::inverse(cameraToWorld);
}

Mat4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    if (orthographic) {
        float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane,
                               farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    Vec4 view = ViewMatrix() * Vec4(world, 1.0f);
    Vec4 clip = ProjectionMatrix() * view;
    Vec3 ndc = clip.w != 0 ? Vec3(clip) / clip.w : Vec3(clip);
    // Maps x and y from [-1, 1] to [0, 1], so 0.5 becomes 0.75. z is the view-space depth, not the
    // projected one, which is what ViewportToWorldPoint expects back.
    return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, view.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    Ray ray = ViewportPointToRay(Vec2(viewport));
    // Orthographic rays start on the near plane, so with a near distance of 0.3 a depth of 5 lies
    // 4.7 along the ray.
    if (orthographic) return ray.origin + ray.direction * (viewport.z - nearClipPlane);
    // The ray starts on the near plane; scale so that the depth along forward is viewport.z.
    Vec3 forward = GetNode().Forward();
    float along = glm::dot(ray.direction, forward);
    Vec3 eye = GetNode().Position();
    // The depth is measured along forward, not along the ray. For a ray 60 degrees off forward,
    // along is 0.5, so a depth of 10 lies 20 units from the eye.
    return eye + ray.direction * (along != 0 ? viewport.z / along : viewport.z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec3 viewport = WorldToViewportPoint(world);
    Vec4 pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.z, pixels.y + viewport.y * pixels.w, viewport.z};
}

Ray Camera::ViewportPointToRay(const Vec2& viewport) const {
    Mat4 inverse = glm::inverse(ViewProjection());
    Vec2 ndc = viewport * 2.0f - 1.0f;
    // Depths -1 and 1 are the near and far planes, matching the NO (negative one to one)
    // projections above; another depth convention would shift the ray's origin.
    Vec4 nearPoint = inverse * Vec4(ndc, -1.0f, 1.0f);
    Vec4 farPoint = inverse * Vec4(ndc, 1.0f, 1.0f);
    // An inverted perspective matrix yields homogeneous points, so each is divided by its own w
    // before the two are subtracted.
    Vec3 from = Vec3(nearPoint) / nearPoint.w;
    Vec3 to = Vec3(farPoint) / farPoint.w;
    return {from, glm::normalize(to - from)};
}

Ray Camera::ScreenPointToRay(const Vec2& screenPixels) const {
    Vec4 pixels = PixelRect();
    Vec2 viewport((screenPixels.x - pixels.x) / pixels.z, (screenPixels.y - pixels.y) / pixels.w);
    return ViewportPointToRay(viewport);
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    // One pass finds the tagged camera that draws first; equal depths go to the one enabled
    // earlier.
    for (Camera* camera : EnabledCameras())
        if (camera->GetNode().CompareTag("MainCamera") && (!main || DrawsBefore(camera, main)))
            main = camera;
    return main;
}

const std::vector<Camera*>& Camera::AllCameras() {
    static std::vector<Camera*> sorted;
    // Sorted anew on each call because depth is a public field that can change without notice.
    // Working on a copy also keeps a caller's loop intact if a camera is enabled or disabled
    // during it.
    sorted.assign(EnabledCameras().begin(), EnabledCameras().end());
    // Orders are unique, so this sort is as stable as it needs to be, and allocates nothing.
    std::sort(sorted.begin(), sorted.end(), DrawsBefore);
    return sorted;
}

}  // namespace engine
