#pragma once
#include <vector>

class PointInfo;
namespace engine {
class Node;
namespace ui {
class Button;
}
}  // namespace engine

// One level's marker on the campaign chart: the win flag and income of a won level, or the ring,
// number and enemy formation of a level still to fight, with the attack button on the next one.
class PointView {
  public:
    static constexpr float roundDis = 915.8f;
    // Where a level's number and attack button stand from the marker's panel, in its units.
    static constexpr float kLevelBeside = 300.0f;
    static constexpr float kLevelAbove = 180.0f;
    // The marker's panel keeps its size on the screen: its attack button stays a finger wide
    // on every phone and at every distance.
    static constexpr float kPanelUnitsPerUnit = 0.75f;

    engine::Node* itemGO = nullptr;
    PointInfo* info = nullptr;
    engine::ui::Button* btn = nullptr;
    std::vector<engine::Node*> enemies;

    // Binds the pooled marker `item`, standing at its template place, to level `point` and moves
    // it along by the level's round.
    void SetData(engine::Node* item, PointInfo* point, int modelIndex);
    void Refresh();
    void RefreshButton();
    void Clear();

  private:
    void PlaceLevelBeside(float chartX);
    void BuildEnemies(int modelIndex);
    void RefreshTime(float secondsLeft, float fraction);
    void CheckShowAdd();
    void OnUnlockClick();

    int clickId_ = -1;
};
