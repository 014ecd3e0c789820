#pragma once
#include <string>

#include "PlayerFixture.h"
#include "economy/WorldMgr.h"
#include "refdata/UpgradeLineTypes.h"
#include "support/TempDir.h"

class UpgradeLineInfo;

// The whole game on a fresh save, driven by taps, with a top bar and a deck window that show
// nothing (their own layouts stand aside), so that what hides and shows them is seen.
class PanelFixture : public PlayerFixture {
  protected:
    PanelFixture();

    WorldInfo& World() { return *WorldMgr::Instance().GetCurInfo(); }
    // The deck object at `path` of the current world.
    engine::Node* Deck(const std::string& path);
    // The deck camera slides until `node` is in the middle of the view, then a press and release
    // on it through the input; then Settle. False when it cannot be seen.
    bool TapDeck(const engine::Node* node);
    void SetGold(double gold);
    double Gold() const;
    // Buys landing strip 0 and flyway 0 of the current world through the model and closes the
    // window that announces the strip.
    void BuyFirstLines();
    UpgradeLineInfo* Line(UsingType usingType, UpgradeLineType lineType);

    TempDir overlay_;
};
