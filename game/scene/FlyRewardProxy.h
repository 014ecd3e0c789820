#pragma once

namespace engine {
class Node;
}

// The flying reward that crosses the deck window ("FlyReward"). No reward flies in this game:
// the object stays hidden, and the window's calls change nothing but hiding it.
class FlyRewardProxy {
  public:
    void Bind(engine::Node* item) { ItemGO = item; }
    void OnOpen() {}
    void OnClose() {}
    void StopWorld(bool /*isStop*/) {}
    void Update() {}
    void Hide();

    engine::Node* ItemGO = nullptr;
};
