#pragma once
#include <array>

#include "scene/ShipView.h"

namespace engine {
class Node;
}
class FrigateInfo;

// The escort group: ship view i is bound to child i of "FrigateRoot" and to ship i.
class FrigateView {
  public:
    static constexpr int SHIP_COUNT = 7;

    void SetData(engine::Node* itemGO, FrigateInfo* info);
    void Clear();
    void RefreshLine();
    void StopWorld(bool isStop);
    ShipView* GetShip(int index);

  private:
    FrigateInfo* info = nullptr;
    std::array<ShipView, SHIP_COUNT> shipViews;
};
