/*
 * Fills the shared reference-data caches with a few rows and runs the economy over them, in fixed
 * frames. The constructor only prepares the rows and the save flags, so StartEconomy has to run
 * before a test uses the models. A restart does not refill the rows, so a row that a test adds is
 * still there when the managers start again.
 */
#include "EconomyFixture.h"

#include <cmath>

#include "boot/ManagerOrder.h"
#include "economy/UpgradeMgr.h"
#include "refdata/RefUnits.h"
#include "refdata/RefWorld.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "ui/WindowMgr.h"

EconomyFixture::EconomyFixture() {
    RefWorld::cacheMap.clear();
    for (int key = 1; key <= 3; ++key) {
        RefWorld row;
        row.Index = key;
        row.Name = "Carrier " + std::to_string(key);
        RefWorld::cacheMap.InsertOrReplace(key, row);
    }
    RefUnits::cacheMap.clear();
    const char* suffixes[] = {"K", "M", "B", "T", "aa", "end"};
    for (int key = 0; key < 6; ++key) {
        RefUnits row;
        row.UnitsID = key;
        row.Part = suffixes[key];
        RefUnits::cacheMap.InsertOrReplace(key, row);
    }
    RefUpgradeLine::cacheMap.clear();
    for (int flyway = 1; flyway <= 3; ++flyway)
        RefUpgradeLine::cacheMap.InsertOrReplace(
            flyway, LineRow(flyway, flyway, UsingType::Runway, UpgradeLineType::Upgrade, 25));
    RefUpgradeLine::cacheMap.InsertOrReplace(
        4, LineRow(4, 1, UsingType::Worker, UpgradeLineType::Hire, 5));
    RefUpgradeLine::cacheMap.InsertOrReplace(
        5, LineRow(5, 1, UsingType::Worker, UpgradeLineType::Speed, 25));
    RefUpgradeLine::cacheMap.InsertOrReplace(
        6, LineRow(6, 1, UsingType::Worker, UpgradeLineType::Capacity, 10));
    RefUpgrade::cacheMap.clear();
    // A save that has played before: no guide, no one-time research catch-up.
    LocalSave::SetBool("IS_GUIDE", false);
    LocalSave::SetBool(UpgradeMgr::HAS_CHANGE_SAVE, false);
}

// The caches are static and outlive the fixture, so rows left in them would reach the next test in
// the same process.
EconomyFixture::~EconomyFixture() {
    RefWorld::cacheMap.clear();
    RefUnits::cacheMap.clear();
    RefUpgradeLine::cacheMap.clear();
    RefUpgrade::cacheMap.clear();
}

void EconomyFixture::StartEconomy() {
    // The economy's part of the start-up, in the start-up's own order, and the window manager
    // that answers the models' window requests.
    WindowMgr::Instance().Init();
    RunManagerInits(kEconomyManagers);
}

void EconomyFixture::RestartEconomy() {
    // Flushed first, so that values a test has just set are in the store when the managers load
    // again.
    LocalSave::SaveAll();
    RestartEngine();
    StartEconomy();
}

void EconomyFixture::Step(float seconds, float step) {
    // Rounded to whole frames: 14.875 seconds in steps of 0.125 are 119 updates.
    int frames = static_cast<int>(std::lround(seconds / step));
    for (int i = 0; i < frames; ++i)
        WorldMgr::Instance().Update(step);
}
