// The template viewer: one scene object under the deck camera and light, for looking at the art.
// A world can have its stations filled in (--items) the way the deck fills them: strips, flyways,
// planes, workers, stock, escort ships and the visiting boat, each at its holder. The plane shows
// its models side by side.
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
    if (Node* node = root ? root->Find(path) : nullptr) node->SetActive(active);
}

// Only child `index` of `holder` stays shown.
void ShowOnly(Node* holder, int index) {
    if (!holder) return;
    for (int i = 0; i < holder->ChildCount(); ++i)
        holder->Child(i)->SetActive(i == index);
}

void SetBool(Node* node, const char* name, bool value) {
    if (auto* animator = node ? node->GetComponentInChildren<Animator>() : nullptr)
        animator->SetBool(name, value);
}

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
    if (Node* shown = models ? models->Child(model) : nullptr) {
        Show(shown, "jetFX", flying);
        Show(shown, "fakeshadow", !flying);
    }
    return plane;
}

// A worker with `count` items of `item` ("oilDrum_1", ...) stacked above its head.
Node* AddWorker(Node* parent, const Vec3& worldPosition, const std::string& item, int count,
                float height, float yaw) {
    Node* worker = Spawn("Prefab/Item/worker", parent, Vec3(0.0f));
    if (!worker) return nullptr;
    worker->SetPosition(worldPosition);
    worker->SetEulerAngles(Vec3(0, yaw, 0));
    for (int i = 0; i < count; ++i)
        Spawn("Prefab/Item/" + item, worker->Find("ItemRoot"), Vec3(0, height * i, 0));
    return worker;
}

// The stock layout of a depot: two rows along Z, filled column by column along -X.
void AddStock(Node* holder, const std::string& item, int count, float xStep, float zStep) {
    for (int k = 0; k < count; ++k)
        Spawn("Prefab/Item/" + item, holder,
              Vec3(static_cast<float>(k / 2) * xStep, 0, static_cast<float>(k % 2) * zStep));
}

void FillStrips(Node* world, int model) {
    Node* holder = world->Find("aircraft/LandingStrip/LandingRoot");
    std::string strip = "Prefab/Item/landingStrip_" + std::to_string(model);
    for (int k = 0; k < 5; ++k) {
        Node* node = Spawn(strip, holder, Vec3(-13.55f * k, 0, -0.9f * k));
        if (!node) return;
        bool built = k < 4;
        Show(node, "UnlockRoot", !built);
        Show(node, "landingStrip", built);
        if (!built) continue;
        Node* queue = node->Find("landingStrip/PlaneRoot");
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
        Node* node = Spawn("Prefab/Item/Flyway", holder, Vec3(10.5f - 10.5f * k, 0, 0));
        if (!node) return;
        bool built = k < 2;
        Show(node, "UnlockRoot", !built);
        Show(node, "flyway", built);
    }
    ShowOnly(world->Find("aircraft/Runway/RoadRoot"), 1);
    int family = (model - 1) * 5;
    if (Node* first = holder->Child(0)) {
        AddPlane(first->Find("flyway/PlaneRoot"), first->Find("flyway/WaitPoint")->LocalPosition(),
                 family, false);
        Show(first, "flyway/WantCanvas/Want", true);
        AddWorker(world->Find("WorkerRoot"), At(first, "flyway/SubmitPoint"),
                  "oilDrum_" + std::to_string(model), 2, 3.0f, -90);
    }
    if (Node* second = holder->Child(1)) {
        Node* plane =
            AddPlane(second->Find("flyway/PlaneRoot"),
                     second->Find("flyway/ReadyPoint")->LocalPosition(), family + 1, false);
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
    AddStock(world->Find("fuel/OilRoot"), drum, 6, -2.5f, 3.0f);
    AddStock(world->Find("Missile/MissleRoot"), missile, 7, -2.0f, 5.0f);
    Node* crew = world->Find("WorkerRoot");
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
        ShowOnly(ship->Find("Unlock/ModelRoot"), model - 1);
    }
}

void FillBoat(Node* world, int model) {
    Node* boat = Spawn("Prefab/Item/exAirCraft", world->Find("BoatRoot"), Vec3(0.0f));
    if (!boat) return;
    Vec3 position = boat->Position();
    boat->SetPosition(Vec3(position.x, position.y, -60));
    Show(boat, "ModelRoot/Ship", model != 3);
    Show(boat, "ModelRoot/Ship_space", model == 3);
    if (Node* plane = boat->Find("plane")) ShowOnly(plane->Find("model"), 23);
}

void FillWorld(Node* world, const std::string& path) {
    int model = path.empty() ? 1 : path.back() - '0';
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
    int count = models ? models->ChildCount() : 0;
    plane->Destroy();
    for (int i = 0; i < count; ++i)
        AddPlane(nullptr,
                 Vec3(static_cast<float>(i % 5) * 14.0f - 28.0f, 0,
                      28.0f - static_cast<float>(i / 5) * 14.0f),
                 i, false);
}

Camera* AddViewCamera(const Vec3& look, const Vec2& angles, float size) {
    Node* node = Scene::Current().CreateNode("DeckCamera");
    node->SetTag("MainCamera");
    node->SetLocalEulerAngles(Vec3(angles.x, angles.y, 0));
    // Far back along the view, so that planes arriving high above the deck stay in front.
    node->SetLocalPosition(look - node->Forward() * 400.0f);
    auto* camera = node->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = size;
    camera->backgroundColor = Vec4(0.03f, 0.04f, 0.1f, 1.0f);
    return camera;
}

}  // namespace

void BuildPrefabScene(const SceneOptions& options) {
    Scene& scene = Scene::Current();
    Node* sun = scene.CreateNode("Sun");
    sun->SetLocalEulerAngles(Vec3(58, -17, 0));
    sun->AddComponent<Light>();

    const std::string& path = options.prefab;
    bool world = path.find("Prefab/World/") == 0;
    bool plane = path == "Prefab/Item/plane";
    Node* root = Spawn(path, nullptr, Vec3(0.0f));
    if (root && world && options.items) FillWorld(root, path);
    if (root && plane) ShowPlaneModels(root);
    if (root && !world && !plane && options.items && path == "Prefab/Item/worker")
        for (int i = 0; i < 3; ++i)
            Spawn("Prefab/Item/oilDrum_1", root->Find("ItemRoot"), Vec3(0, 3.0f * i, 0));

    Vec3 look = options.hasLook ? options.look : (world ? Vec3(-5, 0, 22) : Vec3(0.0f));
    float size = options.zoom > 0 ? options.zoom : (world ? 60.0f : (plane ? 40.0f : 12.0f));
    AddViewCamera(look, options.angles, size);
}
