#pragma once
#include "engine/app/Engine.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

// Taps through the real input path: the screen point of what the player sees, then a press and a
// release of the pointer through engine::Input, one frame each.

// The screen point (pixels, origin bottom left) that reaches `node`: the centre of its rectangle
// (a screen or world-space button), else the centre of its collider, else its position, both
// through the main camera. False when it is not in front of the camera.
bool ScreenPointOf(const engine::Node& node, engine::Vec2& screen);

// A press and a release at the node's screen point; false (and no tap) when it has none or it
// lies off the screen.
bool TapNode(engine::Engine& engine, const engine::Node& node, float frameSeconds = 1.0f / 60.0f);
// A press and a release at a screen point.
void TapAt(engine::Engine& engine, engine::Vec2 screen, float frameSeconds = 1.0f / 60.0f);
