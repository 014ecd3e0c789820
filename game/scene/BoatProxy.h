#pragma once
#include "engine/scene/Component.h"
#include "scene/PooledObject.h"

namespace engine {
class Node;
}
class PlaneProxy;

// The visiting boat of the aircraft change: it brings one special plane model on its deck.
class BoatProxy : public engine::Component, public PooledObject {
  public:
    // The model index a boat shows before it has picked one.
    static constexpr int IDLE_MODEL = 10;

    // Picks the special model it brings and shows it.
    void SetPlane();
    // The offer of the model it brought.
    void OpenChange();
    void StopWorld(bool isStop);
    void Recycle() override;
    // The rank (1 to 4) of a special model; 0 for the others.
    static int RankOf(int model);

    int rank = 0;
    int modelIndex = IDLE_MODEL;

  protected:
    void OnCreate() override;

  private:
    PlaneProxy* plane = nullptr;
    engine::Node* ship = nullptr;
    engine::Node* shipSpace = nullptr;
};
