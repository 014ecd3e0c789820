#include "engine/app/Engine.h"
#include "engine/app/Modules.h"

namespace engine {

void InstallAudioModule(Engine& /*engine*/) {}
void UninstallAudioModule(Engine& /*engine*/) {}

}  // namespace engine
