#pragma once
#include <memory>
#include <vector>

#include "battle/PointView.h"

class LevelInfo;
namespace engine {
class Node;
}

// The level markers of one world's chart: one PointView per level, at the chart's template
// positions round after round; new rounds get theirs as the campaign appends them.
class LevelView {
  public:
    engine::Node* itemGO = nullptr;
    LevelInfo* info = nullptr;
    engine::Node* levelRoot = nullptr;
    engine::Node* pointRoot = nullptr;
    std::vector<std::unique_ptr<PointView>> viewList;
    int modelIndex = 1;

    void SetData(engine::Node* chart, LevelInfo* levels, int model);
    void RefreshAll();
    // The next level's attack button.
    void RefreshButton();
    // The marker of level `level` (1-based); nullptr when there is none.
    engine::Node* MarkerOf(int level) const;
    void Clear();

  private:
    void Build();
    void CreateNewPoint();
};
