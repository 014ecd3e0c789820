/*
 * Binds a page canvas to the engine: creates a WebGL2 context, registers the browser's event
 * callbacks and installs the web versions of the text, notification and language services. Input
 * callbacks convert positions with the size and ratio that UpdateSize last put into Screen, so
 * that call has to keep up with the page. Visibility and unload events reach the engine through
 * the WebCanvas passed as user data, and do nothing while no engine is attached.
 */
#include "engine/platform/web/WebCanvas.h"

#include <emscripten/html5.h>

#include <memory>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/web/WebNotifications.h"
#include "engine/platform/web/WebTextExchange.h"
#include "engine/services/DeviceLanguage.h"

namespace engine {
namespace {

// Page coordinates (CSS pixels from the top left of the canvas) to drawing pixels from the
// bottom left.
Vec2 ToPixels(long x, long y) {
    // With a ratio of 2 and a drawing height of 1690, the page point (100, 45) becomes (200, 1690
    // - 90) = (200, 1600).
    float ratio = Screen::PixelRatio();
    return {static_cast<float>(x) * ratio,
            static_cast<float>(Screen::Height()) - static_cast<float>(y) * ratio};
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void*) {
    Vec2 position = ToPixels(event->targetX, event->targetY);
    // Moves are fed whatever the button field holds; presses and releases count only for button 0,
    // the main one.
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        Input::FeedMouseMove(position);
    } else if (event->button == 0) {
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) Input::FeedMouseDown(position);
        if (type == EMSCRIPTEN_EVENT_MOUSEUP) Input::FeedMouseUp(position);
    }
    return EM_TRUE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* event, void*) {
    // Positive away from the user, one step a notch whatever the browser's unit.
    double notches =
        event->deltaMode == DOM_DELTA_PIXEL ? event->deltaY / 100.0 : event->deltaY / 3.0;
    // Browsers count scrolling down as positive, hence the minus: a deltaY of 100 in pixel mode,
    // or of 3 in line mode, is fed as -1.
    Input::FeedScroll(static_cast<float>(-notches));
    return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void*) {
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The event also lists fingers that are merely resting on the screen; without this check
        // they would be fed again each time another finger moves.
        if (!touch.isChanged) continue;
        auto finger = static_cast<int>(touch.identifier);
        Vec2 position = ToPixels(touch.targetX, touch.targetY);
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                Input::FeedTouchDown(finger, position);
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                Input::FeedTouchMove(finger, position);
                break;
            case EMSCRIPTEN_EVENT_TOUCHEND:
                Input::FeedTouchUp(finger, position);
                break;
            // Of the four touch events registered in Open, only touchcancel gets here. The extra
            // argument tells it apart from an ordinary lift.
            default:
                Input::FeedTouchUp(finger, position, true);
                break;
        }
    }
    // Handled: the browser makes no mouse clicks of it, scrolls nothing and zooms nothing.
    return EM_TRUE;
}

// The user data is the raw pointer given in Open, so the WebCanvas must stay alive as long as
// these callbacks are registered.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* canvas) {
    if (Engine* engine = static_cast<WebCanvas*>(canvas)->AttachedEngine())
        engine->SetFocus(!event->hidden);
    return EM_FALSE;
}

const char* OnBeforeUnload(int, const void*, void* canvas) {
    if (Engine* engine = static_cast<WebCanvas*>(canvas)->AttachedEngine()) engine->Quit();
    // Returning null lets the page close without a confirmation dialog.
    return nullptr;
}

}  // namespace

bool WebCanvas::Open(const char* selector) {
    // Only the pointer is kept and UpdateSize uses it later, so the string must outlive this
    // object; a literal does.
    selector_ = selector;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;  // the page never shows through
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_TRUE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(selector, &attributes);
    // Emscripten reports failure as zero or a negative code, not just as zero.
    if (context <= 0) {
        Log::Error("No WebGL2 in this browser");
        return false;
    }
    emscripten_webgl_make_context_current(context);
    // Fills Screen before the log line below prints its size and before any event is converted
    // with it.
    UpdateSize();

    emscripten_set_mousedown_callback(selector, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(selector, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(selector, this, EM_TRUE, OnMouse);
    emscripten_set_wheel_callback(selector, this, EM_TRUE, OnWheel);
    emscripten_set_touchstart_callback(selector, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(selector, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(selector, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(selector, this, EM_TRUE, OnTouch);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
    emscripten_set_beforeunload_callback(this, OnBeforeUnload);
    TextExchange::Install(std::make_unique<WebTextExchange>());
    NotificationService::Install(std::make_unique<WebNotificationService>());
    DeviceLanguage::SetSource(&BrowserLanguage);
    Log::Info("Canvas open: WebGL2, " + std::to_string(Screen::Width()) + "x" +
              std::to_string(Screen::Height()));
    return true;
}

void WebCanvas::UpdateSize() {
    double width = 0, height = 0;
    emscripten_get_element_css_size(selector_, &width, &height);
    double ratio = emscripten_get_device_pixel_ratio();
    // Setting a canvas's size clears it and reallocates its buffers, even when the size is the
    // same, so unchanged frames stop here. The stored ratio starts at 0, which lets the first call
    // through.
    if (width == cssWidth_ && height == cssHeight_ && ratio == ratio_) return;
    cssWidth_ = width;
    cssHeight_ = height;
    ratio_ = ratio;
    // Adding 0.5 rounds to the nearest pixel where the cast alone would cut off: 411.4 * 2.625 =
    // 1079.925 becomes 1080, not 1079.
    int pixelWidth = static_cast<int>(width * ratio + 0.5),
        pixelHeight = static_cast<int>(height * ratio + 0.5);
    emscripten_set_canvas_element_size(selector_, pixelWidth, pixelHeight);
    Screen::Set(pixelWidth, pixelHeight, static_cast<float>(ratio));
}

}  // namespace engine
