#include "boot/GameStart.h"

#include "boot/Launch.h"
#include "engine/scene/Scene.h"

void StartGame() {
    engine::Scene::Current().CreateNode("Launch")->AddComponent<Launch>();
}
