// The deck's scene objects: every template loads without a complaint, and each object carries the
// children and animations the deck code finds by name.
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/NavAgent.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Node.h"
#include "refdata/RefDataMgr.h"
#include "refdata/RefMap.h"
#include "support/GameFixture.h"

namespace {

using engine::Animator;
using engine::Node;

// Both helpers return a value, and ASSERT macros only work in functions returning void, so they
// use EXPECT instead. A missing object is recorded as a failure and comes back as nullptr, and the
// test runs on; a caller that goes on to use the node has to check it first.
class PrefabCheck : public EngineFixture {
  protected:
    // The template instantiated at the scene's root; fails the test when it is missing.
    Node* Spawn(const std::string& path) {
        auto found = engine::Resources::Current().LoadTemplate(path);
        EXPECT_NE(found, nullptr) << "no template " << path;
        return found ? found->Instantiate(nullptr) : nullptr;
    }
    // A null root is treated like a missing child, so the result of a failed lookup can be passed
    // in again: it adds another failure instead of a crash.
    static Node* Child(Node* root, const std::string& path) {
        Node* node = root ? root->Find(path) : nullptr;
        EXPECT_NE(node, nullptr) << "missing child " << path;
        return node;
    }
};

// Whether the animator moves something on trigger (or bool) `name`.
bool Answers(const Animator* animator, const std::string& name) {
    // No animator counts as no answer, so callers can hand over the result of GetComponent without
    // checking it.
    if (!animator) return false;
    // Only the motion rules are searched. The rules that raise events are a separate list,
    // Rules(), which the tests below search on their own.
    return std::any_of(
        animator->Motions().begin(), animator->Motions().end(),
        [&](const Animator::MotionRule& motion) { return motion.parameter == name; });
}

// Lists the templates in the form LoadTemplate takes: relative to the assets folder, without
// extension. A file Item/plane.json in the Prefab folder becomes "Prefab/Item/plane".
std::vector<std::string> PrefabPaths() {
    std::vector<std::string> paths;
    // The iterator used below throws when this folder does not exist, so a wrong assets path fails
    // the test rather than giving an empty list.
    std::filesystem::path root = std::filesystem::path(FLIGHTDECK_ASSETS_DIR) / "Prefab";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            // The path is taken relative to the assets folder, not to Prefab, so the leading
            // "Prefab/" stays in it.
            std::filesystem::path relative =
                std::filesystem::relative(entry.path(), FLIGHTDECK_ASSETS_DIR);
            // replace_extension() without an argument drops ".json", and generic_string() writes
            // forward slashes on every platform, as in the tables below.
            paths.push_back(relative.replace_extension().generic_string());
        }
    // Directory iteration has no fixed order; sorting makes each run visit the templates in the
    // same one.
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST_F(PrefabCheck, EveryTemplateBuildsAndDrawsWithoutAWarning) {
    std::vector<std::string> paths = PrefabPaths();
    // With an empty list the loop would check nothing and the test would still pass.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // The capture starts before the template is loaded, so complaints from loading count too,
        // and a new one for each path keeps the entries of different templates apart.
        engine::LogCapture log;
        Node* node = Spawn(path);
        // Loading alone would not bring out complaints that come only once the object is updated
        // or drawn.
        RunFrames(2);
        // The comparison relies on the levels being ordered by severity: a warning or anything
        // above it fails, and its message is printed.
        for (const engine::LogEntry& entry : log.Entries())
            EXPECT_LT(entry.level, engine::LogLevel::Warning) << entry.message;
        // The object is removed before the next template is spawned, so only one is under test at
        // a time. The entries were read above, so what is logged from here on is not checked.
        if (node) node->Destroy();
        RunFrames(1);
    }
}

// The objects the pool hands out and the children the deck code looks up in them.
struct Needs {
    // The template path. NeedsName cuts a fixed prefix from it, so it has to begin with "Prefab/".
    const char* path;
    // Paths from the template's root, with slashes between the levels, as Node::Find takes them.
    // An empty list still checks that the template loads.
    std::vector<std::string> children;
};
// GoogleTest finds this function through the namespace of Needs and uses it to print the parameter
// of a failed test; without it the raw bytes of the struct would be shown.
void PrintTo(const Needs& needs, std::ostream* out) {
    *out << needs.path;
}

