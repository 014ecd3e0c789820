#pragma once
#include "engine/core/Math.h"
#include "shell/Args.h"
#include "shell/Singleton.h"

// Turns the primary pointer (the mouse, or the first touch) into CtrlDown and CtrlDrag once play
// has begun, and decides whether a release still counts as a tap on the deck.
class PlayerMgr : public Singleton<PlayerMgr> {
  public:
    // A pointer that travels further than this from its press is a drag, not a tap.
    static constexpr float TAP_DISTANCE = 10.0f;

    // Set by StartBattle: until then the pointer is ignored.
    bool canCtrl = false;
    // The pointer has stayed within TAP_DISTANCE of its press: a release is a tap. The deck's tap
    // areas read it before this frame's step clears it back to true on the release.
    bool canOpenUpgradeWindow = true;
    engine::Vec2 firstPos{0.0f};
    engine::Vec2 curPos{0.0f};

    void Init() { InitMsg(); }
    void InitMsg();
    void Clear() { ClearMsg(); }
    void ClearMsg();
    void Reset() { canOpenUpgradeWindow = true; }
    // The frame step.
    void Update();

    // The pointer (the mouse, or the first touch) is over an interface element: the deck's tap
    // areas ignore it then.
    static bool IsPointerOverUI();

  private:
    void StartBattle(const Args& args);
};
