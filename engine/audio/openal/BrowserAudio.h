#pragma once

namespace engine {

// Browsers keep audio suspended until the user touches the page: resume it on the first tap,
// click or key (again on later ones, until it runs). Nothing outside the browser.
void StartAudioOnFirstGesture();
// navigator.vibrate(10) where the browser has it; nothing outside the browser.
void VibrateBriefly();

}  // namespace engine
