// The engine's test scene: the primitives lit on the sea, and over them an interface panel with
// a title in each of the fifteen languages, a sprite icon, a fill bar, a button that changes
// colour when tapped and running tweens. Pinches (and the mouse wheel) zoom the deck camera.
// EngineTestProbes tells the screenshot checks where each piece landed on the screen.
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/JsonParams.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PrefStore.h"
#include "engine/text/FontLibrary.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Builds the engine's test scene and reports its state as JSON for the screenshot checks.
// BuildEngineTestScene sets up the primitives, the camera and a panel parsed from JSON, and keeps
// raw pointers to what it made in the file-level `scene`. The button's listener counts taps there,
// and EngineTestProbes later reads the same struct and turns node rectangles into screen pixels,
// so the build has to come first. One language table drives both the rows and their probes.
// BuildLargeEngineTestScene starts from the same scene and adds meshes and small interface
// elements.
struct Line {
    const char* code;
    const char* text;
    const char* region;  // for the shared ideographs; empty for the others
};

// "Language" and "Upgrade" in each language, as the language table has them: the browser's fonts
// hold exactly the characters of the game's texts.
const Line kLines[] = {
    {"EN", "EN  Language — Upgrade", ""},
    {"CN", "CN  语言 — 升级", "SimplifiedChinese"},
    {"DE", "DE  Sprache — Verbessern", ""},
    {"ES", "ES  Idioma — Mejorar", ""},
    {"FR", "FR  Langue — Améliorer", ""},
    {"ID", "ID  Bahasa — Tingkatkan", ""},
    {"IT", "IT  Lingua — Migliora", ""},
    {"JA", "JA  言語 — 強化", "Japanese"},
    {"KO", "KO  언어 — 업그레이드", "Korean"},
    {"PT", "PT  Idioma — Melhorar", ""},
    {"RU", "RU  Язык — Улучшить", ""},
    {"TH", "TH  ภาษา — อัปเกรด", ""},
    {"TR", "TR  Dil — Yükselt", ""},
    {"VI", "VI  Ngôn ngữ — Nâng cấp", ""},
    {"ZH_TW", "ZH_TW  語言 — 升級", "TraditionalChinese"},
};

// These five colours repeat literals inside the panel template, and EngineTestProbes reports them.
// A colour changed here has to change in the JSON as well, or the probes name one that is not on
// the screen.
constexpr const char* kPanelColor = "#F5F0E1";
constexpr const char* kButtonBefore = "#FF9A1F";
constexpr const char* kButtonAfter = "#2F80ED";
constexpr const char* kFillColor = "#4CB050";
constexpr const char* kBarColor = "#C9C2B0";
constexpr float kFillTarget = 0.7f;

// The code below finds these nodes by path and counts on Button and BarFill being there, so a
// rename has to be made in both places. The probe offsets depend on the sizes given here.
const char* kPanelTemplate = R"({
  "name": "UI", "components": [{"type": "Canvas"}, {"type": "RectTransform", "stretch": true}],
  "children": [{"name": "Panel", "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
       "anchoredPosition": [0, 40], "sizeDelta": [690, 860]},
      {"type": "Image", "sprite": "UI/panel_round", "imageType": "Sliced", "color": "#F5F0E1"}],
    "children": [
      {"name": "Title", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "anchoredPosition": [-30, -18], "sizeDelta": [-100, 48]},
        {"type": "Text", "text": "Flightdeck engine", "fontSize": 36, "fontStyle": "Bold",
         "color": "#27344A", "raycastTarget": false}]},
      {"name": "Icon", "components": [
        {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
         "anchoredPosition": [-22, -12], "sizeDelta": [64, 64]},
        {"type": "Image", "sprite": "UI/coin_02", "preserveAspect": true, "raycastTarget": false}]},
      {"name": "Lines", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, -84], "sizeDelta": [-60, 600]},
        {"type": "VerticalLayoutGroup", "controlChildCrossSize": true}]},
      {"name": "BarBack", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [30, 136], "sizeDelta": [400, 36]},
        {"type": "Image", "sprite": "UI/bar_round", "imageType": "Sliced", "color": "#C9C2B0",
         "raycastTarget": false}],
       "children": [{"name": "BarFill", "components": [
         {"type": "RectTransform", "stretch": true},
         {"type": "Image", "sprite": "UI/bar_round", "imageType": "Sliced", "color": "#4CB050",
          "fillAmount": 0, "raycastTarget": false}]}]},
      {"name": "Button", "components": [
        {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
         "anchoredPosition": [-30, 30], "sizeDelta": [220, 84]},
        {"type": "Image", "sprite": "UI/button_round", "imageType": "Sliced", "color": "#FF9A1F"},
        {"type": "Button"}],
       "children": [{"name": "Label", "components": [
         {"type": "RectTransform", "stretch": true},
         {"type": "Text", "text": "Tap", "fontSize": 36, "fontStyle": "Bold", "color": "#FFFFFF",
          "raycastTarget": false}]}]}
    ]}]
})";

