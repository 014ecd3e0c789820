// Planes, missiles, submarines, torpedoes and the bomb as the battle's frames move them: damage
// and its reserve, the skills' effects, and the clearing of a battle in full flight.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "BattleFixture.h"
#include "battle/FightMgr.h"
#include "economy/WorldMgr.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"

namespace {

// Each test enters its battle through FightLevel and then works on the live fight's own data, so
// the changes it makes to planes or attack hold only from that point on.
class ProjectileTest : public BattleFixture {
  protected:
    // A battle of level `level` with the enemies in place and the fight started.
    void FightLevel(int level, std::uint32_t seed, int stripLevel = 20) {
        Carrier(2, stripLevel);
        // Wins every level before the wanted one, so that it is the next to fight: none for level
        // 1, nine for level 10.
        WinLevels(level - 1);
        EnterBattle(seed);
        // The enemy group needs two seconds to move in; the extra tenth carries the fight past its
        // start.
        Frames(2.1f);
        ASSERT_TRUE(Fight().started);
    }
};

TEST_F(ProjectileTest, APlaneCarriesItsModelsDamageAndGivesItsReserveBackWhenItNeverFired) {
    EXPECT_DOUBLE_EQ(BattlePlaneProxy::ModelMul(14), 1.0);
    EXPECT_DOUBLE_EQ(BattlePlaneProxy::ModelMul(17), 1.05);
    EXPECT_DOUBLE_EQ(BattlePlaneProxy::ModelMul(19), 1.1);
    EXPECT_DOUBLE_EQ(BattlePlaneProxy::ModelMul(22), 1.25);
    EXPECT_DOUBLE_EQ(BattlePlaneProxy::ModelMul(23), 1.5);
    // The multiplier does not simply grow with the model number: 23 gives 1.5, but 25 is back at
    // 1.0.
    EXPECT_DOUBLE_EQ(BattlePlaneProxy::ModelMul(25), 1.0);

    FightLevel(1, 11);
    FightStage& stage = Stage();
    Fight().playerData.canBattle = false;  // the carrier sends nothing of its own
    const int onBoard = Fight().playerData.planes.planeCount;
    FightData& target = *Fight().enemyDataList[0];
    const double reserveBefore = target.offsetHP;
    // A trigger the route never enters: the plane flies home without firing.
    stage.planeList[0]->triggerRadius = 0;
    BattlePlaneProxy& plane = stage.TakePlane();
    plane.SetModel(0, 23, &target, stage.layout.playerTakeOff, true, stage.layout.playerBack[1]);
    EXPECT_DOUBLE_EQ(plane.atk, 1.5 * WorldMgr::Instance().GetPlaneAtk(0));
    // The whole damage is reserved on the target at launch, before any hit. It is compared with
    // the earlier reserve, not with zero.
    EXPECT_DOUBLE_EQ(target.offsetHP, reserveBefore + plane.atk);
    const float flight = plane.duration;
    EXPECT_GT(flight, 1);
    // Plane objects are reused, so the launch number tells this flight from a later one of the
    // same object. After the flight the plane must be either idle or on another launch.
    const int launch = plane.launch;
    Frames(flight + 0.2f);
    EXPECT_TRUE(!plane.inUse || plane.launch != launch);
    EXPECT_FALSE(plane.released);
    EXPECT_DOUBLE_EQ(target.offsetHP, reserveBefore) << "the reserve is given back";
    // The test took this plane from the stage itself and the carrier did not send it, so its
    // return leaves the count one above where it began.
    EXPECT_EQ(Fight().playerData.planes.planeCount, onBoard + 1) << "the plane is back on board";
}

TEST_F(ProjectileTest, EachSkillDealsItsDamage) {
    FightLevel(5, 12, 12);
    // Only the skills fight: no plane leaves either carrier and the enemies do not shoot.
    Fight().playerData.planes.planeCount = 0;
    Fight().bossData.planes.planeCount = 0;
    for (auto& enemy : Fight().enemyDataList)
        enemy->atk = 0;
    const double before = Fight().GetEnemyTotalHP();
    const double torpedo = Fight().GetSubmarineAtk();
    // A torpedo deals one plane's share of the carrier's attack: the total divided by the greatest
    // plane count.
    EXPECT_DOUBLE_EQ(torpedo, Fight().playerData.atk / Fight().playerData.maxPlaneCount);
    Send::SendMsg(SendType::UseSkill, Args::Of(SkillType::Submarine));
    ASSERT_EQ(Stage().ActiveCount(ProjectileKind::Submarine), 1);
    int hits = 0;
    // A torpedo counts as a hit when it is given back to the stage; the health check below
    // confirms that it did its damage.
    Stage().recycleAction.Add(this, [&](BattleProjectile* p) {
        if (p->kind == ProjectileKind::Torpedo) ++hits;
    });
    // Stepping one frame at a time, for ten seconds at most, stops on the frame of the first hit,
    // so the health read next holds one torpedo's damage.
    for (int frame = 0; frame < 60 * 10 && hits == 0; ++frame)
        RunFrames(1);
    ASSERT_EQ(hits, 1);
    EXPECT_NEAR(Fight().GetEnemyTotalHP(), before - torpedo, before * 1e-9);
    // The handler holds a reference to the local counter, so it must go before the test's scope
    // ends.
    Stage().recycleAction.Remove(this);

    // A second submarine by advertisement: two fire side by side.
    Send::SendMsg(SendType::UseSkill, Args::Of(SkillType::Submarine));
    EXPECT_EQ(Stage().ActiveCount(ProjectileKind::Submarine), 2);

    engine::NullAudioBackend& audio = *engine::Audio::Recorder();
    auto plays = [&](const std::string& clip) {
        int count = 0;
        for (const engine::AudioCall& call : audio.CallsOf(engine::AudioCall::Kind::OneShot))
            count += call.clip == "Sound/" + clip ? 1 : 0;
        return count;
    };
    // Forgets the sounds of the submarines and the fight so far, so that the counts below belong
    // to the bomb.
    audio.ClearCalls();
    Send::SendMsg(SendType::UseSkill, Args::Of(SkillType::Bomb));
    Frames(1.4f);
    EXPECT_FALSE(Fight().CheckFinish()) << "the bomb is still falling";
    // Together with the 1.4 seconds before, this places the blast between 1.4 and 1.6 seconds
    // after use.
    Frames(0.2f);
    EXPECT_TRUE(Fight().CheckFinish());
    EXPECT_EQ(plays("BeforeBoom"), 1) << "at the launch";
    EXPECT_EQ(plays("BombBoom"), 1) << "at the blast";
    EXPECT_TRUE(Fight().bossData.isDead);
    EXPECT_TRUE(Fight().isWin);
}

TEST_F(ProjectileTest, ClearingABattleInFlightReturnsEveryProjectileOnceAndStopsThem) {
    FightLevel(10, 13);
    // Keyed by object and launch number, because one object may fly several times: launches 3 and
    // 4 of the same plane are two entries, each expected once.
    std::map<std::pair<BattleProjectile*, int>, int> launched, returned;
    Stage().spawnAction.Add(this, [&](BattleProjectile* p) { ++launched[{p, p->launch}]; });
    Stage().recycleAction.Add(this, [&](BattleProjectile* p) { ++returned[{p, p->launch}]; });
    Send::SendMsg(SendType::UseSkill, Args::Of(SkillType::Submarine));
    Frames(4);
    Send::SendMsg(SendType::UseSkill, Args::Of(SkillType::Bomb));
    // Well short of the bomb's fall of at least 1.4 seconds, so it is still in the air when the
    // battle is left.
    Frames(0.5f);
    ASSERT_GT(Stage().ActiveCount(ProjectileKind::Plane), 0);
    ASSERT_GT(Stage().ActiveCount(ProjectileKind::Missile), 0);
    ASSERT_EQ(Stage().ActiveCount(ProjectileKind::Bomb), 1);
    const double playerHP = Fight().playerData.curHP;
    const double enemyHP = Fight().GetEnemyTotalHP();

    engine::LogCapture log;
    LeaveBattle();
    EXPECT_TRUE(Stage().Active().empty());
    EXPECT_EQ(Stage().TakenCount(), Stage().RecycledCount());
    // Looking up a flight that never came back creates a zero entry, which fails the comparison
    // with 1.
    for (const auto& [flight, count] : launched)
        EXPECT_EQ(returned[flight], 1);
    // Also covers flights launched before the handlers were added, which the loop above cannot
    // see.
    for (const auto& [flight, count] : returned)
        EXPECT_EQ(count, 1);
    // Longer than the rest of the bomb's fall, so a blast that had survived the clearing would
    // show in the health below.
    Frames(5);
    EXPECT_TRUE(Stage().Active().empty());
    EXPECT_EQ(Fight().playerData.curHP, playerHP) << "no missile lands after the battle";
    EXPECT_EQ(Fight().GetEnemyTotalHP(), enemyHP) << "the bomb that was falling is gone";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "given back twice"));
    Stage().spawnAction.Remove(this);
    Stage().recycleAction.Remove(this);
}

}  // namespace
