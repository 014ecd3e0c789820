#include "ui/CoinFlight.h"

#include "engine/core/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"

namespace {

void PostFlight(CurrencyType currency, const engine::Node& from, int icons) {
    engine::Vec2 screen(0.0f);
    const auto* rect = from.GetComponent<engine::ui::RectTransform>();
    engine::Vec3 start(0.0f);
    if (rect && engine::Screen::Width() > 0 &&
        engine::ui::UISystem::Instance().CenterOnScreen(*rect, screen)) {
        float scale =
            engine::ui::Canvas::kReferenceWidth / static_cast<float>(engine::Screen::Width());
        start = engine::Vec3(screen.x * scale, screen.y * scale, 0.0f);
    }
    Send::SendMsg(SendType::ShowFlyCoin, Args::Of(currency, start, icons, true));
}

}  // namespace

void PostGoldFlight(const engine::Node& from, int icons) {
    PostFlight(CurrencyType::Gold, from, icons);
}

void PostDiamondFlight(const engine::Node& from, int icons) {
    PostFlight(CurrencyType::Diamond, from, icons);
}
