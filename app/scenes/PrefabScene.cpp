// The template viewer: one scene object under the deck camera and light, for looking at the art.
// A world can have its stations filled in (--items) the way the deck fills them: strips, flyways,
// planes, workers, stock, escort ships and the visiting boat, each at its holder. The plane shows
// its models side by side.
#include <algorithm>
#include <cmath>
#include <string>

#include "Scenes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// Builds a scene around one template chosen by path, and can dress it as it looks in play.
// BuildPrefabScene spawns the template through Spawn, picks a Fill function by its path and ends
// each route by adding a camera that suits it. The Fill functions find holders by node path, spawn
// more templates under them and switch parts on and off with Show and ShowOnly. World and model
// numbers count from 1, while the children they select count from 0. Spawn logs a missing template
// and returns null, which its callers check before using the node.
Node* Spawn(const std::string& path, Node* parent, const Vec3& position) {
    auto found = Resources::Current().LoadTemplate(path);
    if (!found) {
        Log::Error("Prefab viewer: no template " + path);
        return nullptr;
    }
    Node* node = found->Instantiate(parent);
    node->SetLocalPosition(position);
    return node;
}

void Show(Node* root, const char* path, bool active) {
    // A null root or a path that is not found is skipped, so callers can name parts that only some
    // templates have.
    if (Node* node = root ? root->Find(path) : nullptr) node->SetActive(active);
}

// Only child `index` of `holder` stays shown.
void ShowOnly(Node* holder, int index) {
    // A null holder is accepted, so the result of Find can be passed straight in. An index past
    // the last child hides them all.
    if (!holder) return;
    for (int i = 0; i < holder->ChildCount(); ++i)
        holder->Child(i)->SetActive(i == index);
}

// The animator may sit on the node or below it. Without a node or an animator the call does
// nothing.
void SetBool(Node* node, const char* name, bool value) {
    if (auto* animator = node ? node->GetComponentInChildren<Animator>() : nullptr)
        animator->SetBool(name, value);
}

// Gives the world position, or the origin when the node is not found; callers cannot tell the two
// apart.
Vec3 At(Node* root, const char* path) {
    Node* node = root ? root->Find(path) : nullptr;
    return node ? node->Position() : Vec3(0.0f);
}

// A plane showing `model`, its flame and shadow as the deck switches them.
Node* AddPlane(Node* parent, const Vec3& position, int model, bool flying) {
    Node* plane = Spawn("Prefab/Item/plane", parent, position);
    if (!plane) return nullptr;
    Node* models = plane->Find("model");
    ShowOnly(models, model);
    // The shown model carries its own flame and shadow, so both are looked up under it and not
    // under the plane. One is on when the other is off.
    if (Node* shown = models ? models->Child(model) : nullptr) {
        Show(shown, "jetFX", flying);
        Show(shown, "fakeshadow", !flying);
    }
    return plane;
}

// A worker with `count` items of `item` ("oilDrum_1", ...) stacked above its head.
Node* AddWorker(Node* parent, const Vec3& worldPosition, const std::string& item, int count,
                float height, float yaw) {
    // Spawned at the parent's origin and then moved, because Spawn takes a local position while
    // the spots given here are in world space.
    Node* worker = Spawn("Prefab/Item/worker", parent, Vec3(0.0f));
    if (!worker) return nullptr;
    worker->SetPosition(worldPosition);
    worker->SetEulerAngles(Vec3(0, yaw, 0));
    // Items are stacked from the ItemRoot upwards: two at height 3 sit at 0 and 3. A count of 0
    // leaves the worker empty-handed.
    for (int i = 0; i < count; ++i)
        Spawn("Prefab/Item/" + item, worker->Find("ItemRoot"), Vec3(0, height * i, 0));
    return worker;
}

// The stock layout of a depot: two rows along Z, filled column by column along -X.
void AddStock(Node* holder, const std::string& item, int count, float xStep, float zStep) {
    // The integer division picks the column and the remainder the row. With steps -2.5 and 3, item
    // 0 is at x 0, z 0, item 1 at x 0, z 3, and item 5 at x -5, z 3.
    for (int k = 0; k < count; ++k)
        Spawn("Prefab/Item/" + item, holder,
              Vec3(static_cast<float>(k / 2) * xStep, 0, static_cast<float>(k % 2) * zStep));
}

