/*
 * Turns places on the screen or in the scene into points of the 750-unit-wide canvas and posts
 * coin flights from them. The gold and diamond entry points differ only in the currency they hand
 * to PostFlight. Nothing here touches a balance; a flight is just a message.
 */
#include "ui/CoinFlight.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"

namespace {

// An element without a RectTransform, or whose centre can't be found, still gets its flight, which
// then starts at the canvas origin.
void PostFlight(CurrencyType currency, const engine::Node& from, int icons) {
    engine::Vec2 screen(0.0f);
    const auto* rect = from.GetComponent<engine::ui::RectTransform>();
    engine::Vec3 start(0.0f);
    if (rect && engine::Screen::Width() > 0 &&
        engine::ui::UISystem::Instance().CenterOnScreen(*rect, screen)) {
        // One factor serves both axes, as the canvas is scaled by width: on a screen 1500 pixels
        // wide it is 0.5, so pixel (600, 800) becomes (300, 400).
        float scale =
            engine::ui::Canvas::kReferenceWidth / static_cast<float>(engine::Screen::Width());
        start = engine::Vec3(screen.x * scale, screen.y * scale, 0.0f);
    }
    Send::SendMsg(SendType::ShowFlyCoin, Args::Of(currency, start, icons, true));
}

}  // namespace

engine::Vec3 CanvasPointOf(const engine::Vec3& world) {
    const engine::Camera* camera = engine::Camera::Main();
    int width = engine::Screen::Width();
    // The width is tested before it is used as a divisor below.
    if (!camera || width <= 0) return engine::Vec3(0.0f);
    engine::Vec3 view = camera->WorldToViewportPoint(world);
    float reference = engine::ui::Canvas::kReferenceWidth;
    // The canvas height follows the screen's shape: 1500 × 3000 pixels give 1500 units, so
    // viewport (0.5, 0.5) lands on (375, 750).
    float high =
        reference * static_cast<float>(engine::Screen::Height()) / static_cast<float>(width);
    return engine::Vec3(view.x * reference, view.y * high, 0.0f);
}

void PostGoldFlight(const engine::Node& from, int icons) {
    PostFlight(CurrencyType::Gold, from, icons);
}

void PostDiamondFlight(const engine::Node& from, int icons) {
    PostFlight(CurrencyType::Diamond, from, icons);
}
