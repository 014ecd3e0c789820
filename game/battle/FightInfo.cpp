/*
 * Runs one battle from its set-up to its result. SetData loads the next level and prepares the
 * units, StartFight releases them, and Update drives their timers and the time limit. Wins come
 * through CheckGameFinish and losses through PlayerDeadFinish or the time limit; both end in
 * ShowResult, which lets the first result stand. The remaining methods answer questions about the
 * enemies and choose targets. The boss object exists in all battles, so its data counts only when
 * HasBoss is true.
 */
#include "battle/FightInfo.h"

#include "battle/MapMgr.h"
#include "battle/PointInfo.h"
#include "economy/EconomyRandom.h"
#include "economy/WorldMgr.h"
#include "engine/core/Log.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

bool FightInfo::CanWin(const PointInfo& point) {
    return WorldMgr::Instance().GetPlayerDamage() >= point.gain;
}

bool FightInfo::SetData() {
    pointInfo = MapMgr::Instance().GetNextBattleInfo();
    isFinish = isWin = started = false;
    fightTimer = 0;
    random_.seed(static_cast<std::uint32_t>(EconomyRandom::Range(0, 0x7fffffff)));
    if (!pointInfo) {
        engine::Log::Error("FightInfo: the current world has no next level to fight");
        enemyDataList.clear();
        return false;
    }
    const WorldMgr& world = WorldMgr::Instance();
    const int rank = pointInfo->colorRank;
    // This must precede the units' SetData, which reads canWin to set the enemies' attack speed.
    canWin = CanWin(*pointInfo);
    playerData.SetData(world.GetPlayerHP(), world.GetPlayerDamage(), ModelType::Player, 0, rank);
    const RefMap& row = pointInfo->refMap;
    const size_t count =
        static_cast<size_t>(std::max(0, row.PlaneCount) + std::max(0, row.BoatCount));
    // Units are reused from battle to battle. The loop adds what is lacking, so the resize below
    // can only shrink the list and leaves no null entries. Shrinking destroys units, so pointers
    // to them must not outlive the previous battle.
    while (enemyDataList.size() < count)
        enemyDataList.push_back(std::make_unique<FightData>(*this));
    enemyDataList.resize(count);
    for (int i = 0; i < static_cast<int>(count); ++i) {
        // Planes take the first indices and boats the rest: 3 planes and 2 boats are 0 to 2 and 3
        // to 4.
        ModelType type = i < row.PlaneCount ? ModelType::Plane : ModelType::Boat;
        enemyDataList[i]->SetData(pointInfo->GetSingleHP(type), pointInfo->GetSingleAtk(type), type,
                                  i, rank);
    }
    if (HasBoss())
        bossData.SetData(pointInfo->GetSingleHP(ModelType::Aircraft),
                         pointInfo->GetSingleAtk(ModelType::Aircraft), ModelType::Aircraft, 0,
                         rank);
    return true;
}

void FightInfo::StartFight() {
    // A second call is ignored, so the timer cannot be restarted in mid-battle.
    if (!pointInfo || started) return;
    started = true;
    fightTimer = 0;
    for (auto& enemy : enemyDataList)
        enemy->StartFight();
    playerData.StartFight();
    if (HasBoss()) bossData.StartFight();
    // A level without enemies has nothing to fight: it is won at once.
    CheckGameFinish();
}

void FightInfo::Update(float dt) {
    if (!started) return;
    if (HasBoss()) bossData.Update(dt);
    playerData.Update(dt);
    for (auto& enemy : enemyDataList)
        enemy->Update(dt);
    // The units are updated even after the result; only the time limit stops counting.
    if (isFinish) return;
    fightTimer += dt;
    if (fightTimer >= FIGHT_TIME_LIMIT) {
        engine::Log::Info("The battle of level " + std::to_string(pointInfo->level) +
                          " ran out of time: it is lost");
        ShowResult(false);
    }
}

void FightInfo::CheckGameFinish() {
    // A win waits until the death animations are over, because CheckClear counts a unit that is
    // still playing one.
    if (started && CheckClear()) ShowResult(true);
}

void FightInfo::PlayerDeadFinish() {
    ShowResult(false);
}