void FillStrips(Node* world, int model) {
    Node* holder = world->Find("aircraft/LandingStrip/LandingRoot");
    std::string strip = "Prefab/Item/landingStrip_" + std::to_string(model);
    // Four strips are built and the fifth shows its unlock part.
    for (int k = 0; k < 5; ++k) {
        Node* node = Spawn(strip, holder, Vec3(-13.55f * k, 0, -0.9f * k));
        if (!node) return;
        bool built = k < 4;
        Show(node, "UnlockRoot", !built);
        Show(node, "landingStrip", built);
        if (!built) continue;
        Node* queue = node->Find("landingStrip/PlaneRoot");
        // The queues hold 2, 3, 4 and 1 planes on strips 0 to 3. The model index is the world's
        // group of five plus the strip, so strip 3 of world 2 shows model 8.
        for (int slot = 0; slot <= (k == 3 ? 0 : k + 1) && slot < 5; ++slot)
            AddPlane(queue, Vec3(0, 0, -13.0f * slot), (model - 1) * 5 + k, false);
    }
    Show(world, "aircraft/LandingStrip/LandArea", true);
    // One plane on its way down to strip 1.
    if (Node* landing = holder->Child(1))
        if (Node* plane =
                AddPlane(landing->Find("landingStrip/LandingRoot"), Vec3(0, 22, -108), 16, true))
            plane->SetLocalEulerAngles(Vec3(-14, 0, 0));
}

void FillFlyways(Node* world, int model) {
    Node* holder = world->Find("aircraft/Runway/FlywayRoot");
    for (int k = 0; k < 3; ++k) {
        // The three flyways stand at x 10.5, 0 and -10.5; the first two are built and the last is
        // locked.
        Node* node = Spawn("Prefab/Item/Flyway", holder, Vec3(10.5f - 10.5f * k, 0, 0));
        if (!node) return;
        bool built = k < 2;
        Show(node, "UnlockRoot", !built);
        Show(node, "flyway", built);
    }
    ShowOnly(world->Find("aircraft/Runway/RoadRoot"), 1);
    // The first of the five plane models that belong to this world: 0, 5 or 10.
    int family = (model - 1) * 5;
    // The first flyway shows a plane still waiting: its request is up and a worker stands at the
    // submit point with two drums.
    if (Node* first = holder->Child(0)) {
        AddPlane(first->Find("flyway/PlaneRoot"), first->Find("flyway/WaitPoint")->LocalPosition(),
                 family, false);
        Show(first, "flyway/WantCanvas/Want", true);
        AddWorker(world->Find("WorkerRoot"), At(first, "flyway/SubmitPoint"),
                  "oilDrum_" + std::to_string(model), 2, 3.0f, -90);
    }
    // The second flyway shows a plane about to leave, with the countdown at 0.6 and the catapult
    // ready.
    if (Node* second = holder->Child(1)) {
        Node* plane =
            AddPlane(second->Find("flyway/PlaneRoot"),
                     second->Find("flyway/ReadyPoint")->LocalPosition(), family + 1, false);
        // AddPlane was told the plane is not flying, which turned the flame off and the shadow on.
        // This lights the flame again, so both show. The plane's children are named by the same
        // index that AddPlane was given.
        if (plane) Show(plane->Find("model")->Child(family + 1), "jetFX", true);
        Show(second, "flyway/CountCanvas/CountDown", true);
        if (Node* fill = second->Find("flyway/CountCanvas/CountDown/fill"))
            if (auto* image = fill->GetComponent<ui::Image>()) image->SetFillAmount(0.6f);
        SetBool(second->Find("flyway/runway/Catapult"), "Ready", true);
    }
    // A plane on its way out.
    if (Node* plane = AddPlane(world->Find("FlyPlaneRoot"), Vec3(-9.5f, 0, 150), family + 2, true))
        Show(plane->Find("model")->Child(family + 2), "SmokeTrail", true);
}

