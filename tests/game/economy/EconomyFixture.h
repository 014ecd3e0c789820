#pragma once
#include <map>
#include <memory>
#include <vector>

#include "economy/CurrencyMgr.h"
#include "economy/WorldMgr.h"
#include "refdata/RefUpgrade.h"
#include "refdata/RefUpgradeLine.h"
#include "shell/Args.h"
#include "shell/SendType.h"
#include "support/EconomyTestData.h"
#include "support/GameFixture.h"
#include "support/MessageLog.h"

// Our own small reference rows (three worlds, a short units table, the six usual upgrade lines,
// no research), and the economy's managers started in their start-up order over a temporary
// save. The guide and the one-time research catch-up are off unless a test switches them on.
class EconomyFixture : public EngineFixture {
  protected:
    EconomyFixture();
    ~EconomyFixture() override;

    void StartEconomy();
    // Flushes the store and starts everything again over the same save and rows.
    void RestartEconomy();

    WorldMgr& Worlds() { return WorldMgr::Instance(); }
    WorldInfo& World() { return *WorldMgr::Instance().GetCurInfo(); }
    LandStripInfo& Strip(int i) { return *World().landInfo.GetLineInfo(i); }
    FlyInfo& Fly(int i) { return *World().runwayInfo.GetLineInfo(i); }
    ShipInfo& Ship(int i) { return *World().frigateInfo.GetLineInfo(i); }
    void SetGold(double gold) { CurrencyMgr::Instance().SetGold(gold); }
    double Gold() { return CurrencyMgr::Instance().Gold(); }
    // Steps the current world `seconds` long in frames of `step` (exact in binary, so that sums
    // of frames land on whole seconds).
    void Step(float seconds, float step = 0.125f);
};
