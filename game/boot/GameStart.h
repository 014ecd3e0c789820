#pragma once

// The scene template the game runs in: the start-up object's place, the light, the interface
// root, the pool's root and the camera rig.
inline constexpr const char* GAME_SCENE = "Scene/Game";

// Builds the game scene and puts the start-up object into it; the game starts on the next frame.
void StartGame();
