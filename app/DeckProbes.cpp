#include "DeckProbes.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <iterator>

#include <nlohmann/json.hpp>

#include "boot/AutoPlayer.h"
#include "boot/PlayerHand.h"
#include "economy/WorldMgr.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "rewards/GuideMgr.h"
#include "scene/CameraMgr.h"
#include "scene/FlyView.h"
#include "scene/FrigateView.h"
#include "scene/LandStripView.h"
#include "scene/LandView.h"
#include "scene/PlaneMgr.h"
#include "scene/PlaneProxy.h"
#include "scene/RunwayView.h"
#include "scene/ShipView.h"
#include "scene/WorkerMgr.h"
#include "scene/WorkerProxy.h"
#include "scene/WorldView.h"
#include "scene/WorldViewMgr.h"
#include "ui/BaseWindow.h"
#include "ui/ColorMgr.h"
#include "ui/WindowMgr.h"

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using nlohmann::json;

namespace {

// The rim of the deck (x, z), from the stern round the bow, as the carriers draw it.
const Vec2 kRim[] = {{-70, -84}, {24, -84},  {32, -76},  {32, 56},  {20, 98},
                     {4, 116},   {-30, 116}, {-44, 104}, {-74, 60}, {-74, -78}};
// Probe points stand on a grid of this spacing (world units), sea points on a finer one (the
// interface leaves little sea in sight); at most this many of each kind.
constexpr float kGrid = 12, kSeaGrid = 4;
constexpr size_t kMostPoints = 16;
// Open sea lies beyond these on either side of the hull, away from the escorts and the boat.
constexpr float kSeaLevel = -10;
constexpr float kStarboardSea = 42, kPortSea = -95;
struct Box {
    float x, z, halfX, halfZ;
};
const Box kNotSea[] = {{62, 67, 10, 25},
                       {62, 10, 10, 25},
                       {-108, 67, 10, 25},
                       {-108, -50, 10, 25},
                       {56, -125, 10, 85}};
// A point on a parked plane's wing, in its model's own units (the wing's top, off the body).
const Vec3 kOnWing{2.6f, 2.9f, 1.1f};
// Points nearer the screen's edge than this share of its size are not offered.
constexpr float kEdge = 0.03f;

float Height() {
    return static_cast<float>(engine::Screen::Height());
}

// Pixels from the top left, or nothing when the point is off the screen.
json OnScreen(Vec2 bottomLeft) {
    float w = static_cast<float>(engine::Screen::Width()), h = Height();
    if (bottomLeft.x < kEdge * w || bottomLeft.x > (1 - kEdge) * w || bottomLeft.y < kEdge * h ||
        bottomLeft.y > (1 - kEdge) * h)
        return nullptr;
    return {bottomLeft.x, h - bottomLeft.y};
}

json WorldOnScreen(const Vec3& world) {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? OnScreen(Vec2(camera->WorldToScreenPoint(world))) : json(nullptr);
}

// As WorldOnScreen, and nothing where the interface (a bar, a button, a plate) covers the point.
json OpenOnScreen(const Vec3& world) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    Vec2 bottomLeft(camera->WorldToScreenPoint(world));
    if (engine::ui::UISystem::Instance().HitsUI(bottomLeft)) return nullptr;
    return OnScreen(bottomLeft);
}

std::string Hex(const engine::Vec4& color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(std::lround(color.x * 255)),
                  static_cast<int>(std::lround(color.y * 255)),
                  static_cast<int>(std::lround(color.z * 255)));
    return text;
}

json Vector(const Vec3& v) {
    return {v.x, v.y, v.z};
}

json CameraProbe() {
    CameraMgr& cameras = CameraMgr::Instance();
    if (!cameras.m_cameraMain) return nullptr;
    Vec3 position = cameras.m_cameraMain->GetNode().Position();
    float size = cameras.m_cameraMain->orthographicSize;
    const Vec3& target = cameras.targetPos;
    bool within = target.x >= CameraMgr::LIMIT_POS_LEFT && target.x <= CameraMgr::LIMIT_POS_RIGHT &&
                  target.z >= CameraMgr::LIMIT_POS_DOWN && target.z <= CameraMgr::LIMIT_POS_UP &&
                  size >= CameraMgr::CAMERA_MIN_ORTHSIZE - 0.01f &&
                  size <= CameraMgr::CAMERA_MAX_ORTHSIZE + 0.01f;
    return {{"position", Vector(position)},
            {"target", Vector(target)},
            {"size", size},
            {"limits",
             {{"left", CameraMgr::LIMIT_POS_LEFT},
              {"right", CameraMgr::LIMIT_POS_RIGHT},
              {"down", CameraMgr::LIMIT_POS_DOWN},
              {"up", CameraMgr::LIMIT_POS_UP},
              {"minSize", CameraMgr::CAMERA_MIN_ORTHSIZE},
              {"maxSize", CameraMgr::CAMERA_MAX_ORTHSIZE}}},
            {"withinLimits", within}};
}