void FillDepotsAndCrew(Node* world, int model) {
    std::string drum = "oilDrum_" + std::to_string(model);
    std::string missile = "missile_" + std::to_string(model);
    // Six drums make three full columns of two.
    AddStock(world->Find("fuel/OilRoot"), drum, 6, -2.5f, 3.0f);
    // Seven missiles make three full columns and a fourth with a single one.
    AddStock(world->Find("Missile/MissleRoot"), missile, 7, -2.0f, 5.0f);
    Node* crew = world->Find("WorkerRoot");
    // The children of GetPoint and WaitRoot are used by index, so their order in the world
    // template decides who stands where.
    if (Node* spots = world->Find("fuel/GetPoint")) {
        AddWorker(crew, spots->Child(0)->Position(), drum, 0, 3.0f, 90);
        AddWorker(crew, spots->Child(1)->Position(), drum, 1, 3.0f, 90);
    }
    if (Node* spots = world->Find("Missile/GetPoint"))
        AddWorker(crew, spots->Child(2)->Position(), missile, 3, 1.25f, 90);
    if (Node* spots = world->Find("WaitRoot")) {
        AddWorker(crew, spots->Child(3)->Position(), drum, 0, 3.0f, 0);
        AddWorker(crew, spots->Child(4)->Position(), drum, 0, 3.0f, 0);
    }
    SetBool(world->Find("aircraft/aircraft/upgradeSign"), "Enable", true);
    SetBool(world->Find("aircraft/Runway/upgradeSign"), "Enable", true);
}

// Ships 0 to 4 bought, 5 for sale, 6 not yet offered; the world's own model in each holder.
void FillEscorts(Node* world, int model) {
    Node* ships = world->Find("Frigate/FrigateRoot");
    if (!ships) return;
    for (int i = 0; i < ships->ChildCount(); ++i) {
        Node* ship = ships->Child(i);
        Show(ship, "UnlockRoot", i == 5);
        Show(ship, "Unlock", i < 5);
        // Set for ships that are not bought as well, though their Unlock part is hidden.
        ShowOnly(ship->Find("Unlock/ModelRoot"), model - 1);
    }
}

void FillBoat(Node* world, int model) {
    Node* boat = Spawn("Prefab/Item/exAirCraft", world->Find("BoatRoot"), Vec3(0.0f));
    if (!boat) return;
    Vec3 position = boat->Position();
    // Only z is replaced, in world space; x and y stay as BoatRoot gives them.
    boat->SetPosition(Vec3(position.x, position.y, -60));
    Show(boat, "ModelRoot/Ship", model != 3);
    Show(boat, "ModelRoot/Ship_space", model == 3);
    if (Node* plane = boat->Find("plane")) ShowOnly(plane->Find("model"), 23);
}

void FillWorld(Node* world, const std::string& path) {
    // The world number is the last character of the path, so a path ending in 2 gives 2. The empty
    // check comes first because back() needs at least one character.
    int model = path.empty() ? 1 : path.back() - '0';
    // An ending that is not 1, 2 or 3 falls back to world 1; a letter such as 'a' gives 49 and
    // lands here too.
    if (model < 1 || model > 3) model = 1;
    FillStrips(world, model);
    FillFlyways(world, model);
    FillDepotsAndCrew(world, model);
    FillEscorts(world, model);
    FillBoat(world, model);
}

// Every model of the plane in rows of five, model 0 at the back left.
void ShowPlaneModels(Node* plane) {
    Node* models = plane->Find("model");
    // Counted before the plane is destroyed, since `models` belongs to it.
    int count = models ? models->ChildCount() : 0;
    plane->Destroy();
    // Columns run from x -28 to 28 in steps of 14, and each row of five moves 14 towards -z. Model
    // 7 is column 2 of row 1, at x 0, z 14.
    for (int i = 0; i < count; ++i)
        AddPlane(nullptr,
                 Vec3(static_cast<float>(i % 5) * 14.0f - 28.0f, 0,
                      28.0f - static_cast<float>(i / 5) * 14.0f),
                 i, false);
}

// A unit of the battle at `position` under `parent`, in the look of carrier model `world` and, for
// the enemies, of colour `rank`.
Node* AddUnit(const std::string& name, Node* parent, const Vec3& position, int world, int rank) {
    Node* unit = Spawn("Prefab/Battle/" + name, parent, position);
    if (!unit) return nullptr;
    Node* looks = unit->Find("Root");
    ShowOnly(looks, world - 1);
    // Root has one child per world. The colours of a boat are the children of that look, while
    // those of a plane lie one level deeper, under its second child; other units ignore `rank`.
    Node* look = looks ? looks->Child(world - 1) : nullptr;
    if (name == "Enemy_battle_Root") ShowOnly(look, rank);
    if (name == "Enemy_plane" && look) ShowOnly(look->Child(1), rank);
    Show(unit, "disappearAnimWater", world != 3);
    return unit;
}

