#pragma once
#include <memory>

#include "battle/LevelView.h"
#include "battle/MapView.h"
#include "shell/Args.h"
#include "shell/Singleton.h"

// The campaign chart on screen: made at the first SetMap of a world, hidden while the deck or a
// battle shows, dropped when the world changes.
class MapViewMgr : public Singleton<MapViewMgr> {
  public:
    // The diamond pickup stands this far ahead of the carrier marker.
    static constexpr float DIAMOND_AHEAD = 20.0f;

    std::unique_ptr<MapView> view;
    LevelView levelView;

    void Init();
    void Clear();

    engine::Node* GetPlayerRoot() const { return view ? view->playerRoot : nullptr; }
    engine::Node* GetCameraPoint() const { return view ? view->cameraPoint : nullptr; }
    // The first level's attack button, for the guide's finger.
    engine::Node* GetFirstLevelPoint() const;
    // Everything again: chart, carrier, diamond, water and markers.
    void RefreshAll();

  private:
    void Listen(bool listen);
    void Show(bool shown);
    void RefreshPlayerPos();
    void RefreshDiamondPos();
    void SetMap(const Args& args);
    void RefreshBG(const Args& args);
    void DiamondChange(const Args& args);
    void StopWorld(const Args& args);
    void EnterBattle(const Args& args);
    void RefreshWorld(const Args& args);

    bool registered_ = false;
};
