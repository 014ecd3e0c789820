/*
 * Runs the game on a temporary asset folder made of links to the real one, in which two window
 * layouts are replaced by empty ones. The constructor builds that folder, points the game at it
 * and restarts. The helpers then change the game through its managers, or tap objects on the deck
 * through the input.
 */
#include "PanelFixture.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "economy/CurrencyMgr.h"
#include "economy/UpgradeLineMgr.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "scene/CameraMgr.h"
#include "scene/WorldView.h"
#include "scene/WorldViewMgr.h"
#include "support/TapHelper.h"
#include "ui/WindowMgr.h"

namespace {

// A window of normal play that draws nothing and takes no tap.
std::string EmptyLayout(const char* window) {
    // The window's name is also its component type, so the window's class is still on the node
    // although nothing is drawn.
    return std::string(R"({"name": ")") + window +
           R"(", "components": [{"type": "RectTransform", "stretch": true}, )" +
           R"({"type": "WindowInfo", "group": 3}, {"type": ")" + window + R"("}]})";
}

}  // namespace

PanelFixture::PanelFixture() {
    namespace fs = std::filesystem;
    const fs::path real(assetsDir_);
    // The ui folder is not linked whole, because files in it are replaced below and a linked
    // folder would lead those writes into the real assets.
    for (const auto& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "ui")
            fs::create_directory_symlink(entry.path(), overlay_.File(entry.path().filename()));
    fs::create_directories(overlay_.File("ui"));
    for (const auto& entry : fs::directory_iterator(real / "ui"))
        fs::create_symlink(entry.path(), overlay_.File("ui/" + entry.path().filename().string()));
    for (const char* window : {"TopDataWindow", "BattleWindow"}) {
        std::string file = overlay_.File(std::string("ui/Win_") + window + ".json");
        // The link has to go first, or the write would follow it and overwrite the real layout.
        fs::remove(file);
        WriteTextFile(file, EmptyLayout(window));
    }
    // Set before the restart, so that the restarted game uses the overlay.
    assetsDir_ = overlay_.Path();
    RestartGame();
    Settle(0.1f);
    ClearSounds();
}

engine::Node* PanelFixture::Deck(const std::string& path) {
    engine::Node* root = WorldViewMgr::Instance().View().ItemGO();
    engine::Node* node = root ? root->Find(path) : nullptr;
    // A missing node fails the test without stopping it, and the null goes back to the caller;
    // TapDeck answers null with false.
    EXPECT_NE(node, nullptr) << path;
    return node;
}

bool PanelFixture::TapDeck(const engine::Node* node) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera || !node) return false;
    engine::Node& eye = camera->GetNode();
    engine::Vec3 target = node->Position();
    if (const auto* collider = node->GetComponent<engine::Collider>())
        target = node->TransformPoint(collider->center);
    engine::Vec3 forward = eye.Forward();
    engine::Vec3 offset = target - eye.Position();
    // Moves the eye only across its view, by taking out the part of the offset along forward: with
    // forward (0, 0, 1) and offset (3, 2, 10) it moves by (3, 2, 0), leaving the target straight
    // ahead at distance 10.
    eye.SetPosition(eye.Position() + offset - forward * glm::dot(offset, forward));
    // The camera manager's own target and speed are set to match, so that it does not carry the
    // camera off again.
    CameraMgr::Instance().targetPos = eye.Position();
    CameraMgr::Instance().velocity = engine::Vec3(0.0f);
    bool tapped = TapNode(GetEngine(), *node);
    Settle();
    return tapped;
}

void PanelFixture::SetGold(double gold) {
    CurrencyMgr::Instance().SetGold(gold);
}

double PanelFixture::Gold() const {
    return CurrencyMgr::Instance().Gold();
}

void PanelFixture::BuyFirstLines() {
    // Lines already unlocked are passed over, so a second call buys nothing twice.
    if (auto* strip = World().landInfo.GetLineInfo(0); strip && !strip->IsUnlocked())
        strip->Unlock(false);
    if (auto* flyway = World().runwayInfo.GetLineInfo(0); flyway && !flyway->IsUnlocked())
        flyway->Unlock(false);
    WindowMgr::Instance().CloseWindow("NewPlaneWindow");
    Settle();
}

UpgradeLineInfo* PanelFixture::Line(UsingType usingType, UpgradeLineType lineType) {
    for (UpgradeLineInfo* line : UpgradeLineMgr::Instance().GetListByUsingType(usingType))
        if (line->refUpgrade.UpgradeLineType == lineType) return line;
    // ADD_FAILURE does not leave the function, so the caller still receives null.
    ADD_FAILURE() << "no upgrade line " << EnumName(usingType) << " " << EnumName(lineType);
    return nullptr;
}
