/*
 * Tests the first touch or, with no touches, the mouse position, pressed or not.
 */
#include "engine/ui/UIEventSystem.h"

#include "engine/input/Input.h"

namespace engine {

bool UIEventSystem::IsPointerOverUI() {
    if (Input::TouchCount() > 0) return HitsUI(Input::GetTouch(0).position);
    return HitsUI(Input::MousePosition());
}

}  // namespace engine