// The first list is taken by value, so appending to it leaves a shared list such as kUnlockPlate
// unchanged.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The three worlds share this list, so a path added here has to exist in each of their templates.
const std::vector<std::string> kWorld = {
    "WorkerRoot",
    "FlyPlaneRoot",
    "ClickArea/WorkerArea",
    "WaitRoot",
    "aircraft/aircraft/upgradeSign",
    "BoatRoot",
    "aircraft/LandingStrip/LandingRoot",
    "aircraft/LandingStrip/LandArea",
    "aircraft/Runway/FlywayRoot",
    "aircraft/Runway/MidPoint",
    "aircraft/Runway/RoadRoot",
    "aircraft/Runway/upgradeSign",
    "aircraft/Runway/RunwayArea",
    "fuel/OilRoot",
    "fuel/GetPoint",
    "Missile/MissleRoot",
    "Missile/GetPoint",
    "Frigate/FrigateRoot",
};
// Strips and flyways share these paths, which means the plate hangs directly under the root in
// both. This list has to stay above kStrip and kNeeds: globals in one file are initialised from
// top to bottom, and both copy it while they are built.
const std::vector<std::string> kUnlockPlate = {
    "UnlockRoot",
    "UnlockRoot/Canvas/btnUnlock",
    "UnlockRoot/Canvas/btnUnlock/L",
    "UnlockRoot/Canvas/shadow",
    "UnlockRoot/Canvas/txtCost",
};
const std::vector<std::string> kStrip =
    Join(kUnlockPlate, {
                           "landingStrip/LandingRoot",
                           "landingStrip/PlaneRoot",
                           "landingStrip/OutPoint",
                           "landingStrip/productLineUI/txtGain",
                           "landingStrip/productLineUI/txtLevel",
                           "landingStrip/productLineUI/stars/4/on",
                           "landingStrip/productLineUI/imgRank",
                           "landingStrip/productLineUI/btnUpgrade",
                           "landingStrip/productLineUI/shadow",
                           "landingStrip/productLineUI/txtCost",
                           "landingStrip/productLineUI/moneyFX",
                           "landingStrip/productLineUI/max",
                           "landingStrip/productLineUI/btnPrestige",
                       });

// Each row becomes a test of its own, so one broken template does not hide the others.
const Needs kNeeds[] = {
    {"Prefab/World/World_1", kWorld},
    {"Prefab/World/World_2", kWorld},
    {"Prefab/World/World_3", kWorld},
    {"Prefab/Item/landingStrip_1", kStrip},
    {"Prefab/Item/landingStrip_2", kStrip},
    {"Prefab/Item/landingStrip_3", kStrip},
    {"Prefab/Item/Flyway", Join(kUnlockPlate,
                                {
                                    "flyway/runway/Catapult",
                                    "flyway/PlaneRoot",
                                    "flyway/WaitPoint",
                                    "flyway/SubmitPoint",
                                    "flyway/ReadyPoint",
                                    "flyway/GainPoint",
                                    "flyway/CoinFX",
                                    "flyway/numCanvas/txtNum",
                                    "flyway/CountCanvas/CountDown/fill",
                                    "flyway/WantCanvas/Want/oil/num",
                                    "flyway/WantCanvas/Want/oil/icon",
                                    "flyway/WantCanvas/Want/oil/check",
                                    "flyway/WantCanvas/Want/missile/num",
                                    "flyway/WantCanvas/Want/missile/icon",
                                    "flyway/WantCanvas/Want/missile/check",
                                })},
    {"Prefab/Item/plane", {"model", "ItemRoot", "SpeedTrail", "FXPoint"}},
    {"Prefab/Item/worker", {"worker", "ItemRoot", "speedTrail"}},
    {"Prefab/Item/exAirCraft", {"ModelRoot/Ship", "ModelRoot/Ship_space", "plane/model"}},
    {"Prefab/Item/oilDrum_1", {}},
    {"Prefab/Item/oilDrum_2", {}},
    {"Prefab/Item/oilDrum_3", {}},
    {"Prefab/Item/missile_1", {}},
    {"Prefab/Item/missile_2", {}},
    {"Prefab/Item/missile_3", {}},
    {"Prefab/Particle/ChangeFx", {}},
    {"Prefab/Particle/FxEarn", {"Canvas/Text"}},
    {"Prefab/Particle/FxFly", {}},
    {"Prefab/Particle/FX_money", {}},
};