// A flying plane of `path` ("Item/BattlePlane", "Item/enemy") showing `model`.
Node* AddFlyer(const std::string& path, const Vec3& position, float yaw, int model) {
    Node* plane = Spawn("Prefab/" + path, nullptr, position);
    if (!plane) return nullptr;
    plane->SetLocalEulerAngles(Vec3(-8, yaw, 0));
    ShowOnly(plane->Find("model"), model);
    return plane;
}

// A battle of `level` in the middle of its fight: the player's carrier, the enemies at their slots
// (planes hover, the last slot of a boss level is the boss), planes and missiles on their way, the
// submarine up and one boat burning.
void FillBattle(Node* battle, int world, int level) {
    ShowOnly(battle->Find("water"), world - 1);
    Show(battle, "water", world != 3);
    Show(battle, "Space", world == 3);
    // Five levels share a colour: levels 1 to 5 give 0, 6 to 10 give 1, and 25 gives 4.
    int rank = (level - 1) / 5;
    Node* units = battle->Find("UnitRoot");
    Node* enemies = battle->Find("UnitRoot/Enemy");
    // With the holder at its parent's origin, the slots' local positions can be used for the
    // enemies as they are.
    if (enemies) enemies->SetLocalPosition(Vec3(0.0f));
    AddUnit("Battle_player", units, At(battle, "PlayerPoint"), world, rank);
    Node* points = battle->Find("PointRoot");
    Node* slots = points ? points->Child(level - 1) : nullptr;
    // Without slots for this level the count is 0 and no enemies are made; the rest of the battle
    // is still built.
    int count = slots ? slots->ChildCount() : 0;
    bool boss = level % 5 == 0;
    for (int i = 0; i < count; ++i) {
        Vec3 slot = slots->Child(i)->LocalPosition();
        // The boss test comes first, so the last slot of a boss level is the boss at any height.
        // Otherwise a slot above zero takes a plane and one at or below it a boat.
        const char* kind = boss && i == count - 1 ? "Boss_battle_Root"
                           : slot.y > 0           ? "Enemy_plane"
                                                  : "Enemy_battle_Root";
        Node* unit = AddUnit(kind, enemies, slot, world, rank);
        if (unit) unit->SetLocalEulerAngles(Vec3(0, 180, 0));
        // The burning unit is the last one that is not the boss: with 6 slots that is index 4 on a
        // boss level and index 5 on others.
        if (unit && i == count - (boss ? 2 : 1)) Show(unit, "brokenFX", true);
    }
    int family = (world - 1) * 5;
    AddFlyer("Item/BattlePlane", Vec3(-30, 30, -60), 10, family);
    AddFlyer("Item/BattlePlane", Vec3(20, 34, 10), -5, family + 2);
    AddFlyer("Item/BattlePlane", Vec3(60, 40, 70), 170, family + 3);
    if (boss) AddFlyer("Item/enemy", Vec3(-20, 40, 120), 190, 10 + world);
    if (Node* missile = Spawn("Prefab/Battle/missile_player", nullptr, Vec3(10, 24, 60))) {
        ShowOnly(missile->Find("ModelRoot"), world - 1);
        missile->SetLocalEulerAngles(Vec3(10, 0, 0));
    }
    if (Node* missile = Spawn("Prefab/Battle/missile_enemy", nullptr, Vec3(-12, 20, -60))) {
        ShowOnly(missile->Find("ModelRoot"), world - 1);
        missile->SetLocalEulerAngles(Vec3(10, 180, 0));
    }
    Spawn("Prefab/Particle/ExplosionFX_1", nullptr, Vec3(-16, 6, -150));
    Vec3 dive = At(battle, "SubmarinePoint");
    // Only x comes from the template's point; the height and z are fixed here.
    if (Node* submarine = Spawn("Prefab/Battle/submarine", units, Vec3(dive.x, 0, -40))) {
        Show(submarine, "submarine_1", world != 3);
        Show(submarine, "submarine_2", world == 3);
    }
    if (Node* torpedo = Spawn("Prefab/Bullet/torpedo", nullptr, Vec3(dive.x + 20, 30, 10)))
        torpedo->SetLocalEulerAngles(Vec3(-20, 30, 0));
}

