#include "engine/app/Engine.h"
#include "engine/app/Modules.h"

namespace engine {

void InstallUIModule(Engine& /*engine*/) {}
void UninstallUIModule(Engine& /*engine*/) {}

}  // namespace engine
