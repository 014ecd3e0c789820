/*
 * Builds nodes from JSON text and checks what the render components hold afterwards. The fixture
 * owns an engine and a helper that parses the text and instantiates it without a parent. The first
 * test gives valid values and reads them back from the components, as well as through the static
 * lookups for the current light and the main camera. The second gives one bad parameter at a time
 * and looks for a logged warning and, on mesh renderers, for the default shape and colour.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SeaBackdrop.h"
#include "engine/render/Starfield.h"
#include "engine/resources/Template.h"

using namespace engine;

namespace {

// The engine registers the components that templates name.
class RenderComponentsTest : public ::testing::Test {
  protected:
    // Made anew for each test, before the test body runs, so the component types are known by the
    // time Build parses anything.
    Engine engine_{EngineConfig{}};

    // A parse failure is reported here with the parser's error text, but EXPECT lets the test go
    // on and the result is then null. Callers must therefore assert on the returned node before
    // they use it.
    Node* Build(const std::string& json) {
        std::string error;
        auto made = Template::Parse("test", json, error);
        EXPECT_TRUE(made) << error;
        return made ? made->Instantiate(nullptr) : nullptr;
    }
};

}  // namespace

TEST_F(RenderComponentsTest, TemplatesMakeEveryRenderComponent) {
    Node* root = Build(R"({"name": "root", "children": [
        {"name": "hull", "layer": 2, "components": [{"type": "MeshRenderer", "mesh": "roundedBox",
            "size": [4, 1, 9], "radius": 0.5, "color": "#808890", "offset": [0, 0.5, 0]}]},
        {"name": "shadow", "components": [{"type": "MeshRenderer", "mesh": "plane", "size": [3, 1, 3],
            "color": "#00000066", "transparent": true, "softEdge": true}]},
        {"name": "arrow", "components": [{"type": "MeshRenderer", "mesh": "outline", "size": [1, 0.2, 1],
            "points": [[0, 0], [1, 0], [0.5, 1]], "unlit": true}]},
        {"name": "sun", "rotation": [90, 0, 0], "components": [{"type": "Light", "color": "#FFEEDD",
            "intensity": 0.5, "ambient": [0.2, 0.3, 0.4]}]},
        {"name": "cam", "tag": "MainCamera", "components": [{"type": "Camera", "orthographic": true,
            "size": 60, "depth": 2, "clear": "depth", "cullingMask": [0, 5], "rect": [0, 0.5, 1, 0.5],
            "background": "#102030"}]},
        {"name": "sea", "components": [{"type": "SeaBackdrop", "size": [500, 400], "waveHeight": 1.5}]},
        {"name": "sky", "components": [{"type": "Starfield", "count": 20, "seed": 3, "twinkle": 0}]}
    ]})");
    // Stops the test here on a failed parse, since the lookups below dereference root.
    ASSERT_TRUE(root);

    auto* hull = root->Find("hull")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(hull);
    EXPECT_EQ(hull->Shape().kind, MeshKind::RoundedBox);
    EXPECT_EQ(hull->Shape().size, Vec3(4, 1, 9));
    EXPECT_FLOAT_EQ(hull->Shape().radius, 0.5f);
    EXPECT_EQ(hull->Offset(), Vec3(0, 0.5f, 0));
    // Two hex digits make one channel from 0 to 1: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(hull->Color().x, 0x80 / 255.0f, 1e-6f);
    EXPECT_FALSE(hull->GetMaterial().state.transparent);

    const RenderState& shadow =
        root->Find("shadow")->GetComponent<MeshRenderer>()->GetMaterial().state;
    EXPECT_TRUE(shadow.transparent);
    EXPECT_TRUE(shadow.softEdge);
    // The JSON sets transparent and softEdge but not doubleSided, so this value is a default that
    // follows from the others.
    EXPECT_TRUE(shadow.doubleSided) << "transparent planes show from both sides by default";
    auto* arrow = root->Find("arrow")->GetComponent<MeshRenderer>();
    EXPECT_EQ(arrow->Shape().kind, MeshKind::Outline);
    EXPECT_EQ(arrow->Shape().points.size(), 3u);
    EXPECT_EQ(arrow->GetMaterial().state.shading, Shading::Unlit);

    auto* light = root->Find("sun")->GetComponent<Light>();
    ASSERT_TRUE(light);
    EXPECT_FLOAT_EQ(light->intensity, 0.5f);
    EXPECT_EQ(light->ambient, Vec3(0.2f, 0.3f, 0.4f));
    // No light is passed in: instantiating the sun node is enough to make it the current light.
    // Its quarter turn about x swings the forward axis down to y = -1, with a small tolerance for
    // rounding in the rotation.
    SceneLight current = Light::Current();
    EXPECT_NEAR(current.direction.y, -1, 1e-5f)
        << "shines along its forward axis, here straight down";

    auto* camera = root->Find("cam")->GetComponent<Camera>();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 60);
    EXPECT_EQ(camera->clearFlags, Camera::ClearFlags::Depth);
    // The JSON lists layer numbers, and each one sets its own bit: layers 0 and 5 give 1 + 32 =
    // 33.
    EXPECT_EQ(camera->cullingMask, (1u << 0) | (1u << 5));
    EXPECT_EQ(camera->rect, Vec4(0, 0.5f, 1, 0.5f));
    EXPECT_EQ(Camera::Main(), camera);

    auto* sea = root->Find("sea")->GetComponent<SeaBackdrop>();
    ASSERT_TRUE(sea);
    EXPECT_EQ(sea->size, Vec2(500, 400));
    EXPECT_FLOAT_EQ(sea->waveHeight, 1.5f);
    auto* sky = root->Find("sky")->GetComponent<Starfield>();
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->count, 20);
    EXPECT_EQ(sky->seed, 3u);
}

// A bad value costs only a warning: the node and its component are still made. Each case pairs a
// component's JSON with a piece of the warning it must cause. Layer 40, for example, has no bit in
// a 32-bit mask.
TEST_F(RenderComponentsTest, BadParametersKeepDefaultsAndSaySo) {
    struct {
        const char* component;
        const char* expectedLog;
    } cases[] = {
        {R"({"type": "MeshRenderer", "mesh": "teapot"})", "MeshRenderer mesh unknown: teapot"},
        {R"({"type": "MeshRenderer", "mesh": "outline"})", "outline needs \"points\""},
        {R"({"type": "MeshRenderer", "mesh": "outline", "points": [[0, 0], "x"]})", "\"points\""},
        {R"({"type": "MeshRenderer", "color": "red"})", "\"color\""},
        {R"({"type": "Camera", "clear": "sky"})", "Camera clear unknown: sky"},
        {R"({"type": "Camera", "cullingMask": [0, 40]})", "cullingMask"},
        {R"({"type": "SeaBackdrop", "size": "big"})", "\"size\""},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so a warning from an earlier one cannot satisfy this check.
        LogCapture log;
        Node* node = Build(std::string(R"({"name": "n", "components": [)") + c.component + "]}");
        ASSERT_TRUE(node) << c.component;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.expectedLog)) << c.component;
        // The Camera and SeaBackdrop cases have no mesh renderer and skip this. For the others an
        // unknown mesh, or an outline without usable points, falls back to a box, and an
        // unreadable colour stays opaque white.
        if (auto* mesh = node->GetComponent<MeshRenderer>()) {
            EXPECT_EQ(mesh->Shape().kind, MeshKind::Box) << c.component;
            EXPECT_EQ(mesh->Color(), Vec4(1.0f)) << c.component;
        }
        node->Destroy();
    }
}