Vec4 Hex(const char* text) {
    Vec4 color(1.0f);
    params::ParseHexColor(text, color);
    return color;
}

// Two fingers apart zoom in, together zoom out; the wheel does the same on the desktop.
class PinchZoom : public Component {
  public:
    explicit PinchZoom(Camera* camera) : camera_(camera) {}

  protected:
    void Update() override {
        float size = camera_->orthographicSize;
        if (Input::TouchCount() >= 2) {
            const Touch& a = Input::GetTouch(0);
            const Touch& b = Input::GetTouch(1);
            // The floor of one keeps the division below away from zero when both fingers report
            // the same point.
            float distance = std::max(glm::distance(a.position, b.position), 1.0f);
            // A finger that has just landed changes the distance at once; starting again from the
            // current size keeps the view from jumping.
            bool changed = a.phase == TouchPhase::Began || b.phase == TouchPhase::Began;
            if (!pinching_ || changed) {
                pinching_ = true;
                startSize_ = size;
                startDistance_ = distance;
            } else {
                // Measured from the start of the pinch, not from the last frame: begun at size 30
                // with the fingers 200 apart, a spread to 400 gives 15.
                size = startSize_ * startDistance_ / distance;
            }
        } else {
            pinching_ = false;
        }
        // One unit of scroll changes the size by 2, with or without fingers down. While a pinch
        // goes on the step does not last, because the next frame computes the size from startSize_
        // again.
        size -= Input::ScrollDelta() * 2.0f;
        camera_->orthographicSize = std::clamp(size, kMin, kMax);
    }

  private:
    static constexpr float kMin = 10.0f, kMax = 60.0f;
    Camera* camera_;
    bool pinching_ = false;
    float startSize_ = 0, startDistance_ = 1;
};

// Raw pointers into the built scene, which this struct does not own. They stay null until a build
// reaches them, so the probes test deck and panel first.
struct TestScene {
    Camera* deck = nullptr;
    Node* panel = nullptr;
    ui::Image* button = nullptr;
    int clicks = 0;
};
TestScene scene;

// A point of a rectangle given in its own units from its bottom-left corner, in screen pixels
// from the top left (as screenshots count).
nlohmann::json ScreenPoint(const Node* node, Vec2 fromCorner) {
    const auto* rect = node ? node->GetComponent<ui::RectTransform>() : nullptr;
    // A missing node or rectangle becomes a JSON null in the report.
    if (!rect) return nullptr;
    Vec4 local = rect->LocalRect();
    Vec4 screen = rect->LastMatrix() * Vec4(local.x + fromCorner.x, local.y + fromCorner.y, 0, 1);
    // Flips y to count from the top: on a screen 1600 high, 100 from the bottom becomes 1500.
    return {screen.x, static_cast<float>(Screen::Height()) - screen.y};
}

