#pragma once

namespace engine {
class Node;
}

// The deck camera slides (as a drag moves it) until `node` is in the middle of the view; the
// camera manager's target moves along, so that it does not ease back.
void LookAtNode(const engine::Node* node);
