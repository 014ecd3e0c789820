/*
 * Listens for ShowRate between Init and Clear and opens the rating window when a line reaches its
 * listed level.
 */
#include "services/RateMgr.h"

#include "economy/WindowOpener.h"
#include "shell/Send.h"

void RateMgr::Init() {
    Send::RegisterMsg(SendType::ShowRate, this, &RateMgr::OnShowRate);
}

void RateMgr::Clear() {
    Send::UnregisterMsg(SendType::ShowRate, this, &RateMgr::OnShowRate);
}

void RateMgr::OnShowRate(const Args& objs) {
    ShowRateWindow(objs.Int(0), objs.Int(1));
}

void RateMgr::ShowRateWindow(int floorID, int lv) {
    auto it = floorLvDic.find(floorID);
    if (it == floorLvDic.end() || it->second != lv) return;
    WindowOpener::Get().Open("RateWindow");
}