// The chart of carrier model `world` with `won` levels won: won markers with their income, the next
// one with its attack button, five more ahead, the carrier at the last won level.
Vec3 FillMap(Node* map, int world, int won) {
    ShowOnly(map->Find("MapRoot"), world - 1);
    Node* chart = map->Find("MapRoot") ? map->Find("MapRoot")->Child(world - 1) : nullptr;
    if (Node* tiles = map->Find("WaterRoot"))
        for (int i = 0; i < tiles->ChildCount(); ++i) {
            tiles->Child(i)->SetActive(true);
            ShowOnly(tiles->Child(i), world - 1);
        }
    ShowOnly(map->Find("player/CarrierRoot"), world - 1);
    Node* points = chart ? chart->Find("Level/LevelPointRoot") : nullptr;
    Node* holder = chart ? chart->Find("Level/level") : nullptr;
    // With 3 levels won the markers run from 0 to 8: three won, the next one and five ahead. The
    // chart's point count caps this, and without points the value is -1 and the loop does not run.
    int last = std::min(won + 5, points ? points->ChildCount() - 1 : -1);
    for (int k = 0; k <= last; ++k) {
        Node* marker = Spawn("Prefab/Map/NormalLevel", holder, points->Child(k)->LocalPosition());
        if (!marker) return Vec3(0.0f);
        bool cleared = k < won;
        Show(marker, "winFlag", cleared);
        Show(marker, "InfoRoot/bg", cleared);
        Show(marker, "InfoRoot/Level", !cleared);
        Show(marker, "InfoRoot/Level/btn", k == won);
        Show(marker, "RingRoot", !cleared);
        // Won markers get no enemies, so the rest of the loop serves the next level and those
        // ahead.
        if (cleared) continue;
        Node* groups = marker->Find("GroupRoot");
        // The groups repeat when there are fewer of them than levels: with 4 groups, level index 6
        // takes group 2.
        Node* group = groups ? groups->Child(k % groups->ChildCount()) : nullptr;
        Node* enemies = marker->Find("EnemyModelRoot");
        for (int i = 0; group && i < group->ChildCount(); ++i) {
            Node* slot = group->Child(i);
            // The slot's name picks the template; a name other than Plane or Boat means a boss.
            const std::string& kind = slot->Name();
            std::string name = kind == "Plane"  ? "MapEnemyPlane"
                               : kind == "Boat" ? "BoatRoot"
                                                : "boss";
            Node* enemy = Spawn("Prefab/Map/" + name, enemies, slot->LocalPosition());
            if (!enemy) continue;
            // Spawn sets the position only, so the slot's rotation and scale are copied here.
            enemy->SetLocalEulerAngles(slot->LocalEulerAngles());
            enemy->SetLocalScale(slot->LocalScale());
            ShowOnly(enemy, world - 1);
            // Below the world's look, the colour changes every five levels, the same grouping as
            // `rank` in FillBattle.
            ShowOnly(enemy->Child(world - 1), k / 5);
        }
    }
    Node* carrier = map->Find("player/CarrierRoot");
    // Markers were spawned in level order, so child won - 1 is the last won level as long as the
    // holder started empty. With nothing won the carrier keeps its place.
    if (carrier && won > 0 && holder && holder->ChildCount() >= won)
        carrier->SetPosition(holder->Child(won - 1)->Position());
    Vec3 at = carrier ? carrier->Position() : Vec3(0.0f);
    if (Node* diamond = map->Find("Diamond")) diamond->SetPosition(at + Vec3(0, 3, 20));
    return at;
}

void AddMapCamera(const Vec3& carrier, const Vec3& angles) {
    Node* node = Scene::Current().CreateNode("MapCamera");
    node->SetTag("MainCamera");
    node->SetLocalEulerAngles(angles);
    // The camera follows the carrier along z only. At a pitch of 60 from a height of 100 the view
    // meets height 0 about 57.7 ahead, some 11 beyond the carrier.
    node->SetLocalPosition(Vec3(0, 100, carrier.z - 46.5f));
    auto* camera = node->AddComponent<Camera>();
    camera->fieldOfView = 60;
    camera->farClipPlane = 2000;
    camera->backgroundColor = Vec4(0.18f, 0.44f, 0.7f, 1.0f);
}

Camera* AddViewCamera(const Vec3& look, const Vec2& angles, float size) {
    Node* node = Scene::Current().CreateNode("DeckCamera");
    node->SetTag("MainCamera");
    // The angles have to be set before the position, which is worked out from Forward().
    node->SetLocalEulerAngles(Vec3(angles.x, angles.y, 0));
    // Far back along the view, so that planes arriving high above the deck stay in front.
    node->SetLocalPosition(look - node->Forward() * 400.0f);
    auto* camera = node->AddComponent<Camera>();
    // In an orthographic view the distance does not change the scale; the size alone does.
    camera->orthographic = true;
    camera->orthographicSize = size;
    camera->backgroundColor = Vec4(0.03f, 0.04f, 0.1f, 1.0f);
    return camera;
}

