/*
 * Checks the camera's conversions between world, viewport and screen, and the rays it casts back
 * into the world. Known points with results worked out by hand fix the conventions first; round
 * trips over a table of orthographic and perspective cameras then check that the directions agree
 * with each other. The fixture's scene owns the cameras, and the results depend on the global
 * screen size, which some tests change.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"

using engine::Camera;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

struct CameraCase {
    std::string name;
    bool orthographic;
    Vec3 position;
    Vec3 lookAt;
    // Left, bottom, width and height as fractions of the screen.
    Vec4 rect;
};

// The deck's orthographic camera looking down at an angle, the map's perspective camera, and
// cameras that use only part of the screen.
const std::vector<CameraCase> kCameras = {
    {"ortho straight", true, Vec3(0, 0, -10), Vec3(0, 0, 0), Vec4(0, 0, 1, 1)},
    {"ortho deck angle", true, Vec3(-40, 60, -40), Vec3(0, 0, 0), Vec4(0, 0, 1, 1)},
    {"ortho top strip", true, Vec3(5, 30, 5), Vec3(5, 0, 6), Vec4(0, 0.8f, 1, 0.2f)},
    {"perspective straight", false, Vec3(0, 0, -10), Vec3(0, 0, 0), Vec4(0, 0, 1, 1)},
    {"perspective map", false, Vec3(0, 100, -46.5f), Vec3(0, 0, 0), Vec4(0, 0, 1, 1)},
    {"perspective corner", false, Vec3(3, 8, -12), Vec3(0, 1, 0), Vec4(0.5f, 0.25f, 0.5f, 0.5f)},
};

class CameraTest : public ::testing::Test {
  protected:
    // The screen size is global. Setting it before and after each test keeps the sizes some of
    // them choose from reaching the next.
    CameraTest() { engine::Screen::Set(750, 1624); }
    ~CameraTest() override { engine::Screen::Set(750, 1624); }

    // The position is set before LookAt, since the direction to the target depends on where the
    // node stands.
    Camera* Make(const CameraCase& c) {
        engine::Node* node = scene_.CreateNode(c.name);
        node->SetLocalPosition(c.position);
        node->LookAt(c.lookAt);
        auto* camera = node->AddComponent<Camera>();
        camera->orthographic = c.orthographic;
        camera->orthographicSize = 20;
        camera->fieldOfView = 60;
        camera->rect = c.rect;
        return camera;
    }

    engine::Scene scene_;
};

// Projects the point onto the ray's line and measures what is left, which is right only for a
// direction of length 1. Points behind the origin count as well, so a caller that cares has to
// check for that separately.
float DistanceToRay(const engine::Ray& ray, const Vec3& point) {
    Vec3 along = ray.origin + ray.direction * glm::dot(point - ray.origin, ray.direction);
    return glm::length(point - along);
}

}  // namespace

TEST_F(CameraTest, KnownPointsLandWhereExpected) {
    engine::Screen::Set(800, 400);  // aspect 2
    engine::Node* node = scene_.CreateNode("camera");
    auto* camera = node->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    // With a size of 5 and aspect 2 the orthographic view reaches 5 up and 10 sideways. In
    // perspective, 60 degrees is the full vertical angle: at depth 10 the view reaches 10 *
    // tan(30°), about 5.77, up and twice that sideways. The viewport's z is the distance along the
    // view.
    struct {
        bool orthographic;
        Vec3 world;
        Vec3 viewport;
    } cases[] = {
        {true, Vec3(0, 0, 10), Vec3(0.5f, 0.5f, 10)},
        {true, Vec3(0, 5, 3), Vec3(0.5f, 1, 3)},
        {true, Vec3(-10, -5, 3), Vec3(0, 0, 3)},  // half width = size * aspect
        {false, Vec3(0, 10 * std::tan(glm::radians(30.0f)), 10), Vec3(0.5f, 1, 10)},
        {false, Vec3(20 * std::tan(glm::radians(30.0f)), 0, 10), Vec3(1, 0.5f, 10)},
    };
    for (const auto& c : cases) {
        // One camera serves all rows, so each row also checks that a changed projection takes
        // effect at once.
        camera->orthographic = c.orthographic;
        camera->fieldOfView = 60;
        Vec3 viewport = camera->WorldToViewportPoint(c.world);
        EXPECT_NEAR(viewport.x, c.viewport.x, 1e-4f) << c.orthographic;
        EXPECT_NEAR(viewport.y, c.viewport.y, 1e-4f) << c.orthographic;
        EXPECT_NEAR(viewport.z, c.viewport.z, 1e-4f) << c.orthographic;
        Vec3 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.viewport.x * 800, 0.05f);
        EXPECT_NEAR(screen.y, c.viewport.y * 400, 0.05f);
    }
}

TEST_F(CameraTest, ViewportRoundTripsAndRaysPassThroughTheirPoint) {
    const std::vector<Vec3> points = {Vec3(0, 0, 0), Vec3(7, 2, -3), Vec3(-12, 0.5f, 9),
                                      Vec3(3, -1, 20)};
    for (const auto& c : kCameras) {
        Camera* camera = Make(c);
        for (const Vec3& point : points) {
            Vec3 viewport = camera->WorldToViewportPoint(point);
            // A point behind a perspective camera wouldn't survive the round trip, so every point
            // has to lie ahead of every camera.
            ASSERT_GT(viewport.z, 0) << c.name;
            Vec3 back = camera->ViewportToWorldPoint(viewport);
            // The allowed error grows with depth: 0.002 at depth 1, but 0.1 at depth 99, as float
            // precision falls with distance.
            EXPECT_LT(glm::distance(back, point), 1e-3f * (1 + viewport.z)) << c.name;

            engine::Ray ray = camera->ViewportPointToRay(Vec2(viewport));
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-4f) << c.name;
            EXPECT_LT(DistanceToRay(ray, point), 1e-3f * (1 + viewport.z)) << c.name;
            EXPECT_GT(glm::dot(point - ray.origin, ray.direction), 0)
                << c.name << ": the point is ahead";

            Vec3 screen = camera->WorldToScreenPoint(point);
            engine::Ray screenRay = camera->ScreenPointToRay(Vec2(screen));
            EXPECT_LT(DistanceToRay(screenRay, point), 1e-3f * (1 + viewport.z)) << c.name;
        }
        camera->GetNode().Destroy();
    }
}

TEST_F(CameraTest, TapPicksTheDeckPointUnderTheFinger) {
    // A tap through the camera onto the deck plane (y = 0) finds the point drawn under it.
    for (const auto& c : kCameras) {
        // Cameras at y = 0 look along the deck plane itself, so their rays would never cross it at
        // a single point.
        if (c.position.y <= 0) continue;
        Camera* camera = Make(c);
        for (Vec3 target : {Vec3(0, 0, 0), Vec3(10, 0, 4), Vec3(-6, 0, -2)}) {
            Vec3 screen = camera->WorldToScreenPoint(target);
            engine::Ray ray = camera->ScreenPointToRay(Vec2(screen));
            ASSERT_LT(ray.direction.y, 0) << c.name;
            // Solves origin.y + t * direction.y = 0. From a height of 60 with direction.y = -0.6,
            // t is 100. The assertion above rules out a division by zero.
            Vec3 hit = ray.At(-ray.origin.y / ray.direction.y);
            EXPECT_LT(glm::distance(hit, target), 1e-2f) << c.name;
        }
        camera->GetNode().Destroy();
    }
}

TEST_F(CameraTest, ViewportFollowsTheCameraRectAndTheScreen) {
    CameraCase c{"half", true, Vec3(0, 0, -10), Vec3(0, 0, 0), Vec4(0.5f, 0, 0.5f, 1)};
    Camera* camera = Make(c);
    // Half of 750 pixels is 375, both as left edge and as width. The middle of that half is 375 +
    // 187.5 = 562.5, and half the height is 812.
    Vec4 pixels = camera->PixelRect();
    EXPECT_FLOAT_EQ(pixels.x, 375);
    EXPECT_FLOAT_EQ(pixels.z, 375);
    EXPECT_FLOAT_EQ(camera->Aspect(), 375.0f / 1624.0f);
    // The centre of the camera's half is the centre of its view.
    Vec3 screen = camera->WorldToScreenPoint(Vec3(0, 0, 0));
    EXPECT_NEAR(screen.x, 375 + 187.5f, 0.05f);
    EXPECT_NEAR(screen.y, 812, 0.05f);

    engine::Screen::Set(1000, 500);  // a resized window reshapes the projection
    // The camera's half is now 500 by 500, so its aspect is 1 and the view reaches 20 units
    // sideways. The point at x = 20 therefore lands on the screen's right edge, pixel 1000.
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);
    EXPECT_NEAR(camera->WorldToScreenPoint(Vec3(20, 0, 0)).x, 1000, 0.05f);
}
