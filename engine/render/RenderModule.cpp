#include "engine/app/Engine.h"
#include "engine/app/Modules.h"

namespace engine {

void InstallRenderModule(Engine& /*engine*/) {}
void UninstallRenderModule(Engine& /*engine*/) {}

}  // namespace engine