// The campaign's chart, its markers, the battle scene and its units, and what they fire.
const Needs kCampaignNeeds[] = {
    {"Prefab/Map/Map",
     {"MapRoot/Map_1/Level/level", "MapRoot/Map_1/Level/LevelPointRoot", "MapRoot/Map_1/prop",
      "MapRoot/Map_1/LineRoot", "player/CarrierRoot", "CameraPos", "WaterRoot",
      "Diamond/Btn/Canvas/Image/Text"}},
    {"Prefab/Map/NormalLevel",
     {"winFlag", "InfoRoot/bg/txtGain", "InfoRoot/bg/txtTime", "InfoRoot/bg/fill",
      "InfoRoot/Level/txtLevel", "InfoRoot/Level/btn", "RingRoot", "GroupRoot", "EnemyModelRoot"}},
    {"Prefab/Map/MapEnemyPlane", {}},
    {"Prefab/Map/BoatRoot", {}},
    {"Prefab/Map/boss", {}},
    {"Prefab/Battle/Battle",
     {"UnitRoot/Enemy", "PlayerPoint", "PointRoot", "CameraRoot", "water", "Space",
      "SubmarinePoint", "BombPoint", "BulletRoot"}},
    {"Prefab/Battle/Battle_player",
     {"Root", "brokenFX", "PlaneRoot", "FlyMoveRoot", "BackRoot", "youSignRoot", "HPRoot/txtHP",
      "HPRoot/fill", "disappearAnimWater"}},
    {"Prefab/Battle/Boss_battle_Root",
     {"Root", "brokenFX", "PlaneRoot", "FlyMoveRoot", "BackRoot", "HPRoot/txtHP", "HPRoot/fill",
      "disappearAnimWater"}},
    {"Prefab/Battle/Enemy_battle_Root",
     {"Root", "brokenFX", "HPRoot/txtHP", "HPRoot/fill", "disappearAnimWater"}},
    {"Prefab/Battle/Enemy_plane", {"Root", "FirePoint"}},
    {"Prefab/Battle/missile_player", {"ModelRoot", "FireBall", "feather", "Trail"}},
    {"Prefab/Battle/missile_enemy", {"ModelRoot", "FireBall", "feather", "Trail"}},
    {"Prefab/Battle/submarine", {"ShootPoint", "submarine_1_appear", "submarine_1", "submarine_2"}},
    {"Prefab/Item/BattlePlane", {"model"}},
    {"Prefab/Item/enemy", {"model"}},
    {"Prefab/Bullet/torpedo", {}},
    {"Prefab/Bullet/nuclear", {}},
    {"Prefab/UI/Enemy", {"icon", "txtHP", "txtAtk", "txtCount", "dead"}},
};

// Joins the spawning helpers to a parameter, so that one test body serves both tables.
class PrefabChildren : public PrefabCheck, public ::testing::WithParamInterface<Needs> {};

TEST_P(PrefabChildren, HasEveryNamedChild) {
    Node* root = Spawn(GetParam().path);
    // Stops here when the template is missing; otherwise every path in the list would add a
    // failure of its own.
    ASSERT_NE(root, nullptr);
    // Child does not stop the test, so one run names all the missing children of a template.
    for (const std::string& path : GetParam().children)
        Child(root, path);
}

