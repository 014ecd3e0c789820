/*
 * Runs one strip: a timer that creates planes, the models in its parking slots, and the follow-up
 * to each purchase. Update raises curCount until it reaches GetShowStep, and DecreaseCount makes
 * room again. Slot models live in numList_ and are saved on every Replace, while the count, timer
 * and flyFlag are kept in memory alone. The purchase methods first let LineInfo change and save
 * the state, then send messages and call the view's callbacks, so these come after the new level
 * or state is set.
 */
#include "economy/LandStripInfo.h"

#include "economy/CurrencyMgr.h"
#include "economy/GuideState.h"
#include "economy/WindowOpener.h"
#include "economy/WorldMgr.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"

namespace {
constexpr const char* kDefaultNumData = "0/0/0/0/0";
}

LandStripInfo::LandStripInfo(int world, int index, int lineCount, int tableKey)
    : LineInfo(world, index, lineCount, tableKey) {
    // InitData and GetKey call the virtual keyTag, which resolves to this class only once the
    // LineInfo constructor has finished. LoadNumList needs numDataKey_ to be set.
    InitData();
    numDataKey_ = GetKey(NUM_DATA);
    LoadNumList();
}

// Missing or unreadable items count as 0. For a strip with lineIndex 3, "0/17/0/x/0" loads as 2,
// 17, 2, 2, 2.
void LandStripInfo::LoadNumList() {
    std::string text = LocalSave::GetString(numDataKey_, kDefaultNumData);
    auto items = LocalSave::SplitList(text);
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        int model = 0;
        if (slot < static_cast<int>(items.size()) &&
            !engine::culture::TryParseInt(items[slot], model))
            model = 0;
        if (model >= MODEL_COUNT) {
            engine::Log::Error("Save key " + numDataKey_ + " holds plane model " +
                               std::to_string(model) + ", the strip's own model instead");
            model = 0;
        }
        // 0 (or less) stands for the strip's own model.
        numList_[slot] = model <= 0 ? lineIndex - 1 : model;
    }
}

std::string LandStripInfo::m_numData() const {
    std::vector<std::string> items;
    for (int model : numList_)
        items.push_back(std::to_string(model));
    return LocalSave::JoinList(items);
}

void LandStripInfo::SaveNumList() {
    LocalSave::SetString(numDataKey_, m_numData());
}

// The timer stands still while the strip is full. It restarts from 0 without carrying over the
// excess, so one call makes at most one plane. With an efficiencyMul of 1.5 a plane takes 10
// seconds instead of 15.
void LandStripInfo::Update(float dt) {
    if (curCount >= GetShowStep()) return;
    createTimer += dt * efficiencyMul;
    if (createTimer >= createDuration) {
        ++curCount;
        createTimer = 0;
        if (createPlane) createPlane(false);
    }
}

// LineInfo::Upgrade and CanUpgrade call this through the virtual, so the halved price is also the
// one tested and paid.
double LandStripInfo::GetUpgradeCost() const {
    return LineInfo::GetUpgradeCost() * UPGRADE_BALANCE_MUL;
}

bool LandStripInfo::CheckCanUpgrade() const {
    return CurrencyMgr::Instance().Gold() >= GetUpgradeCost() && Level() < MAX_LEVEL;
}

bool LandStripInfo::CheckCanChange() const {
    // Slots beyond the current step are ignored: at level 10 the first three count.
    int inUse = GetShowStep();
    for (int slot = 0; slot < inUse && slot < SLOT_COUNT; ++slot)
        if (numList_[slot] < WorldInfo::NORMAL_INDEX) return true;
    return false;
}

// Returns the plane model in the flagged slot, not the flag itself; a flag outside the slots falls
// back to slot 0.
int LandStripInfo::GetFlagIndex() const {
    return numList_[flyFlag >= 0 && flyFlag < SLOT_COUNT ? flyFlag : 0];
}

// Cycles through the slots in use: with 3 steps the flag runs 0, 1, 2, 0.
void LandStripInfo::AddFlyFlag() {
    ++flyFlag;
    if (flyFlag >= GetShowStep()) flyFlag = 0;
}