void FightInfo::ShowResult(bool win) {
    if (isFinish || !pointInfo) return;
    // The flag is set before anything else is called, so a result reported again from within those
    // calls is dropped. It also makes further damage ineffective.
    isFinish = true;
    isWin = win;
    // The win is kept, on disk too, as soon as it is decided: a game that ends before the claim
    // keeps the level it paid for and won.
    if (win) {
        pointInfo->ClearLevel();
        LocalSave::SaveAll();
    } else {
        pointInfo->BattleFailEvent();
    }
    Send::SendMsg(SendType::GameOver, Args::Of(win));
}

void FightInfo::AddBattlePlaneCount(bool isPlayer) {
    if (isPlayer)
        playerData.AddBattlePlaneCount();
    else
        bossData.AddBattlePlaneCount();
}

bool FightInfo::HasBoss() const {
    return pointInfo && pointInfo->HasBoss();
}

double FightInfo::GetEnemyTotalHP() const {
    double total = 0;
    for (const auto& enemy : enemyDataList)
        if (!enemy->isDead) total += enemy->curHP;
    // A dead boss needs no check here, since Damage leaves its HP at 0.
    if (HasBoss()) total += bossData.curHP;
    return total;
}

bool FightInfo::CheckClear() const {
    for (const auto& enemy : enemyDataList)
        if (enemy->IsPresent()) return false;
    return !HasBoss() || !bossData.IsPresent();
}

bool FightInfo::CheckFinish() const {
    // Unlike CheckClear, this ignores death animations: it is true as soon as the last enemy is
    // dead.
    for (const auto& enemy : enemyDataList)
        if (enemy->IsAlive()) return false;
    return !HasBoss() || !bossData.IsAlive();
}

bool FightInfo::CheckCanUseSkill() const {
    return !CheckClear() && !playerData.isDead;
}

bool FightInfo::CheckDead(int index) const {
    // An index outside the list counts as not dead.
    if (index < 0 || index >= static_cast<int>(enemyDataList.size())) return false;
    return enemyDataList[index]->isDead;
}

int FightInfo::CheckEnemyCount() const {
    // This is the level's own number of enemies and does not fall as they are destroyed.
    return pointInfo ? pointInfo->EnemyCount() : 0;
}

FightData* FightInfo::GetBattlePlaneTarget() {
    if (CheckClear()) return nullptr;
    int roll = RandomRange(1, 100);
    // otherPercent is the chance in percent of a random target: at 30, rolls 1 to 30 choose at
    // random and 31 to 100 take the first living enemy not yet covered. That order is planes,
    // boats, then the boss.
    if (roll > otherPercent) {
        for (auto& enemy : enemyDataList)
            if (!enemy->isDead && enemy->CheckCanAtk()) return enemy.get();
        if (HasBoss() && bossData.CheckCanAtk()) return &bossData;
        return nullptr;
    }
    std::vector<FightData*> choice;
    for (auto& enemy : enemyDataList)
        if (enemy->CheckCanAtk()) choice.push_back(enemy.get());
    // The boss is a choice whenever the level has one, covered or even dead.
    if (HasBoss()) choice.push_back(&bossData);
    if (choice.empty()) return nullptr;
    // The result may be a dead boss, so callers have to check isDead.
    return choice[RandomRange(0, static_cast<int>(choice.size()) - 1)];
}

double FightInfo::GetSubmarineAtk() const {
    // A torpedo carries one plane's share of the attack: 600 with 12 planes gives 50. Without
    // planes it is 0 instead of a division by zero.
    return playerData.maxPlaneCount > 0 ? playerData.atk / playerData.maxPlaneCount : 0;
}

void FightInfo::BombDamage() {
    for (auto& enemy : enemyDataList)
        if (!enemy->isDead) enemy->Damage(enemy->maxHP);
    if (HasBoss() && !bossData.isDead) bossData.Damage(bossData.maxHP);
}

int FightInfo::RandomRange(int minInclusive, int maxInclusive) {
    // Equal or reversed bounds return the minimum, because the distribution requires them in
    // order.
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(random_);
}

float FightInfo::RandomRange(float minInclusive, float maxInclusive) {
    // Written as a negation, the test also catches a NaN bound.
    if (!(maxInclusive > minInclusive)) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(random_);
}
