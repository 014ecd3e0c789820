#pragma once

// Puts the start-up object into the current scene; the game starts on the next frame.
void StartGame();
