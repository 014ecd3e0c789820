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
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Node.h"
#include "support/GameFixture.h"

namespace {

using engine::Animator;
using engine::Node;

class PrefabCheck : public EngineFixture {
  protected:
    // The template instantiated at the scene's root; fails the test when it is missing.
    Node* Spawn(const std::string& path) {
        auto found = engine::Resources::Current().LoadTemplate(path);
        EXPECT_NE(found, nullptr) << "no template " << path;
        return found ? found->Instantiate(nullptr) : nullptr;
    }
    static Node* Child(Node* root, const std::string& path) {
        Node* node = root ? root->Find(path) : nullptr;
        EXPECT_NE(node, nullptr) << "missing child " << path;
        return node;
    }
};

// Whether the animator moves something on trigger (or bool) `name`.
bool Answers(const Animator* animator, const std::string& name) {
    if (!animator) return false;
    return std::any_of(
        animator->Motions().begin(), animator->Motions().end(),
        [&](const Animator::MotionRule& motion) { return motion.parameter == name; });
}

std::vector<std::string> PrefabPaths() {
    std::vector<std::string> paths;
    std::filesystem::path root = std::filesystem::path(FLIGHTDECK_ASSETS_DIR) / "Prefab";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            std::filesystem::path relative =
                std::filesystem::relative(entry.path(), FLIGHTDECK_ASSETS_DIR);
            paths.push_back(relative.replace_extension().generic_string());
        }
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST_F(PrefabCheck, EveryTemplateBuildsAndDrawsWithoutAWarning) {
    std::vector<std::string> paths = PrefabPaths();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        engine::LogCapture log;
        Node* node = Spawn(path);
        RunFrames(2);
        for (const engine::LogEntry& entry : log.Entries())
            EXPECT_LT(entry.level, engine::LogLevel::Warning) << entry.message;
        if (node) node->Destroy();
        RunFrames(1);
    }
}

// The objects the pool hands out and the children the deck code looks up in them.
struct Needs {
    const char* path;
    std::vector<std::string> children;
};
void PrintTo(const Needs& needs, std::ostream* out) {
    *out << needs.path;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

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

class PrefabChildren : public PrefabCheck, public ::testing::WithParamInterface<Needs> {};

TEST_P(PrefabChildren, HasEveryNamedChild) {
    Node* root = Spawn(GetParam().path);
    ASSERT_NE(root, nullptr);
    for (const std::string& path : GetParam().children)
        Child(root, path);
}

INSTANTIATE_TEST_SUITE_P(Deck, PrefabChildren, ::testing::ValuesIn(kNeeds),
                         [](const ::testing::TestParamInfo<Needs>& param) {
                             std::string name = param.param.path + std::string("Prefab/").size();
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });

class WorldCheck : public PrefabCheck, public ::testing::WithParamInterface<const char*> {};

// Holders indexed by worker, ship and flyway count have a child for each.
TEST_P(WorldCheck, HoldersHaveAChildForEachIndex) {
    Node* world = Spawn(GetParam());
    ASSERT_NE(world, nullptr);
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
        bool turret = ship->Name().rfind("TurretRoot", 0) == 0;
        EXPECT_EQ(turret, i % 2 == 1) << "ships 1, 3 and 5 are the deck turrets";
        if (!turret) continue;
        for (int look = 0; look < models->ChildCount(); ++look) {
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
        EXPECT_TRUE(Answers(node ? node->GetComponentInChildren<Animator>() : nullptr, "Enable"))
            << sign;
    }
}

INSTANTIATE_TEST_SUITE_P(Deck, WorldCheck,
                         ::testing::Values("Prefab/World/World_1", "Prefab/World/World_2",
                                           "Prefab/World/World_3"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             return std::string("World_") + std::to_string(param.index + 1);
                         });

TEST_F(PrefabCheck, EveryPlaneModelHasItsFlameAndShadow) {
    Node* plane = Spawn("Prefab/Item/plane");
    ASSERT_NE(plane, nullptr);
    Node* models = Child(plane, "model");
    ASSERT_NE(models, nullptr);
    ASSERT_EQ(models->ChildCount(), 25);
    for (int i = 0; i < models->ChildCount(); ++i) {
        SCOPED_TRACE("model " + std::to_string(i));
        Child(models->Child(i), "jetFX");
        Child(models->Child(i), "fakeshadow");
        EXPECT_EQ(models->Child(i)->ActiveSelf(), i == 0) << "only the first model shows";
    }
}

TEST_F(PrefabCheck, MovingPartsAnswerTheDeck) {
    Node* worker = Spawn("Prefab/Item/worker");
    ASSERT_NE(worker, nullptr);
    EXPECT_NE(worker->GetComponent<engine::NavAgent>(), nullptr);
    EXPECT_NE(Child(worker, "worker")->GetComponent<Animator>(), nullptr);

    Node* flyway = Spawn("Prefab/Item/Flyway");
    ASSERT_NE(flyway, nullptr);
    Node* catapult = Child(flyway, "flyway/runway/Catapult");
    EXPECT_TRUE(Answers(catapult ? catapult->GetComponent<Animator>() : nullptr, "Ready"));
    Node* want = Child(flyway, "flyway/WantCanvas/Want");
    ASSERT_NE(want, nullptr);
    EXPECT_EQ(want->Child(0)->Name(), "oil");
    EXPECT_EQ(want->Child(1)->Name(), "missile");
    EXPECT_FALSE(want->ActiveSelf()) << "the demand sign starts hidden";
    EXPECT_FALSE(Child(flyway, "flyway/CountCanvas/CountDown")->ActiveSelf());
}

// Pooled effects go back to the pool when their particles stop, so none of them may loop.
TEST_F(PrefabCheck, PooledEffectsEnd) {
    for (const char* path :
         {"Prefab/Particle/ChangeFx", "Prefab/Particle/FxEarn", "Prefab/Particle/FX_money"}) {
        SCOPED_TRACE(path);
        Node* effect = Spawn(path);
        ASSERT_NE(effect, nullptr);
        auto systems = effect->GetComponentsInChildren<engine::ParticleSystem>(true);
        EXPECT_FALSE(systems.empty());
        for (const auto* system : systems)
            EXPECT_FALSE(system->settings.loop);
    }
    Node* earn = Spawn("Prefab/Particle/FxEarn");
    ASSERT_NE(earn, nullptr);
    auto* animator = earn->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(
        std::any_of(animator->Rules().begin(), animator->Rules().end(),
                    [](const Animator::EventRule& rule) { return rule.event == "GainFXFinish"; }));
}

}  // namespace