// A window layout on a screen canvas over a dark backdrop; with `items` the level window's enemy
// list gets a row of each kind.
void BuildLayout(const std::string& path, bool items) {
    std::string error;
    auto canvas = Template::Parse(
        "ViewerCanvas",
        R"({"name": "UI", "components": [{"type": "Canvas"}, {"type": "RectTransform", "stretch": true}]})",
        error);
    // Added before the canvas check, so there is a camera even if the canvas does not parse.
    AddViewCamera(Vec3(0.0f), Vec2(60, 0), 10);
    if (!canvas) return;
    Node* root = canvas->Instantiate(nullptr);
    Node* layout = Spawn(path, root, Vec3(0.0f));
    // Stays null when rows are not wanted or the layout has no such list, and the loop below then
    // spawns nothing.
    Node* list = layout && items ? layout->Find("Detail/Panel/EnemyList") : nullptr;
    for (const char* icon : {"enemyPlane_1_3", "enemyBoat_1_3", "boss_1"}) {
        Node* row = list ? Spawn("Prefab/UI/Enemy", list, Vec3(0.0f)) : nullptr;
        if (auto* image = row ? row->Find("icon")->GetComponent<ui::Image>() : nullptr)
            image->SetSprite(std::string("UI/enemyIcon/") + icon);
    }
}

}  // namespace

void BuildPrefabScene(const SceneOptions& options) {
    Scene& scene = Scene::Current();
    Node* sun = scene.CreateNode("Sun");
    sun->SetLocalEulerAngles(Vec3(58, -17, 0));
    sun->AddComponent<Light>();

    const std::string& path = options.prefab;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (path.rfind("ui/", 0) == 0) {
        BuildLayout(path, options.items);
        return;
    }
    bool world = path.find("Prefab/World/") == 0;
    bool plane = path == "Prefab/Item/plane";
    Node* root = Spawn(path, nullptr, Vec3(0.0f));
    if (root && world && options.items) FillWorld(root, path);
    // ShowPlaneModels destroys `root`, so it must not be used afterwards on this route; the path
    // tests below keep the plane out of the other branches.
    if (root && plane) ShowPlaneModels(root);
    if (root && !world && !plane && options.items && path == "Prefab/Item/worker")
        for (int i = 0; i < 3; ++i)
            Spawn("Prefab/Item/oilDrum_1", root->Find("ItemRoot"), Vec3(0, 3.0f * i, 0));

    if (root && options.items && path == "Prefab/Battle/Battle") {
        // The clamps keep world - 1 and level - 1 from going negative or past the range when
        // FillBattle uses them as child indices.
        FillBattle(root, std::clamp(options.world, 1, 3), std::clamp(options.level, 1, 25));
        Node* anchor = root->Find("CameraRoot/BattleCamera");
        Camera* camera =
            AddViewCamera(Vec3(0.0f), Vec2(0.0f), options.zoom > 0 ? options.zoom : 260);
        // The template's own camera point replaces the position and angles that AddViewCamera
        // chose; the orthographic size stays.
        if (anchor) {
            camera->GetNode().SetPosition(anchor->Position());
            camera->GetNode().SetEulerAngles(anchor->EulerAngles());
        }
        return;
    }
    if (root && options.items && path == "Prefab/Map/Map") {
        // Here the level option counts levels already won, so 0 is allowed and 24 is the highest.
        Vec3 carrier =
            FillMap(root, std::clamp(options.world, 1, 3), std::clamp(options.level, 0, 24));
        Node* point = root->Find("CameraPos");
        AddMapCamera(carrier, point ? point->EulerAngles() : Vec3(60, 0, 0));
        return;
    }
    Vec3 look = options.hasLook ? options.look : (world ? Vec3(-5, 0, 22) : Vec3(0.0f));
    // An explicit zoom wins; otherwise the size is 60 for a world, 40 for the rows of planes and
    // 12 for a single object. This is reached even when the template was not found, so the scene
    // still gets a camera.
    float size = options.zoom > 0 ? options.zoom : (world ? 60.0f : (plane ? 40.0f : 12.0f));
    AddViewCamera(look, options.angles, size);
}
