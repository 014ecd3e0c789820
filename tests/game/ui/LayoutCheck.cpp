/*
 * Finds the parts of a laid-out window that a player could not read or tap, and returns one line
 * of text for each. Texts are measured in their box's own units, while button sizes are first
 * converted to screen units, because scaling changes what a finger can hit. The sizes and matrices
 * are read as they stand, so the caller updates the UI before asking.
 */
#include "LayoutCheck.h"

#include <cmath>
#include <sstream>

#include "engine/core/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPointer.h"

namespace layout_check {
namespace {

// Half a unit of tolerance: a text 100.4 wide passes in a box of 100, one of 100.6 does not.
constexpr float kSlack = 0.5f;

std::string Size(engine::Vec2 size) {
    std::ostringstream text;
    text << std::lround(size.x) << " x " << std::lround(size.y);
    return text.str();
}

// The rectangle's size on the screen, in units of the 750-unit width, whatever scales it; a
// world canvas's rectangle as the camera shows it.
engine::Vec2 ScreenUnits(const engine::ui::RectTransform& rect) {
    const engine::Mat4& matrix = rect.LastMatrix();
    engine::Vec2 size = rect.Size();
    // On a screen 1500 pixels wide a pixel counts as 0.5 units.
    float unitsPerPixel = 750.0f / static_cast<float>(engine::Screen::Width());
    if (rect.LastInWorld()) {
        engine::Vec4 local = rect.LocalRect();
        engine::Vec2 corner(local.x, local.y), right, up, origin;
        // If a corner has no place on the screen the size is zero, which Faults reports as a
        // button too small.
        if (!engine::ui::UIPointer::LocalToScreen(rect, corner, origin) ||
            !engine::ui::UIPointer::LocalToScreen(rect, corner + engine::Vec2(local.z, 0), right) ||
            !engine::ui::UIPointer::LocalToScreen(rect, corner + engine::Vec2(0, local.w), up))
            return engine::Vec2(0.0f);
        return engine::Vec2(glm::length(right - origin), glm::length(up - origin)) * unitsPerPixel;
    }
    // The zero w drops the matrix's translation, and taking the length keeps the result right
    // under rotation: 100 wide at scale 0.9 gives 90.
    float width = glm::length(engine::Vec2(matrix * engine::Vec4(size.x, 0, 0, 0)));
    float height = glm::length(engine::Vec2(matrix * engine::Vec4(0, size.y, 0, 0)));
    return engine::Vec2(width, height) * unitsPerPixel;
}

}  // namespace

std::vector<std::string> Faults(const engine::Node& window) {
    std::vector<std::string> faults;
    for (auto* text : window.GetComponentsInChildren<engine::ui::Text>()) {
        if (text->GetText().empty()) continue;
        auto* rect = text->GetNode().GetComponent<engine::ui::RectTransform>();
        if (!rect) continue;
        engine::Vec2 box = rect->Size();
        engine::TextLayoutResult layout = text->LayoutIn(box);
        bool fits = !layout.overflowed && layout.size.x <= box.x + kSlack &&
                    layout.size.y <= box.y + kSlack;
        if (!fits)
            faults.push_back(text->GetNode().Path() + ": \"" + text->GetText() + "\" needs " +
                             Size(layout.size) + " in " + Size(box) +
                             (layout.overflowed ? " (cut)" : ""));
    }
    for (auto* button : window.GetComponentsInChildren<engine::ui::Button>()) {
        auto* rect = button->GetNode().GetComponent<engine::ui::RectTransform>();
        if (!rect) continue;
        engine::Vec2 size = ScreenUnits(*rect);
        // Either side alone is enough for a fault; 87.5 still passes, 87.4 does not.
        if (size.x + kSlack < kMinTapUnits || size.y + kSlack < kMinTapUnits)
            faults.push_back(button->GetNode().Path() + ": a button of " + Size(size) +
                             " units, under " + std::to_string(static_cast<int>(kMinTapUnits)));
    }
    return faults;
}

}  // namespace layout_check
