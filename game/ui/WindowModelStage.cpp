/*
 * Keeps a window's 3D models and their backing panels aligned with rectangles of that window.
 * Create places the stage and binds its parts, Mirror and AddPlane record what follows which
 * anchor, and Show switches camera and models. While shown, LateUpdate advances the common turning
 * angle and Follow copies positions, scales and fade from the window. The anchors are held as
 * plain pointers and read every shown frame, so they must outlive their use here.
 */
#include "ui/WindowModelStage.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/LocalAssetMgr.h"

namespace {

constexpr const char* kStagePiece = "ModelStage";
constexpr const char* kPlane = "Item/plane";
// Stages stand this far below the deck, side by side, out of every other camera's sight.
constexpr float kStageDepth = -20000.0f;
constexpr float kStageSpacing = 5000.0f;

// Sets the layer on the whole subtree, since setting it on a node is not relied on to reach its
// children.
void SetLayerDeep(engine::Node& node, int layer) {
    node.SetLayer(layer);
    for (int i = 0; i < node.ChildCount(); ++i)
        SetLayerDeep(*node.Child(i), layer);
}

// Where a rectangle's middle lies on the screen canvas (units from the bottom left) and how
// much it is scaled there.
bool OnScreen(const engine::ui::RectTransform& rect, engine::Vec2& centre, float& scale) {
    // An anchor in a hidden branch counts as unseen; centre and scale are then left untouched.
    if (!rect.GetNode().ActiveInHierarchy()) return false;
    const engine::Mat4& matrix = rect.LastMatrix();
    engine::Vec4 local = rect.LocalRect();
    // The rectangle is x, y, width, height: (-50, -20, 100, 40) has its middle at (0, 0), which
    // the matrix then takes to pixels.
    engine::Vec4 pixel =
        matrix * engine::Vec4(local.x + local.z / 2, local.y + local.w / 2, 0.0f, 1.0f);
    float unitPixels = engine::ui::Canvas::ScreenScale();
    centre = engine::Vec2(pixel.x, pixel.y) / unitPixels;
    // The x axis goes in with w = 0, so translation drops out and only its stretched length
    // remains. A length of 1.5 pixels at 3 pixels per unit gives 0.5.
    scale = glm::length(engine::Vec2(matrix * engine::Vec4(1, 0, 0, 0))) / unitPixels;
    // A window scaled down to nothing, as at the start of a scale animation, counts as not seen.
    return scale > 0;
}

}  // namespace

WindowModelStage* WindowModelStage::Create(engine::Node& window) {
    static int stages = 0;
    auto piece = LocalAssetMgr::Instance().Load_UIPrefab(kStagePiece);
    if (!piece) return nullptr;
    engine::Node* node = piece->Instantiate(nullptr);
    node->SetName(window.Name() + "_Stage");
    // The counter only goes up, so places are not reused: the stages stand at x = 0, 5000, 10000
    // and so on.
    node->SetPosition(engine::Vec3(kStageSpacing * static_cast<float>(stages++), kStageDepth, 0));
    SetLayerDeep(*node, LAYER);
    auto* stage = node->AddComponent<WindowModelStage>();
    stage->Bind(window);
    // Hides the stage after Bind, because Show works on the camera and models found there.
    stage->Show(false);
    return stage;
}

void WindowModelStage::Bind(engine::Node& window) {
    window_ = &window;
    group_ = window.GetComponent<engine::ui::CanvasGroup>();
    engine::Node& node = GetNode();
    if (engine::Node* eye = node.Find("Camera")) camera_ = eye->GetComponent<engine::Camera>();
    if (engine::Node* canvas = node.Find("Canvas"))
        canvas_ = canvas->GetComponent<engine::ui::RectTransform>();
    // The stage canvas gets its own CanvasGroup, which Follow needs to pass the window's alpha on.
    if (canvas_) canvasGroup_ = canvas_->GetNode().GetOrAddComponent<engine::ui::CanvasGroup>();
    models_ = node.Find("Models");
    if (!camera_ || !canvas_ || !models_)
        engine::Log::Warning(node.Name() + ": the stage lacks its Camera, Canvas or Models");
}

