#pragma once
#include "battle/ModelType.h"

class PointInfo;
namespace engine {
class Node;
}

// One row of the level window's enemy list: the icon, health, attack and count of one kind of
// enemy of a level, and the mark of its destruction at the battle's end.
class EnemyItemView {
  public:
    engine::Node* itemGO = nullptr;
    PointInfo* info = nullptr;
    ModelType modelType = ModelType::Plane;
    // The row's enemies are the fight's enemies from `firstIndex`, `count` of them.
    int firstIndex = 0;
    int count = 0;

    EnemyItemView(engine::Node* item, PointInfo* point, ModelType type, int first);
    // The death mark: every enemy of the row destroyed.
    void Refresh();
    void Recycle();
};
