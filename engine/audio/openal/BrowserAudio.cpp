#include "engine/audio/openal/BrowserAudio.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// clang-format off
// The web compiler's OpenAL keeps its WebAudio contexts in AL.contexts. Some browsers only count
// the end of a touch as a gesture, so the listeners stay until every context runs.
EM_JS(void, engine_start_audio_on_gesture, (), {
    if (typeof AL === "undefined" || Module.engineAudioUnlock) return;
    var events = [ "touchend", "touchstart", "mousedown", "pointerup", "keydown" ];
    var unlock = function() {
        var running = true;
        for (var id in AL.contexts) {
            var audio = AL.contexts[id] && AL.contexts[id].audioCtx;
            if (!audio || audio.state === "running") continue;
            running = false;
            audio.resume();
        }
        if (!running) return;
        events.forEach(function(name) { document.removeEventListener(name, unlock, true); });
    };
    Module.engineAudioUnlock = unlock;
    events.forEach(function(name) { document.addEventListener(name, unlock, true); });
});

EM_JS(void, engine_vibrate_briefly, (), {
    if (typeof navigator !== "undefined" && navigator.vibrate) navigator.vibrate(10);
});
// clang-format on
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
void StartAudioOnFirstGesture() {
    engine_start_audio_on_gesture();
}
void VibrateBriefly() {
    engine_vibrate_briefly();
}
#else
void StartAudioOnFirstGesture() {}
void VibrateBriefly() {}
#endif

}  // namespace engine
