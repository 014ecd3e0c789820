/*
 * Boots the game by adding Launch to a fresh scene node.
 */
#include "shell/GameStart.h"

#include "engine/scene/Scene.h"
#include "shell/Launch.h"

void StartGame() {
    engine::Scene::Current().CreateNode("Launch")->AddComponent<Launch>();
}
