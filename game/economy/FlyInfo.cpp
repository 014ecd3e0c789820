#include "economy/FlyInfo.h"

#include "engine/services/Analytics.h"
#include "rewards/ADMgr.h"
#include "rewards/GuideMgr.h"
#include "shell/Send.h"

FlyInfo::FlyInfo(int worldIndex, int curIndex, int maxLineCount, int refIndex)
    : LineInfo(worldIndex, curIndex, maxLineCount, refIndex) {
    if (curIndex == 2) priceIndex = 3;
    InitData();
}

void FlyInfo::RefreshData() {
    LineInfo::RefreshData();
    countMul = 1 + 0.1f * static_cast<float>(Level() - 1);
    if (refreshAnim) refreshAnim(ADMgr::Instance().speedInUse() ? countMul * 2 : countMul);
}

void FlyInfo::Update(float dt) {
    if (!canCount) return;
    countTimer += dt * countMul * (ADMgr::Instance().speedInUse() ? 2.0f : 1.0f);
    if (countTimer >= countDuration) {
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
    GuideMgr& guide = GuideMgr::Instance();
    // During the guide a flyway is bought only at the step that asks for it.
    if (guide.IsGuide() && guide.GuideNum() != 2) return;
    LineInfo::Unlock(false);
    Send::SendMsg(SendType::UnlockFlyway, Args::Of(curIndex));
    if (guide.IsGuide() && guide.GuideNum() == 2) Send::SendMsg(SendType::NextGuide);
    engine::Analytics::Event("FlyWay_Unlock", {worldIndex, curIndex + 1});
    Send::SendMsg(SendType::RefreshTipArrow);
}
