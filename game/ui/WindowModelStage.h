#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Node;
namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

// A window's 3D models, such as the plane of the plane-change window. The screen's interface is
// drawn over every camera, so the models stand on a stage of their own far below the deck, with
// a camera that draws after the deck's: the stage draws the window's dimming and the panels
// behind the models on a world canvas, the models in front of them, and the window's texts and
// buttons come over it all. Each frame the stage follows rectangles of the window: a panel is
// drawn where its rectangle lies, a model stands in the middle of its rectangle at the
// rectangle's scale, so that the window's opening and closing take the models along.
class WindowModelStage : public engine::Component {
  public:
    // The drawing layer of the stages; only their cameras draw it.
    static constexpr int LAYER = 6;
    // A plane model is about this many units across at scale 1.
    static constexpr float PLANE_SPAN = 10.0f;
    static constexpr float kSpinDegreesPerSecond = 36.0f;
    // The models lean back so that their tops face the player.
    static constexpr float kTiltDegrees = -32.0f;

    // The stage of `window`, made hidden from "ui/Prefab/ModelStage" at the scene's root, at a
    // place of its own; nullptr (logged) when the piece is missing.
    static WindowModelStage* Create(engine::Node& window);

    // The stage's panel `name` is drawn where `anchor` lies on the screen.
    void Mirror(const std::string& name, engine::ui::RectTransform* anchor);
    // The deck's plane object standing in the middle of `anchor`, `width` units across, slowly
    // turning; gives its holder of models ("model", one child per plane model index), nullptr
    // when the plane object is missing.
    engine::Node* AddPlane(engine::ui::RectTransform* anchor, float width);
    // The stage's camera draws while shown.
    void Show(bool shown);
    bool Shown() const { return shown_; }
    engine::Camera* StageCamera() const { return camera_; }

  protected:
    void LateUpdate() override;

  private:
    struct Mirrored {
        engine::ui::RectTransform* anchor;
        engine::ui::Image* image;
    };
    struct Model {
        engine::ui::RectTransform* anchor;
        engine::Node* holder;
        engine::Node* spin;
        float width;
    };
    void Bind(engine::Node& window);
    void Follow();

    engine::Node* window_ = nullptr;
    engine::ui::CanvasGroup* group_ = nullptr;
    engine::Camera* camera_ = nullptr;
    engine::ui::RectTransform* canvas_ = nullptr;
    // The window's fade, passed on to the stage's panels.
    engine::ui::CanvasGroup* canvasGroup_ = nullptr;
    engine::Node* models_ = nullptr;
    std::vector<Mirrored> mirrored_;
    std::vector<Model> planes_;
    float spin_ = 0;
    bool shown_ = false;
};