void LandStripInfo::Replace(int index, int value) {
    if (index < 0 || index >= SLOT_COUNT || value < 0 || value >= MODEL_COUNT) {
        engine::Log::Error("LandStripInfo.Replace: no slot " + std::to_string(index) +
                           " or no plane model " + std::to_string(value));
        return;
    }
    numList_[index] = value;
    SaveNumList();
}

// Tells the view only; numList_ and the save are changed by Replace.
void LandStripInfo::ChangePlane(int planeIndex) {
    if (changeAction) changeAction(planeIndex);
}

void LandStripInfo::DecreaseCount() {
    // A count below 0 would let Update create more planes than there are steps.
    if (curCount > 0) --curCount;
}

void LandStripInfo::Clear() {
    curCount = 0;
    // At normal efficiency the next plane comes after 5 seconds, whereas a newly built strip
    // starts at 15 and creates one on its first update.
    createTimer = 10;
    flyFlag = 0;
}

void LandStripInfo::ResetAll() {
    Clear();
    ResetLine();
    // The default must be saved first, because LoadNumList reads the text back from the save.
    LocalSave::SetString(numDataKey_, kDefaultNumData);
    LoadNumList();
}

void LandStripInfo::Unlock(bool) {
    // Strips are always paid for.
    LineInfo::Unlock(false);
    Send::SendMsg(SendType::UnlockLandStrip, Args::Of(curIndex));
    const GuideState& guide = GuideState::Get();
    if (guide.IsGuide() && guide.GuideNum() == STRIP_GUIDE_STEP) Send::SendMsg(SendType::NextGuide);
    if (curIndex == BATTLE_STRIP_INDEX) Send::SendMsg(SendType::EnableBtnBattle);
    WindowOpener::Get().Open("NewPlaneWindow");
    Send::SendMsg(SendType::SetNew, Args::Of(lineIndex - 1));
    engine::Analytics::Event("LandStrip_Unlock", {worldIndex, curIndex + 1});
    Send::SendMsg(SendType::RefreshTipArrow);
    Send::SendMsg(SendType::MissionValueAdd,
                  Args::Of(MissionType::ReachFloor, static_cast<double>(curIndex + 1), worldIndex));
    Send::SendMsg(
        SendType::MissionValueAdd,
        Args::Of(MissionType::ReachFloorAny, static_cast<double>(curIndex + 1), worldIndex));
    if (worldIndex <= FLOOR_REPORT_LAST_WORLD) {
        engine::Analytics::Event("Floor_Unlock");
        // The number runs on over the worlds: strip index 2 of world 2 gives 3 + 5 * 1 = 8.
        if (curIndex == FLOOR_REPORT_MIDDLE_STRIP || IsLastLine())
            engine::Analytics::Event(
                "Floor_Unlock_" + std::to_string(curIndex + 1 + maxLineCount * (worldIndex - 1)));
    }
}

void LandStripInfo::Upgrade() {
    LineInfo::Upgrade();
    if (PrestigeLv() == 0) Send::SendMsg(SendType::ShowRate, Args::Of(lineIndex, Level()));
    // Level 5 reaches step 2. A prestige step puts the level back to 1, so PrestigeLv is tested as
    // well to keep the condition true.
    if (curIndex == 0 && (PrestigeLv() > 0 || CheckStep(Level()) >= PLANE_CHANGE_STEP) &&
        !WorldMgr::Instance().GetCanEnterBoat())
        Send::SendMsg(SendType::SetCanEnterBoat);
    if (refreshAction) refreshAction();
    // The last strip of the last worlds at the top: offer to start over.
    if (worldIndex >= WorldMgr::MAX_WORLD_ID && IsLastLine() && IsMax())
        WindowOpener::Get().Open("ResetGameWindow");
}

void LandStripInfo::PrestigeUpgrade() {
    LineInfo::PrestigeUpgrade();
    if (rankUpAction) rankUpAction();
}