bool OnDeck(Vec2 p) {
    bool inside = false;
    size_t count = std::size(kRim);
    for (size_t i = 0, j = count - 1; i < count; j = i++) {
        const Vec2 &a = kRim[i], &b = kRim[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Grid points of the deck's surface (most of them bare deck; a few under a station), and of
// open sea; those on the screen.
json GridPoints(bool sea) {
    json out = json::array();
    float step = sea ? kSeaGrid : kGrid;
    for (float x = -120; x <= 120 && out.size() < kMostPoints; x += step)
        for (float z = -150; z <= 200 && out.size() < kMostPoints; z += step) {
            if (sea) {
                if (x < kStarboardSea && x > kPortSea) continue;
                bool covered = false;
                for (const Box& box : kNotSea)
                    covered |= std::abs(x - box.x) < box.halfX && std::abs(z - box.z) < box.halfZ;
                if (covered) continue;
            } else if (!OnDeck(Vec2(x, z))) {
                continue;
            }
            json point = OpenOnScreen(Vec3(x, sea ? kSeaLevel : 0.0f, z));
            if (!point.is_null()) out.push_back(point);
        }
    return out;
}

json SeaPoints() {
    // The orbital carrier floats among the stars.
    if (WorldMgr::Instance().GetModelIndex() == 3) return json::array();
    return GridPoints(true);
}

// On the deck and about to stay: waiting or taxiing up its strip's queue, or at a flyway.
bool Parked(const PlaneProxy& plane) {
    return plane.state == PlaneState::WaitLine || plane.state == PlaneState::MoveLine ||
           plane.state == PlaneState::WaitPlace || plane.state == PlaneState::WaitStuff;
}

bool OnStrip(const PlaneProxy& plane) {
    LandStripView* strip = WorldViewMgr::Instance().GetLandByIndex(plane.lineIndex);
    return strip && plane.GetNode().Parent() == strip->GetPlaneRoot();
}

// The shown model of a plane.
const Node* ShownModel(const PlaneProxy& plane) {
    if (!plane.modelRoot) return nullptr;
    for (int i = 0; i < plane.modelRoot->ChildCount(); ++i)
        if (plane.modelRoot->Child(i)->ActiveSelf()) return plane.modelRoot->Child(i);
    return nullptr;
}

// The parked plane on the screen that shows best: one on a strip before one at a flyway, a still
// one before one taxiing.
json PlaneProbe(int& onStrips) {
    json best = nullptr;
    int bestScore = -1;
    onStrips = 0;
    for (PlaneProxy* plane : PlaneMgr::Instance().PlaneList()) {
        if (!Parked(*plane)) continue;
        bool onStrip = OnStrip(*plane);
        if (onStrip) ++onStrips;
        const Node* model = ShownModel(*plane);
        int score = (onStrip ? 2 : 0) + (plane->state != PlaneState::MoveLine ? 1 : 0);
        if (!model || score <= bestScore) continue;
        json point = OpenOnScreen(model->TransformPoint(kOnWing));
        if (point.is_null()) continue;
        best = {{"wing", point},
                {"model", model->Name()},
                {"state", EnumName(plane->state)},
                {"onStrip", onStrip}};
        bestScore = score;
    }
    return best;
}

json Carrying() {
    json out = json::array();
    for (WorkerProxy* worker : WorkerMgr::Instance().WorkerList())
        if (worker->curCount > 0)
            out.push_back({{"items", worker->curCount},
                           {"screen", WorldOnScreen(worker->GetNode().Position())}});
    return out;
}

// A button's rectangle (left, top, right, bottom from the top left) and its middle.
bool RectProbe(const Node* node, json& rect, json& middle) {
    engine::Vec4 r(0.0f);
    if (!node || !PlayerHand::ScreenRectOf(*node, r)) return false;
    rect = {r.x, Height() - r.w, r.z, Height() - r.y};
    Vec2 centre = (Vec2(r.x, r.y) + Vec2(r.z, r.w)) * 0.5f;
    middle = {centre.x, Height() - centre.y};
    return true;
}

void AddPlate(json& out, const char* kind, int index, const LineView* view) {
    json rect, middle;
    if (!view || !RectProbe(view->GetBtnPoint(), rect, middle)) return;
    Node* cost = view->ItemGO() ? view->ItemGO()->Find("UnlockRoot/Canvas/txtCost") : nullptr;
    const auto* text = cost ? cost->GetComponent<engine::ui::Text>() : nullptr;
    out.push_back({{"line", std::string(kind) + " " + std::to_string(index)},
                   {"price", text ? text->GetText() : ""},
                   {"button", middle},
                   {"rect", rect}});
}

json Plates(WorldView& deck, const WorldInfo& world) {
    json out = json::array();
    for (const auto& strip : world.landInfo.InfoList())
        if (strip->State() == UnlockState::WaitUnlock)
            AddPlate(out, "strip", strip->curIndex, deck.Land().GetLandByIndex(strip->curIndex));
    for (const auto& flyway : world.runwayInfo.InfoList())
        if (flyway->State() == UnlockState::WaitUnlock)
            AddPlate(out, "flyway", flyway->curIndex, deck.Runway().GetEmptyFly(flyway->curIndex));
    for (const auto& ship : world.frigateInfo.InfoList())
        if (ship->State() == UnlockState::WaitUnlock)
            AddPlate(out, "ship", ship->curIndex, deck.Frigate().GetShip(ship->curIndex));
    return out;
}

template <typename Group>
json States(const Group& group) {
    json out = json::array();
    for (const auto& line : group.InfoList())
        out.push_back(EnumName(line->State()));
    return out;
}

// The open windows in the order they opened: each with its panel ("Root/BG", or the world
// window's "Root/outline") and the middle of its OK or close button (the away window's plain
// Collect), where it has them.
// The first of the paths below `root` that is on the screen, as RectProbe gives it.
bool FirstRect(const Node* root, std::initializer_list<const char*> paths, json& rect,
               json& middle) {
    for (const char* path : paths)
        if (root && RectProbe(root->Find(path), rect, middle)) return true;
    return false;
}

json Windows() {
    json out = json::array();
    const auto& made = WindowMgr::Instance().AllList();
    for (const std::string& name : WindowMgr::Instance().OpenList()) {
        auto found = made.find(name);
        const Node* root =
            found == made.end() || !found->second ? nullptr : &found->second->GetNode();
        json entry = {{"name", name}};
        json rect, middle;
        if (FirstRect(root, {"Root/BG", "Root/outline"}, rect, middle)) entry["panel"] = rect;
        if (FirstRect(root, {"Root/BG/btnOK", "Root/BG/btnClose", "Root/BG/Buttons/btnClose"}, rect,
                      middle))
            entry["button"] = middle;
        out.push_back(entry);
    }
    return out;
}

}  // namespace

std::string DeckProbes() {
    json probes = {{"frame", engine::Time::FrameCount()},
                   {"screen", {engine::Screen::Width(), engine::Screen::Height()}},
                   {"camera", CameraProbe()},
                   {"sea", SeaPoints()},
                   {"deck", GridPoints(false)}};
    int onStrips = 0;
    probes["plane"] = PlaneProbe(onStrips);
    probes["planesOnStrips"] = onStrips;
    probes["carrying"] = Carrying();
    WorldInfo* world = WorldMgr::Instance().GetCurInfo();
    if (world) {
        probes["world"] = world->worldIndex;
        probes["plates"] = Plates(WorldViewMgr::Instance().View(), *world);
        probes["strips"] = States(world->landInfo);
        probes["flyways"] = States(world->runwayInfo);
    }
    if (const AutoPlayer* player = AutoPlayer::Current())
        probes["player"] = {{"purchases", player->Purchases().size()},
                            {"playing", player->Enabled()}};
    probes["windows"] = Windows();
    probes["guide"] = {{"running", GuideMgr::Instance().IsGuide()},
                       {"step", GuideMgr::Instance().GuideNum()}};
    probes["colors"] = {{"plate", Hex(ColorMgr::Buy(true).button)},
                        {"plateOff", Hex(ColorMgr::Buy(false).button)}};
    return probes.dump();
}

bool DeckBusy() {
    json probes = json::parse(DeckProbes());
    bool pricedStrip = false;
    float w = static_cast<float>(engine::Screen::Width());
    for (const json& plate : probes.value("plates", json::array())) {
        float x = plate["button"][0], y = plate["button"][1];
        pricedStrip |= plate["line"].get<std::string>().starts_with("strip") &&
                       plate["price"] != "Free" && x > 0 && x < w && y > 0 && y < Height();
    }
    return !probes["plane"].is_null() && probes["plane"]["onStrip"] == true &&
           !probes["carrying"].empty() && pricedStrip;
}
