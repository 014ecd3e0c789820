#pragma once

namespace engine {

// Sends the game's sound to the default OpenAL device (in the browser, the web compiler's
// OpenAL on WebAudio, started by the first tap). Call once, before or after the engine is made.
// False, with a warning, when there is no device: the game then stays silent.
bool InstallOpenALAudio();

}  // namespace engine
