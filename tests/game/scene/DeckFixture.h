#pragma once
#include <string>

#include "economy/WorldMgr.h"
#include "engine/core/Math.h"
#include "scene/WorldView.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

class FlyView;
class LandStripView;
class ShipView;
class UpgradeLineInfo;

// The whole game on a fresh save with the guide finished, headless, over the game's assets plus two
// window layouts with nothing to tap (the message bar and the upgrade line window), started and its
// first frame run. The economy's random draws start from a fixed seed.
class DeckFixture : public EngineFixture {
  protected:
    DeckFixture();

    // Frames of 1/60 s for `seconds`.
    void RunSeconds(float seconds);
    // The deck camera slides (as a drag moves it) until `node` is in the middle of the view.
    void LookAt(const engine::Node* node);
    // A tap on what the player sees of `node`, through the input, once the camera looks at it;
    // false when it cannot be seen.
    bool Tap(const engine::Node* node);

    WorldView& Deck();
    // A child of the current world's scene object.
    engine::Node* Find(const std::string& path);
    WorldInfo& World() { return *WorldMgr::Instance().GetCurInfo(); }
    LandStripView* StripView(int index);
    FlyView* FlywayView(int index);
    ShipView* Ship(int index);
    // The current world's upgrade line of that kind.
    UpgradeLineInfo* Line(UsingType usingType, UpgradeLineType lineType);
    // Buys the current world's line by the model (its window is not there).
    void BuyLine(UsingType usingType, UpgradeLineType lineType);
    // Makes a built world current through the economy model.
    void ChangeWorld(int world);
    void SetGold(double gold);
    // Unlocks strip 0 and flyway 0 by tapping their buttons and hires one worker.
    void OpenFirstLines();
    // Unlocks lines by their buttons with plenty of gold, then sets the balance.
    void Buy(int strips, int flyways, double goldAfter);
    // Quits the game (saving as it does) and starts it again over the same save.
    void RestartDeck();

    TempDir deckAssets_;
};
