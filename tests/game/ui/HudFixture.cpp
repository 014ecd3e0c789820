/*
 * Reaches the deck window and the top bar through their singletons, reads their nodes by path, and
 * changes the world through the economy model instead of taps, so that tests can set up a state
 * and look at the result.
 */
#include "HudFixture.h"

#include <gtest/gtest.h>

#include "economy/CurrencyMgr.h"
#include "economy/LandStripInfo.h"
#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "ui/BattleWindow.h"
#include "ui/PopInOut.h"
#include "ui/TopDataWindow.h"
#include "ui/WindowMgr.h"

TopDataWindow& HudFixture::TopBar() {
    return TopDataWindow::Instance();
}

BattleWindow& HudFixture::Deck() {
    return BattleWindow::Instance();
}

std::string HudFixture::TextAt(const BaseWindow& window, std::string_view path) {
    engine::Node* node = NodeOf(window, path);
    // A missing node and a missing text component both end as null: the expectation fails, yet the
    // empty string lets the test run on.
    auto* text = node ? node->GetComponent<engine::ui::Text>() : nullptr;
    EXPECT_NE(text, nullptr) << path;
    return text ? text->GetText() : std::string();
}

bool HudFixture::IsShownAt(const BaseWindow& window, std::string_view path) {
    engine::Node* node = NodeOf(window, path);
    return node && PopInOut::IsShown(node) && node->ActiveSelf();
}

LandStripInfo& HudFixture::UnlockStrip(int index) {
    LandStripInfo* strip = WorldMgr::Instance().GetCurInfo()->landInfo.GetLineInfo(index);
    // Topped up by exactly the unlock cost, so even a balance of 0 is enough.
    CurrencyMgr::Instance().SetGold(CurrencyMgr::Instance().Gold() + strip->GetUnlockCost());
    strip->Unlock(false);
    // Every unlock shows its plane; the tests look at the deck behind it.
    WindowMgr::Instance().CloseWindow("NewPlaneWindow");
    return *strip;
}

bool HudFixture::OpenedOrMissing(const engine::LogCapture& log, const std::string& window) {
    return WindowMgr::Instance().IsOpen(window) ||
           log.Contains(engine::LogLevel::Error, "open window fail window is null " + window);
}
