/*
 * Times a flyway's launch and handles its purchase. StartCount arms the countdown, Update advances
 * it by the level and boost speeds, and at the end it disarms itself and calls countFinish.
 */
#include "economy/FlyInfo.h"

#include "economy/ADBoosts.h"
#include "economy/GuideState.h"
#include "engine/services/Analytics.h"
#include "shell/Send.h"

FlyInfo::FlyInfo(int world, int index, int lineCount, int tableKey)
    : LineInfo(world, index, lineCount, tableKey) {
    if (curIndex == SKIPPED_PRICE_INDEX) priceIndex = SKIPPED_PRICE_INDEX + 1;
    InitData();
}

void FlyInfo::RefreshData() {
    LineInfo::RefreshData();
    countMul = 1 + COUNT_MUL_PER_LEVEL * static_cast<float>(Level() - 1);
    if (refreshAnim)
        refreshAnim(ADBoosts::Get().speedInUse() ? countMul * SPEED_BOOST_MUL : countMul);
}

void FlyInfo::Update(float dt) {
    if (!canCount) return;
    // At level 6 countMul is 1.5, so 5 seconds shrink to about 3.3, or 1.7 with the speed boost.
    countTimer += dt * countMul * (ADBoosts::Get().speedInUse() ? SPEED_BOOST_MUL : 1.0f);
    if (countTimer >= countDuration) {
        // Disarmed and zeroed before the callback, so a countdown started inside countFinish is
        // kept.
        canCount = false;
        countTimer = 0;
        if (countFinish) countFinish();
    }
    if (refreshCount) refreshCount(countTimer / countDuration);
}

void FlyInfo::SetUse(bool enable) {
    inUse = enable;
    if (!enable) Send::SendMsg(SendType::CheckPlane);
}

// Frees the flyway without the CheckPlane message that SetUse(false) sends.
void FlyInfo::Clear() {
    countTimer = 0;
    inUse = false;
    canCount = false;
}

void FlyInfo::ResetAll() {
    Clear();
    ResetLine();
}

void FlyInfo::Unlock(bool) {
    const GuideState& guide = GuideState::Get();
    // During the guide, any other step leaves the flyway locked and sends nothing.
    if (guide.IsGuide() && guide.GuideNum() != FLYWAY_GUIDE_STEP) return;
    LineInfo::Unlock(false);
    Send::SendMsg(SendType::UnlockFlyway, Args::Of(curIndex));
    if (guide.IsGuide() && guide.GuideNum() == FLYWAY_GUIDE_STEP)
        Send::SendMsg(SendType::NextGuide);
    engine::Analytics::Event("FlyWay_Unlock", {worldIndex, curIndex + 1});
    Send::SendMsg(SendType::RefreshTipArrow);
}
