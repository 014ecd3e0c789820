#include "engine/app/Engine.h"
#include "engine/app/Modules.h"

namespace engine {

void InstallMotionModule(Engine& /*engine*/) {}
void UninstallMotionModule(Engine& /*engine*/) {}

}  // namespace engine
