#pragma once
#include <string>
#include <vector>

namespace engine {
class Node;
}

// What a player could not read or hit in a laid-out window: texts that do not fit their box
// (after their own shrinking), and buttons under 88 units (of the 750-unit width) either way.
namespace layout_check {

constexpr float kMinTapUnits = 88.0f;

// One line per fault, naming the node, the text and the sizes.
std::vector<std::string> Faults(const engine::Node& window);

}  // namespace layout_check
