/*
 * Turns the battle messages into calls on the fight model and its stage, and steps both while the
 * state is Battle. SetBattle fills the model and builds the stage from it, EnemyMoveIn starts the
 * approach, and the stage itself posts StartFight once the enemies have arrived. Units post
 * CheckGameFinish when their death ends, and ClearFight empties the stage.
 */
#include "battle/FightMgr.h"

#include "battle/BattleMgr.h"
#include "engine/core/Time.h"
#include "rewards/GuideMgr.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "ui/ListenMessages.h"

void FightMgr::Init() {
    // A repeated Init does nothing until Clear resets the flag, so the handlers are not registered
    // twice.
    if (registered_) return;
    registered_ = true;
    Listen(true);
}

void FightMgr::Clear() {
    Listen(false);
    registered_ = false;
}

void FightMgr::Listen(bool listen) {
    const std::pair<SendType, void (FightMgr::*)(const Args&)> handlers[] = {
        {SendType::SetBattle, &FightMgr::SetBattle},
        {SendType::EnemyMoveIn, &FightMgr::EnemyMoveIn},
        {SendType::StartFight, &FightMgr::StartFight},
        {SendType::AddBattlePlaneCount, &FightMgr::AddBattlePlaneCount},
        {SendType::CheckGameFinish, &FightMgr::CheckGameFinish},
        {SendType::ClearFight, &FightMgr::ClearFight},
        {SendType::UseSkill, &FightMgr::UseSkill}};
    ListenMessages(this, listen, handlers);
}

void FightMgr::Update() {
    Update(engine::Time::DeltaTime());
}

void FightMgr::Update(float dt) {
    if (BattleMgr::Instance().state != BattleState::Battle) return;
    // The model steps first, so the stage's step already works with what the model changed in this
    // frame.
    info.Update(dt);
    stage.Update(dt);
}

bool FightMgr::IsFightRunning() const {
    return BattleMgr::Instance().state == BattleState::Battle && stage.built && !info.isFinish;
}

void FightMgr::SetBattle(const Args&) {
    EndBattleGuide();
    // The stage reads the enemies, the boss and the level from the model, so it is built only
    // after SetData has filled them.
    if (info.SetData()) stage.Build();
    Send::SendMsg(SendType::CreateBattle);
}

void FightMgr::EndBattleGuide() {
    // The guide's last step is the battle button; a battle begun any other way (by an
    // advertisement) would leave the guide running with the map's buttons held.
    GuideMgr& guide = GuideMgr::Instance();
    if (!guide.IsBattleGuide()) return;
    guide.SetBattleGuideNum(GuideMgr::MAX_BATTLE_GUIDE);
    guide.SetIsBattleGuide(false);
    Send::SendMsg(SendType::SetGuide, Args::Of(GuideType::MapGuide));
}

void FightMgr::EnemyMoveIn(const Args&) {
    stage.EnemyMoveIn();
}

void FightMgr::StartFight(const Args&) {
    info.StartFight();
}

void FightMgr::AddBattlePlaneCount(const Args& args) {
    info.AddBattlePlaneCount(args.Bool(0));
}

void FightMgr::CheckGameFinish(const Args&) {
    info.CheckGameFinish();
}

void FightMgr::ClearFight(const Args&) {
    // The model is left as it is, so the result can still be read afterwards.
    stage.Clear();
}

void FightMgr::UseSkill(const Args& args) {
    if (args.Enum<SkillType>(0) == SkillType::Bomb)
        stage.CreateBomb();
    else
        stage.CreateSubmarine();
}