// GoogleTest allows only letters, digits and underscores in these names and wants them unique
// within a suite. "Prefab/Item/plane" becomes "Item_plane", and the folder left in the name keeps
// equal file names in different folders apart.
std::string NeedsName(const ::testing::TestParamInfo<Needs>& param) {
    // Adding 7, the length of "Prefab/", to the pointer skips the prefix. Nothing checks that the
    // prefix is there, and a path shorter than that would be read past its end.
    std::string name = param.param.path + std::string("Prefab/").size();
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

// The prefix tells the two instantiations apart and allows running one alone: the plane's test is
// called Deck/PrefabChildren.HasEveryNamedChild/Item_plane.
INSTANTIATE_TEST_SUITE_P(Deck, PrefabChildren, ::testing::ValuesIn(kNeeds), NeedsName);
INSTANTIATE_TEST_SUITE_P(Campaign, PrefabChildren, ::testing::ValuesIn(kCampaignNeeds), NeedsName);

// The parameter is the path of a world template; each test of this suite runs once for every
// world.
class WorldCheck : public PrefabCheck, public ::testing::WithParamInterface<const char*> {};

// Holders indexed by worker, ship and flyway count have a child for each.
TEST_P(WorldCheck, HoldersHaveAChildForEachIndex) {
    Node* world = Spawn(GetParam());
    ASSERT_NE(world, nullptr);
    // Five is a minimum here, so a world may offer more spots, while the counts of roads and ships
    // below are exact.
    for (const char* spots : {"WaitRoot", "fuel/GetPoint", "Missile/GetPoint"}) {
        if (Node* holder = Child(world, spots)) {
            EXPECT_GE(holder->ChildCount(), 5) << spots;
        }
    }
    if (Node* roads = Child(world, "aircraft/Runway/RoadRoot")) {
        EXPECT_EQ(roads->ChildCount(), 3);
    }
    Node* ships = Child(world, "Frigate/FrigateRoot");
    ASSERT_NE(ships, nullptr);
    // The count is asserted because the turret check below depends on the position of each ship in
    // the holder.
    ASSERT_EQ(ships->ChildCount(), 7);
    for (int i = 0; i < ships->ChildCount(); ++i) {
        Node* ship = ships->Child(i);
        SCOPED_TRACE(ship->Name());
        for (const char* path :
             {"UnlockRoot/Canvas/btnUnlock", "UnlockRoot/Canvas/txtCost",
              "UnlockRoot/Canvas/txtDesc", "UnlockRoot/Canvas/btnAD", "Unlock/Canvas/txtPot",
              "Unlock/Canvas/barBg/fill", "Unlock/Canvas/txtTime", "Unlock/Canvas/btnCollect",
              "Unlock/Canvas/shadow"})
            Child(ship, path);
        Node* models = Child(ship, "Unlock/ModelRoot");
        ASSERT_NE(models, nullptr);
        EXPECT_EQ(models->ChildCount(), 3) << "one model per carrier look";
        // rfind with start position 0 can only match at the very beginning, so this asks whether
        // the name starts with "TurretRoot"; a suffix after it does no harm.
        bool turret = ship->Name().rfind("TurretRoot", 0) == 0;
        // The kind is compared with the index in both directions: a turret in an even place fails,
        // and so does another ship in an odd one.
        EXPECT_EQ(turret, i % 2 == 1) << "ships 1, 3 and 5 are the deck turrets";
        if (!turret) continue;
        for (int look = 0; look < models->ChildCount(); ++look) {
            // Each look has its own animator, so all three triggers are checked on every model,
            // not just on the first one. A model without an animator fails on each trigger.
            auto* animator = models->Child(look)->GetComponent<Animator>();
            for (const char* trigger : {"Enable", "Turn0", "Turn1"})
                EXPECT_TRUE(Answers(animator, trigger)) << trigger;
        }
    }
}

TEST_P(WorldCheck, SignsAnswerTheirBool) {
    Node* world = Spawn(GetParam());
    ASSERT_NE(world, nullptr);
    for (const char* sign : {"aircraft/aircraft/upgradeSign", "aircraft/Runway/upgradeSign"}) {
        Node* node = Child(world, sign);
        // A missing sign was already reported by Child; passing nullptr on makes Answers return
        // false instead of using a null node.
        EXPECT_TRUE(Answers(node ? node->GetComponentInChildren<Animator>() : nullptr, "Enable"))
            << sign;
    }
}

INSTANTIATE_TEST_SUITE_P(Deck, WorldCheck,
                         ::testing::Values("Prefab/World/World_1", "Prefab/World/World_2",
                                           "Prefab/World/World_3"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             // The index counts from 0, so the first value gets the name World_1.
                             // The names fit only while the values are listed in the order of the
                             // worlds.
                             return std::string("World_") + std::to_string(param.index + 1);
                         });

TEST_F(PrefabCheck, EveryPlaneModelHasItsFlameAndShadow) {
    Node* plane = Spawn("Prefab/Item/plane");
    ASSERT_NE(plane, nullptr);
    Node* models = Child(plane, "model");
    ASSERT_NE(models, nullptr);
    // Model indexes run from 0 to 24, one child for each.
    ASSERT_EQ(models->ChildCount(), 25);
    for (int i = 0; i < models->ChildCount(); ++i) {
        SCOPED_TRACE("model " + std::to_string(i));
        Child(models->Child(i), "jetFX");
        Child(models->Child(i), "fakeshadow");
        // Checks both sides: model 0 has to be active and each of the other 24 inactive, or two
        // models would show at once.
        EXPECT_EQ(models->Child(i)->ActiveSelf(), i == 0) << "only the first model shows";
    }
}

TEST_F(PrefabCheck, MovingPartsAnswerTheDeck) {
    Node* worker = Spawn("Prefab/Item/worker");
    ASSERT_NE(worker, nullptr);
    // The agent sits on the root, while the animator is on the child that is also named "worker".
    EXPECT_NE(worker->GetComponent<engine::NavAgent>(), nullptr);
    EXPECT_NE(Child(worker, "worker")->GetComponent<Animator>(), nullptr);

    Node* flyway = Spawn("Prefab/Item/Flyway");
    ASSERT_NE(flyway, nullptr);
    Node* catapult = Child(flyway, "flyway/runway/Catapult");
    EXPECT_TRUE(Answers(catapult ? catapult->GetComponent<Animator>() : nullptr, "Ready"));
    Node* want = Child(flyway, "flyway/WantCanvas/Want");
    ASSERT_NE(want, nullptr);
    // The order is checked as well as the names, since a lookup by name would not notice that the
    // two had changed places.
    EXPECT_EQ(want->Child(0)->Name(), "oil");
    EXPECT_EQ(want->Child(1)->Name(), "missile");
    EXPECT_FALSE(want->ActiveSelf()) << "the demand sign starts hidden";
    EXPECT_FALSE(Child(flyway, "flyway/CountCanvas/CountDown")->ActiveSelf());
}

// Pooled effects go back to the pool when their particles stop, so none of them may loop.
TEST_F(PrefabCheck, PooledEffectsEnd) {
    for (const char* path :
         {"Prefab/Particle/ChangeFx", "Prefab/Particle/FxEarn", "Prefab/Particle/FX_money",
          "Prefab/Particle/fire", "Prefab/Particle/ExplosionFX_1", "Prefab/Particle/nuclearFX"}) {
        SCOPED_TRACE(path);
        Node* effect = Spawn(path);
        ASSERT_NE(effect, nullptr);
        auto systems = effect->GetComponentsInChildren<engine::ParticleSystem>(true);
        // Without this an effect that has no particle system would pass, as the loop below would
        // have nothing to look at.
        EXPECT_FALSE(systems.empty());
        for (const auto* system : systems)
            EXPECT_FALSE(system->settings.loop);
    }
    Node* earn = Spawn("Prefab/Particle/FxEarn");
    ASSERT_NE(earn, nullptr);
    auto* animator = earn->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // Looks at the event rules rather than the motions: what matters here is that some rule raises
    // "GainFXFinish", whichever parameter starts it.
    EXPECT_TRUE(
        std::any_of(animator->Rules().begin(), animator->Rules().end(),
                    [](const Animator::EventRule& rule) { return rule.event == "GainFXFinish"; }));
}

// Holders the battle and map code index by world model (1 to 3) and by colour rank (0 to 4).
TEST_F(PrefabCheck, EveryWorldModelAndColourHasItsLook) {
    // Checks for an exact number of children and returns the holder, or nullptr when it is
    // missing, so that a caller can go on into it. A wrong count is reported but the holder is
    // still returned.
    auto expectCount = [&](Node* root, const std::string& path, int count) {
        Node* holder = Child(root, path);
        if (holder) {
            EXPECT_EQ(holder->ChildCount(), count) << path;
        }
        return holder;
    };
    Node* map = Spawn("Prefab/Map/Map");
    ASSERT_NE(map, nullptr);
    expectCount(map, "MapRoot", 3);
    expectCount(map, "player/CarrierRoot", 3);
    if (Node* tiles = expectCount(map, "WaterRoot", 2)) {
        // Runs over the children that are really there, so a wrong number of tiles cannot lead to
        // an index out of range.
        for (int i = 0; i < tiles->ChildCount(); ++i)
            EXPECT_EQ(tiles->Child(i)->ChildCount(), 3) << "water tile " << i;
    }
    // Charts are named from 1, while child indexes count from 0; the first path built here is
    // "MapRoot/Map_1/Level/LevelPointRoot".
    for (int chart = 1; chart <= 3; ++chart) {
        std::string base = "MapRoot/Map_" + std::to_string(chart);
        // One point for each level: the next test expects the same 25 rows in the level table.
        expectCount(map, base + "/Level/LevelPointRoot", 25);
        expectCount(map, base + "/prop", 7);
    }
    for (const char* path :
         {"Prefab/Map/MapEnemyPlane", "Prefab/Map/BoatRoot", "Prefab/Map/boss"}) {
        SCOPED_TRACE(path);
        Node* enemy = Spawn(path);
        ASSERT_NE(enemy, nullptr);
        // The first index is the world model and the second the colour, which makes 3 x 5 = 15
        // looks in each template. The count is asserted because the loop indexes the children
        // directly.
        ASSERT_EQ(enemy->ChildCount(), 3);
        for (int look = 0; look < 3; ++look)
            EXPECT_EQ(enemy->Child(look)->ChildCount(), 5) << "world model " << look + 1;
    }
    for (const char* path : {"Prefab/Battle/Battle_player", "Prefab/Battle/Boss_battle_Root",
                             "Prefab/Battle/Enemy_battle_Root", "Prefab/Battle/Enemy_plane"}) {
        SCOPED_TRACE(path);
        expectCount(Spawn(path), "Root", 3);
    }
    Node* boat = Spawn("Prefab/Battle/Enemy_battle_Root");
    ASSERT_NE(boat, nullptr);
    for (int look = 0; look < 3; ++look) {
        // The path down to a muzzle is Root, world model, colour, CannonRoot, cannon; each of the
        // 15 boats is checked on its own because each has its own cannons.
        Node* colours = boat->Find("Root")->Child(look);
        ASSERT_EQ(colours->ChildCount(), 5);
        for (int rank = 0; rank < 5; ++rank) {
            // The trace counts world models from 1 and colours from 0, so "boat 1 colour 0" is the
            // very first boat.
            SCOPED_TRACE("boat " + std::to_string(look + 1) + " colour " + std::to_string(rank));
            Node* cannons = Child(colours->Child(rank), "CannonRoot");
            ASSERT_NE(cannons, nullptr);
            // The number of cannons may differ from boat to boat, but a boat with none fails.
            EXPECT_GE(cannons->ChildCount(), 1);
            for (int i = 0; i < cannons->ChildCount(); ++i)
                Child(cannons->Child(i), "cannon/FXPoint");
        }
    }
    Node* plane = Spawn("Prefab/Battle/Enemy_plane");
    ASSERT_NE(plane, nullptr);
    for (int look = 0; look < 3; ++look) {
        Node* model = plane->Find("Root")->Child(look);
        // The three children have fixed places: the destroy effect at 0, the holder of the five
        // colours at 1 and the glow at 2. They are reached by index below, so the count is
        // asserted first.
        ASSERT_EQ(model->ChildCount(), 3);
        auto* destroy = model->Child(0)->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(destroy, nullptr) << "child 0 is the destroy effect";
        EXPECT_FALSE(destroy->settings.playOnEnable) << "it plays when the plane dies";
        EXPECT_EQ(model->Child(1)->ChildCount(), 5);
        EXPECT_EQ(model->Child(2)->Name(), "enemyGlow") << "the mark under an enemy plane";
    }
    for (const char* path : {"Prefab/Battle/missile_player", "Prefab/Battle/missile_enemy"})
        expectCount(Spawn(path), "ModelRoot", 3);
    for (const char* path : {"Prefab/Item/BattlePlane", "Prefab/Item/enemy"}) {
        SCOPED_TRACE(path);
        Node* models = expectCount(Spawn(path), "model", 25);
        // The holder is null when the template or its "model" child is missing; that has been
        // reported by then, and the loop is skipped.
        for (int i = 0; models && i < models->ChildCount(); ++i)
            Child(models->Child(i), "fakeshadow");
    }
}

// Every level of a round has a battle slot for each of its enemies, and its chart formation holds
// one template for each.
TEST_F(PrefabCheck, FormationsHoldEveryEnemyOfTheirLevel) {
    // The level table has to be loaded before cacheMap is read; the size check on the next line
    // also keeps the loop below from passing on an empty table.
    RefDataMgr::InitBasic();
    ASSERT_EQ(RefMap::cacheMap.size(), 25u);
    Node* battle = Spawn("Prefab/Battle/Battle");
    Node* marker = Spawn("Prefab/Map/NormalLevel");
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(marker, nullptr);
    Node* slots = Child(battle, "PointRoot");
    Node* groups = Child(marker, "GroupRoot");
    ASSERT_NE(slots, nullptr);
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(slots->ChildCount(), 25);
    for (const auto& [index, row] : RefMap::cacheMap) {
        SCOPED_TRACE("level " + std::to_string(index));
        // Levels count from 1 and slots from 0: level 1 uses child 0 and level 25 uses child 24.
        ASSERT_LT(index - 1, slots->ChildCount());
        // Spare slots are allowed. A level with 3 planes, 2 boats and 1 aircraft, for example,
        // needs at least 6.
        EXPECT_GE(slots->Child(index - 1)->ChildCount(),
                  row.PlaneCount + row.BoatCount + row.AircraftCount);
        // Unlike the level number, GroupIndex is used as a child index without subtracting one.
        ASSERT_LT(row.GroupIndex, groups->ChildCount());
        Node* group = groups->Child(row.GroupIndex);
        int counts[3] = {0, 0, 0};
        for (int i = 0; i < group->ChildCount(); ++i) {
            const std::string& name = group->Child(i)->Name();
            // Planes are counted at 0, boats at 1 and every other name at 2, so a misspelt "Boat"
            // shows up as one boat too few and one aircraft too many.
            counts[name == "Plane" ? 0 : name == "Boat" ? 1 : 2] += 1;
        }
        // The formation has to match exactly, while the battle slots above only have to be enough.
        EXPECT_EQ(counts[0], row.PlaneCount);
        EXPECT_EQ(counts[1], row.BoatCount);
        EXPECT_EQ(counts[2], row.AircraftCount);
    }
}

// Death clips end in the event the fight waits for, taps and triggers find their colliders, and
// the surfacing submarine tells when it is up.
TEST_F(PrefabCheck, BattleUnitsAnswerTheFight) {
    struct Unit {
        const char* path;
        const char* tag;
        // Null for a unit whose death is not announced by an animator event; the checks from the
        // animator on are then skipped.
        const char* deathEvent;
    };
    for (const Unit& unit : {Unit{"Prefab/Battle/Battle_player", "Player", "PlayerDead"},
                             Unit{"Prefab/Battle/Boss_battle_Root", "Enemy", "EnemyDead"},
                             Unit{"Prefab/Battle/Enemy_battle_Root", "Enemy", "EnemyDead"},
                             Unit{"Prefab/Battle/Enemy_plane", "Enemy", nullptr}}) {
        SCOPED_TRACE(unit.path);
        Node* node = Spawn(unit.path);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->Tag(), unit.tag);
        auto* collider = node->GetComponent<engine::SphereCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->isTrigger);
        // The enemy plane stops here; its destroy effect is checked in
        // EveryWorldModelAndColourHasItsLook.
        if (!unit.deathEvent) continue;
        auto* animator = node->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        for (const char* trigger : {"Dead", "Dead3"})
            EXPECT_TRUE(std::any_of(animator->Rules().begin(), animator->Rules().end(),
                                    [&](const Animator::EventRule& rule) {
                                        // Trigger and event have to stand in the same rule.
                                        // Finding each somewhere in the list would also accept a
                                        // rule that raises the event on a different trigger.
                                        return rule.parameter == trigger &&
                                               rule.event == unit.deathEvent;
                                    }))
                << trigger;
        // The event rules say nothing about movement, so the motions are checked separately: a
        // unit could otherwise report its death without showing it.
        EXPECT_TRUE(Answers(animator, "Dead"));
        EXPECT_TRUE(Answers(animator, "Dead3"));
        EXPECT_FALSE(Child(node, "brokenFX")->ActiveSelf()) << "shown on death";
    }
    for (const char* path : {"Prefab/Item/BattlePlane", "Prefab/Item/enemy"}) {
        Node* plane = Spawn(path);
        ASSERT_NE(plane, nullptr);
        auto* collider = plane->GetComponent<engine::SphereCollider>();
        ASSERT_NE(collider, nullptr) << path;
        // The units above carry trigger colliders; the planes that fly into them are the side that
        // needs the body.
        EXPECT_TRUE(collider->body) << path << " enters the units' triggers";
    }
    Node* submarine = Spawn("Prefab/Battle/submarine");
    ASSERT_NE(submarine, nullptr);
    Node* appear = Child(submarine, "submarine_1_appear");
    ASSERT_NE(appear, nullptr);
    // The animator is looked up on the surfacing model itself, not on the submarine's root.
    auto* animator = appear->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(
        std::any_of(animator->Rules().begin(), animator->Rules().end(),
                    [](const Animator::EventRule& rule) { return rule.event == "FinishAppear"; }));
}

}  // namespace
