#include "rewards/ADMgr.h"

#include "engine/core/Log.h"
#include "ui/MsgTipWindow.h"

void ADMgr::CheckShowRewardAD(AdType type, const std::function<void()>& /*successAD*/) {
    engine::Log::Info("ADMgr: no advertisement ready for " + EnumName(type));
    MsgTipWindow::Instance().SetTip(NO_AD_TIP);
}

bool ADMgr::CheckShowInterAD() {
    engine::Log::Info("ADMgr: no interstitial to show");
    return false;
}