nlohmann::json ScreenRect(const Node* node) {
    const auto* rect = node ? node->GetComponent<ui::RectTransform>() : nullptr;
    if (!rect) return nullptr;
    Vec2 size = rect->Size();
    // The top-left and bottom-right corners, so the result reads left, top, right, bottom.
    nlohmann::json low = ScreenPoint(node, Vec2(0, size.y)),
                   high = ScreenPoint(node, Vec2(size.x, 0));
    return {low[0], low[1], high[0], high[1]};
}

}  // namespace

void BuildEngineTestScene() {
    BuildSeaAndPrimitives();
    // Drops the pointers and taps of an earlier build, so the count starts at zero again.
    scene = TestScene{};
    // The deck in the upper part of the screen, above the panel.
    scene.deck = AddDeckCamera(Vec3(0, 50, -64), Vec3(0, 0, -19), 31);
    scene.deck->GetNode().AddComponent<PinchZoom>(scene.deck);

    std::string error;
    auto panel = Template::Parse("engine-test/panel", kPanelTemplate, error);
    // On failure scene.panel stays null: the sea, primitives and camera remain, and the probes
    // leave out the panel's points.
    if (!panel) {
        Log::Error("Engine test panel does not parse: " + error);
        return;
    }
    Node* root = panel->Instantiate(nullptr);
    scene.panel = root->Find("Panel");
    Node* lines = root->Find("Panel/Lines");
    // Each row has its own template because the region is part of the Text's JSON. Fifteen rows of
    // 40 come to the 600 height of Lines, and 630 is the panel's 690 less the 60 in the size delta
    // of Lines.
    for (const Line& line : kLines) {
        // The region key is written only when the table has one: CN adds "SimplifiedChinese",
        // while EN closes the component right after raycastTarget.
        std::string json =
            std::string(R"({"name": "Line_)") + line.code + R"(", "components": [
            {"type": "RectTransform", "sizeDelta": [630, 40]},
            {"type": "Text", "fontSize": 28, "alignment": "MiddleLeft", "color": "#27344A",
             "raycastTarget": false)" +
            (line.region[0] ? std::string(R"(, "region": ")") + line.region + "\"" : "") + "}]}";
        auto row = Template::Parse(std::string("engine-test/") + line.code, json, error);
        // A row that fails is left out, and its rect in the probes comes out null because no node
        // has its name.
        if (!row) continue;
        row->Instantiate(lines)->GetComponent<ui::Text>()->SetText(line.text);
    }

    scene.button = root->Find("Panel/Button")->GetComponent<ui::Image>();
    root->Find("Panel/Button")->GetComponent<ui::Button>()->onClick.AddListener([] {
        ++scene.clicks;
        scene.button->color = Hex(scene.clicks % 2 ? kButtonAfter : kButtonBefore);
    });

    // The bar fills at the start; the red box keeps turning for as long as the scene runs.
    Node* fill = root->Find("Panel/BarBack/BarFill");
    auto* fillImage = fill->GetComponent<ui::Image>();
    // BindTo ties the tween to the node whose image the lambda holds by raw pointer.
    Tweens::Value(0, kFillTarget, 0.8f,
                  [fillImage](float value) { fillImage->SetFillAmount(value); })
        .SetEase(Ease::OutQuad)
        .BindTo(*fill);
    // 50 turns are 18000 degrees over a duration of 600, so at linear ease the box turns 30
    // degrees per unit of time.
    if (Node* hovering = Scene::Current().Find("Hovering"))
        Tweens::RotateBy(*hovering, Vec3(0, 360 * 50, 0), 600).SetEase(Ease::Linear);
}

// Reads the scene without changing it. Keys whose source is absent are left out, so a reader has
// to allow for that; cameraSize alone falls back to 0 without a deck camera.
std::string EngineTestProbes() {
    nlohmann::json probes;
    probes["frame"] = Time::FrameCount();
    probes["screen"] = {Screen::Width(), Screen::Height()};
    probes["clicks"] = scene.clicks;
    probes["cameraSize"] = scene.deck ? scene.deck->orthographicSize : 0;
    if (Node* hovering = Scene::Current().Find("Hovering"))
        probes["turning"] = hovering->LocalEulerAngles().y;
    if (PrefStore::HasCurrent())
        probes["remembered"] = PrefStore::Current().GetInt(kRememberedKey, 0);
    probes["missingGlyphs"] = FontLibrary::Instance().MissingCodepoints().size();
    if (scene.deck) {
        // Open sea at the top left, clear of the deck.
        Vec3 sea = scene.deck->ViewportToWorldPoint(Vec3(0.06f, 0.96f, 60));
        Vec3 screen = scene.deck->WorldToScreenPoint(sea);
        probes["sea"] = {screen.x, static_cast<float>(Screen::Height()) - screen.y};
    }
    if (Node* panel = scene.panel) {
        // Bare panel: below the bar, whose bottom edge is at 136, and left of the button, which
        // starts at 690 - 30 - 220 = 440.
        probes["panel"] = ScreenPoint(panel, Vec2(40, 60));
        probes["button"] = ScreenPoint(panel->Find("Button"), Vec2(26, 44));
        // The middle of the filled part, 400 * 0.7 * 0.5 = 140, at half the bar's height of 36.
        probes["fillOn"] = ScreenPoint(panel->Find("BarBack"), Vec2(400 * kFillTarget * 0.5f, 18));
        // The empty part runs from 280 to 400 with its middle at 340; 30 more gives 370, further
        // from the fill's edge and still on the bar.
        probes["fillOff"] =
            ScreenPoint(panel->Find("BarBack"), Vec2(400 * (1 + kFillTarget) * 0.5f + 30, 18));
        probes["icon"] = ScreenPoint(panel->Find("Icon"), Vec2(32, 8));  // the coin's rim
        nlohmann::json lines = nlohmann::json::array();
        for (const Line& line : kLines)
            lines.push_back(
                {{"code", line.code},
                 {"rect", ScreenRect(panel->Find(std::string("Lines/Line_") + line.code))}});
        probes["lines"] = lines;
    }
    probes["colors"] = {{"panel", kPanelColor},
                        {"buttonBefore", kButtonBefore},
                        {"buttonAfter", kButtonAfter},
                        {"fill", kFillColor},
                        {"bar", kBarColor}};
    return probes.dump();
}

int EngineTestClicks() {
    return scene.clicks;
}

// `meshes` is a total that includes the test scene's own renderers, while `elements` come on top
// of the panel's parts.
void BuildLargeEngineTestScene(int meshes, int elements) {
    BuildEngineTestScene();
    int present = static_cast<int>(Scene::Current().FindComponents<MeshRenderer>().size());
    // With 12 renderers present and 500 asked for, 488 are added. The floor of zero matters
    // because AddMeshField takes the square root of the count.
    AddMeshField(std::max(0, meshes - present), Vec3(0, 0.5f, -2), 0.7f);

    // A crowd of small icons and numbers behind the panel.
    std::string error;
    auto crowd = Template::Parse("engine-test/crowd", R"({"name": "Crowd", "components": [
        {"type": "Canvas", "sortingOrder": -1},
        {"type": "RectTransform", "stretch": true},
        {"type": "GridLayoutGroup", "cellSize": [46, 30], "padding": [6, 6, 6, 6]}]})",
                                 error);
    if (!crowd) return;
    Node* grid = crowd->Instantiate(nullptr);
    auto icon = Template::Parse("engine-test/crowd-icon", R"({"name": "Icon", "components": [
        {"type": "RectTransform"}, {"type": "Image", "sprite": "UI/coin_02", "raycastTarget": false}]})",
                                error);
    auto number = Template::Parse("engine-test/crowd-number", R"({"name": "Number", "components": [
        {"type": "RectTransform"}, {"type": "Text", "text": "88", "fontSize": 20, "color": "#FFFFFF",
         "raycastTarget": false}]})",
                                  error);
    // Both templates are needed before the first element is made; otherwise the grid stays empty.
    if (!icon || !number) return;
    // Even indices give icons and odd ones numbers, so 5 elements are 3 icons and 2 numbers.
    for (int i = 0; i < elements; ++i)
        (i % 2 ? number : icon)->Instantiate(grid);
}