void WindowModelStage::Mirror(const std::string& name, engine::ui::RectTransform* anchor) {
    engine::Node* panel = GetNode().Find("Canvas/" + name);
    auto* image = panel ? panel->GetComponent<engine::ui::Image>() : nullptr;
    if (!image || !anchor) {
        engine::Log::Warning(GetNode().Name() + ": no panel " + name + " or nothing to follow");
        return;
    }
    mirrored_.push_back({anchor, image});
}

engine::Node* WindowModelStage::AddPlane(engine::ui::RectTransform* anchor, float width) {
    if (!models_ || !anchor) return nullptr;
    engine::Node* holder = GetNode().GetScene().CreateNode("plane_" + anchor->GetNode().Name());
    holder->SetParent(models_, false);
    holder->SetLocalEulerAngles(engine::Vec3(kTiltDegrees, 0, 0));
    // The tilt sits on the holder and the turning on this child, so the plane spins about its own
    // leaning axis instead of wobbling.
    engine::Node* spin = GetNode().GetScene().CreateNode("spin");
    spin->SetParent(holder, false);
    auto piece = LocalAssetMgr::Instance().Load_Prefab(kPlane);
    engine::Node* plane = piece ? piece->Instantiate(spin) : nullptr;
    if (!plane) return nullptr;
    // Done once the plane hangs below the holder, so that its parts get the stage's layer too.
    SetLayerDeep(*holder, LAYER);
    planes_.push_back({anchor, holder, spin, width});
    return plane->Find("model");
}

void WindowModelStage::Show(bool shown) {
    shown_ = shown;
    if (camera_) camera_->SetEnabled(shown);
    if (models_) models_->SetActive(shown);
    // Places everything at once, so the first picture does not show positions from the last time.
    if (shown) Follow();
}

void WindowModelStage::LateUpdate() {
    if (!shown_) return;
    // Unscaled time keeps the models turning when game time is slowed or stopped; 36 degrees a
    // second make a full turn in ten seconds.
    spin_ += kSpinDegreesPerSecond * engine::Time::UnscaledDeltaTime();
    if (spin_ >= 360.0f) spin_ -= 360.0f;
    Follow();
}

void WindowModelStage::Follow() {
    if (!canvas_ || !camera_) return;
    engine::Vec2 screen = engine::ui::Canvas::ScreenSize();
    engine::Vec2 half = screen * 0.5f;
    canvas_->sizeDelta = screen;
    // An orthographic size is half the visible height, so one stage unit equals one canvas unit
    // and positions carry over without conversion.
    camera_->orthographicSize = half.y;
    if (canvasGroup_) canvasGroup_->SetAlpha(group_ ? group_->GetAlpha() : 1.0f);
    for (const Mirrored& panel : mirrored_) {
        engine::Vec2 centre(0.0f);
        float scale = 0;
        bool seen = OnScreen(*panel.anchor, centre, scale);
        engine::Node& node = panel.image->GetNode();
        if (node.ActiveSelf() != seen) node.SetActive(seen);
        if (!seen) continue;
        auto* rect = node.GetComponent<engine::ui::RectTransform>();
        rect->sizeDelta = panel.anchor->Size() * scale;
        // OnScreen measures from the bottom left, the stage from its middle: on a 1080 by 1920
        // canvas (540, 1200) becomes (0, 240).
        rect->SetAnchoredPosition(centre - half);
    }
    for (const Model& model : planes_) {
        engine::Vec2 centre(0.0f);
        float scale = 0;
        bool seen = OnScreen(*model.anchor, centre, scale);
        if (model.holder->ActiveSelf() != seen) model.holder->SetActive(seen);
        if (!seen) continue;
        engine::Vec2 at = centre - half;
        model.holder->SetLocalPosition(engine::Vec3(at.x, at.y, 0.0f));
        // Brings the model's span to the wanted width: 300 units at anchor scale 0.5 give 300 / 10
        // * 0.5 = 15.
        model.holder->SetLocalScale(model.width / PLANE_SPAN * scale);
        model.spin->SetLocalEulerAngles(engine::Vec3(0, spin_, 0));
    }
}
