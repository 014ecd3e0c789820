#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

namespace {

class StartUpOrderTest : public EconomyFixture {};

TEST_F(StartUpOrderTest, ResearchSavedBeforeAStartReachesTheLinesBuiltBeforeIt) {
    RefUpgrade::cacheMap.InsertOrReplace(
        1, ResearchRow(1, UpgradeType::Common, ProfitType::Efficiency, 0.5f, 100, 10, 1));
    LocalSave::SetInt("1_1_UpgradeLv", 1);
    // The research manager starts after the world registry: the ResearchRefresh of its Init
    // reaches the registry, which refreshes the lines.
    StartEconomy();
    EXPECT_FLOAT_EQ(Strip(0).efficiencyMul, 1.5f);
}

// Managers register in their Init, so a handler added later (a view, a window) hears a message
// after the models have acted on it.
TEST_F(StartUpOrderTest, AHandlerAddedAfterStartUpFindsTheModelsChanged) {
    StartEconomy();
    struct Window {
        double income = -1;
        float depotSpeed = -1;
        void UnlockLandStrip(const Args&) {
            income = WorldMgr::Instance().SecondIncome();
            depotSpeed = WorldMgr::Instance().GetCurInfo()->fuelInfo.createMul;
        }
    } window;
    Send::RegisterMsg(SendType::UnlockLandStrip, &window, &Window::UnlockLandStrip);
    Strip(0).Unlock(false);
    EXPECT_DOUBLE_EQ(window.income, 140 / 25.0);
    EXPECT_FLOAT_EQ(window.depotSpeed, 1.8f);
    Send::UnregisterMsg(SendType::UnlockLandStrip, &window, &Window::UnlockLandStrip);
}

}  // namespace
