/*
 * Builds the game a deck test plays on, then drives it by taps, by frames and through the economy
 * model. The constructor assembles a temporary asset tree, points the engine at it and starts the
 * game; every helper after that works on the running singletons. Lookups return plain pointers
 * that can be null, and purchases go either through a button on the deck or straight through the
 * model.
 */
#include "DeckFixture.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "boot/GameStart.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyRandom.h"
#include "economy/UpgradeLineMgr.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "scene/CameraMgr.h"
#include "scene/FlyView.h"
#include "scene/FrigateView.h"
#include "scene/LandView.h"
#include "scene/RunwayView.h"
#include "scene/WorldViewMgr.h"
#include "shell/Send.h"
#include "support/DeckCamera.h"
#include "support/TapHelper.h"

namespace {

// A window that shows nothing and so takes no tap.
std::string EmptyLayout(const char* window, const char* layer) {
    // The window's name serves twice, as the object's name and as the type of its last component:
    // "MsgTipWindow" with "Tips" gives a MsgTipWindow component under windowType "Tips".
    return std::string(R"({"name": ")") + window +
           R"(", "components": [{"type": "RectTransform", "stretch": true}, )" +
           R"({"type": "WindowInfo", "windowType": ")" + layer + R"("}, {"type": ")" + window +
           R"("}]})";
}

}  // namespace

DeckFixture::DeckFixture() {
    namespace fs = std::filesystem;
    // "ui" is left out of the links because files are written into it below; through a link they
    // would land in the game's own assets.
    for (const auto& entry : fs::directory_iterator(assetsDir_))
        if (entry.path().filename() != "ui")
            fs::create_directory_symlink(entry.path(), deckAssets_.File(entry.path().filename()));
    fs::create_directories(deckAssets_.File("ui"));
    fs::create_directory_symlink(fs::path(assetsDir_) / "ui" / "Prefab",
                                 deckAssets_.File("ui/Prefab"));
    WriteTextFile(deckAssets_.File("ui/Win_MsgTipWindow.json"),
                  EmptyLayout("MsgTipWindow", "Tips"));
    WriteTextFile(deckAssets_.File("ui/Win_UpgradeLineWindow.json"),
                  EmptyLayout("UpgradeLineWindow", "Normal"));
    // Switched only now, since the links above are made from the old path.
    assetsDir_ = deckAssets_.Path();
    RestartEngine();
    // Must come before StartGame, so that the game starts with the guide already finished.
    SaveGuideFinished();
    // Every run draws the same wants.
    EconomyRandom::Seed(20250101);
    StartGame();
    RunFrames(1);
}

void DeckFixture::RunSeconds(float seconds) {
    // The half rounds to the nearest frame: 0.55 s gives 33, and anything under half a frame runs
    // none.
    RunFrames(static_cast<int>(seconds * 60.0f + 0.5f));
}

void DeckFixture::LookAt(const engine::Node* node) {
    LookAtNode(node);
}

bool DeckFixture::Tap(const engine::Node* node) {
    LookAt(node);
    return node && TapNode(GetEngine(), *node);
}

WorldView& DeckFixture::Deck() {
    return WorldViewMgr::Instance().View();
}

LandStripView* DeckFixture::StripView(int index) {
    return Deck().Land().GetLandByIndex(index);
}

FlyView* DeckFixture::FlywayView(int index) {
    return Deck().Runway().GetEmptyFly(index);
}

ShipView* DeckFixture::Ship(int index) {
    return Deck().Frigate().GetShip(index);
}

UpgradeLineInfo* DeckFixture::Line(UsingType usingType, UpgradeLineType lineType) {
    for (UpgradeLineInfo* line : UpgradeLineMgr::Instance().GetListByUsingType(usingType))
        if (line->refUpgrade.UpgradeLineType == lineType) return line;
    // Not fatal, so the caller goes on with a null and has to check it, as BuyLine does.
    ADD_FAILURE() << "no upgrade line " << EnumName(usingType) << " " << EnumName(lineType);
    return nullptr;
}

void DeckFixture::BuyLine(UsingType usingType, UpgradeLineType lineType) {
    UpgradeLineInfo* line = Line(usingType, lineType);
    ASSERT_NE(line, nullptr);
    // A failed ASSERT leaves only this helper; the test that called it carries on.
    ASSERT_TRUE(line->CheckCanUpgrade());
    line->Upgrade();
}

void DeckFixture::ChangeWorld(int world) {
    ASSERT_NE(WorldMgr::Instance().GetWorldInfoFromID(world), nullptr);
    Send::SendMsg(SendType::ChangeWorld, Args::Of(world));
    RunFrames(1);
}

engine::Node* DeckFixture::Find(const std::string& path) {
    engine::Node* node = Deck().ItemGO() ? Deck().ItemGO()->Find(path) : nullptr;
    EXPECT_NE(node, nullptr) << path;
    return node;
}

void DeckFixture::SetGold(double gold) {
    CurrencyMgr::Instance().SetGold(gold);
    // The deck redraws its plates at the frame after the purse changed.
    RunSeconds(1.0f / 60.0f);
}

void DeckFixture::Buy(int strips, int flyways, double goldAfter) {
    // The counts are totals from index 0, not additions: with strip 0 open, two strips means one
    // tap, on strip 1. A failed tap returns early and leaves this large balance in place.
    SetGold(1e12);
    for (int i = 0; i < strips; ++i) {
        if (World().landInfo.CheckUnlock(i)) continue;
        ASSERT_TRUE(Tap(StripView(i)->GetBtnPoint())) << i;
    }
    for (int i = 0; i < flyways; ++i) {
        if (World().runwayInfo.CheckUnlock(i)) continue;
        ASSERT_TRUE(Tap(FlywayView(i)->GetBtnPoint())) << i;
    }
    SetGold(goldAfter);
}

void DeckFixture::RestartDeck() {
    // Quit comes first because it writes the save that StartGame reads. The random draws are not
    // seeded again here.
    GetEngine().Quit();
    RestartEngine();
    StartGame();
    RunFrames(1);
}

void DeckFixture::OpenFirstLines() {
    ASSERT_NE(StripView(0), nullptr);
    ASSERT_NE(FlywayView(0), nullptr);
    ASSERT_TRUE(Tap(StripView(0)->GetBtnPoint()));
    // The tap only reports that the button was hit, so the model is asked whether the strip really
    // opened.
    ASSERT_TRUE(World().landInfo.CheckUnlock(0)) << "the strip's unlock button did not answer";
    ASSERT_TRUE(Tap(FlywayView(0)->GetBtnPoint()));
    ASSERT_TRUE(World().runwayInfo.CheckUnlock(0)) << "the flyway's unlock button did not answer";
    BuyLine(UsingType::Worker, UpgradeLineType::Hire);
}
