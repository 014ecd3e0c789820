/*
 * Steps the gift and hint groups each frame, unless the last StopWorld message stopped them.
 */
#include "rewards/TipMgr.h"

#include "engine/core/Time.h"
#include "shell/Send.h"

void TipMgr::Init() {
    tipGift.Init();
    tipGuide.Init();
    isStop_ = false;
    // Init may run again without Clear; the flag keeps the handler from being registered twice.
    if (!registered_) Send::RegisterMsg(SendType::StopWorld, this, &TipMgr::StopWorld);
    registered_ = true;
}

void TipMgr::Clear() {
    if (registered_) Send::UnregisterMsg(SendType::StopWorld, this, &TipMgr::StopWorld);
    registered_ = false;
}

void TipMgr::StopWorld(const Args& args) {
    isStop_ = args.Bool(0);
}

void TipMgr::Update() {
    Update(engine::Time::DeltaTime());
}

void TipMgr::Update(float dt) {
    if (isStop_) return;
    tipGift.m_Update(dt);
    tipGuide.m_Update(dt);
}
