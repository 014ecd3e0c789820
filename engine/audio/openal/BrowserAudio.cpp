#include "engine/audio/openal/BrowserAudio.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

void StartAudioOnFirstGesture() {
    // The web compiler's OpenAL keeps its WebAudio contexts in AL.contexts. Some browsers only
    // count the end of a touch as a gesture, so the listeners stay until a context runs.
    EM_ASM({
        if (typeof AL == = 'undefined' || Module.flightdeckAudioUnlock) return;
        var events = [ 'touchend', 'touchstart', 'mousedown', 'pointerup', 'keydown' ];
        var unlock = function() {
            var running = true;
            for (var id in AL.contexts) {
                var audio = AL.contexts[id] && AL.contexts[id].audioCtx;
                if (!audio) continue;
                if (audio.state != = 'running') {
                    running = false;
                    audio.resume();
                }
            }
            if (running) {
                events.forEach(
                    function(name) { document.removeEventListener(name, unlock, true); });
            }
        };
        Module.flightdeckAudioUnlock = unlock;
        events.forEach(function(name) { document.addEventListener(name, unlock, true); });
    });
}

void VibrateBriefly() {
    EM_ASM({
        if (typeof navigator != = 'undefined' && navigator.vibrate) navigator.vibrate(10);
    });
}

#else

void StartAudioOnFirstGesture() {}
void VibrateBriefly() {}

#endif

}  // namespace engine
