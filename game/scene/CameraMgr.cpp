/*
 * Moves, zooms and switches the cameras of the deck, the map and the battle. Messages and drags
 * mostly just set targetPos; Update then glides the active camera towards it, while LateUpdate
 * takes over when a node is being followed. Zooming runs as a tween, and while its handle is set
 * both the gliding and new drags wait. Init has to run first, since it finds the cameras and
 * stores the opening view that later resets return to.
 */
#include "scene/CameraMgr.h"

#include "scene/PlaneMgr.h"
#include "scene/WorldViewMgr.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "battle/BattleMgr.h"
#include "economy/EconomyRandom.h"
#include "economy/GuideSteps.h"
#include "economy/WorldMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "rewards/GuideMgr.h"
#include "shell/CoDelegator.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "ui/BattleWindow.h"
#include "ui/TopDataWindow.h"
#include "ui/WindowMgr.h"

using engine::Camera;
using engine::Input;
using engine::Node;
using engine::RoutineWait;
using engine::Tweens;
using engine::Vec2;
using engine::Vec3;

namespace {

// The drag turns with the deck camera's yaw.
constexpr float kDragTurnDegrees = 60.0f;
// The deck counts as in its default view (nothing new to show) inside this box of camera X, Z.
constexpr float kDefaultViewMaxX = 15.0f;
constexpr float kDefaultViewMinZ = -50.0f;
constexpr float kDefaultViewMaxZ = 25.0f;
// The map camera's height and its distance behind the player's marker.
constexpr float kMapCameraHeight = 100.0f;
// The battle camera's yaw is drawn from this range.
constexpr float kBattleMinYaw = -28.0f;
constexpr float kBattleMaxYaw = -11.587f;
// Windows open on the deck (the deck window and the top bar) and on the map.
constexpr int kDeckMaxWindows = 2;
constexpr int kMapMaxWindows = 3;
// Tutorial steps that move the camera.
constexpr int kGuideLookSteps[] = {GuideStep::LookAtFlyway, GuideStep::LookAtWorkers};
constexpr int kGuideFollowStep = GuideStep::FollowPlane;
constexpr int kGuideZoomBackStep = GuideStep::ZoomBack;
constexpr float kGuideFollowSize = 40.0f;

// A missing node or child gives null, so the lookups in Init can be chained without tests between
// them.
Node* Child(Node* node, int index) {
    return node && index < node->ChildCount() ? node->Child(index) : nullptr;
}

Camera* CameraOf(Node* node) {
    return node ? node->GetComponent<Camera>() : nullptr;
}

// A place that was not set and a place that finds nothing both come out as null, so callers need
// one test.
Node* Ask(const std::function<Node*()>& place) {
    return place ? place() : nullptr;
}

bool GuideRunning() {
    return GuideMgr::Instance().IsGuide();
}

bool Darking() {
    return TopDataWindow::Instance().isDarking();
}

int OpenWindows() {
    return WindowMgr::Instance().GetOpenCountWithoutTip();
}

}  // namespace

void CameraMgr::Init() {
    // The deck's places; a test may put its own in their stead.
    if (!places.guidePoint)
        places.guidePoint = [] { return WorldViewMgr::Instance().GetGuidePoint(); };
    if (!places.nextLinePoint)
        places.nextLinePoint = [] { return WorldViewMgr::Instance().GetRunwayPoint(); };
    if (!places.firstPlane) places.firstPlane = [] { return PlaneMgr::Instance().GetFirstPlane(); };
    Camera* main = Camera::Main();
    cameraRoot = main ? main->GetNode().Parent() : nullptr;
    // The rig is found by child order: child 0 of the root is the deck camera and child 1 the map
    // camera, each with its second camera as its own child 0. Reordering the scene breaks this.
    Node* deck = Child(cameraRoot, 0);
    Node* map = Child(cameraRoot, 1);
    m_cameraMain = CameraOf(deck);
    subCamera = CameraOf(Child(deck, 0));
    mapCamera = CameraOf(map);
    mapUICamera = CameraOf(Child(map, 0));
    if (!m_cameraMain)
        engine::Log::Info("CameraMgr: the scene has no camera rig; the camera steps are skipped");

    if (m_cameraMain) {
        Node& node = m_cameraMain->GetNode();
        // The opening view, read before anything moves the camera; RefreshWorld, CameraToDefault
        // and BackToMain return to it.
        startPos = node.Position();
        startEuler = node.EulerAngles();
        Vec3 forward = node.Forward();
        // The offset from a point at height 0 to a camera that looks straight at it from the
        // opening height. With height 100 and forward (0, -0.5, 0.866) the factor is -200, giving
        // (0, 100, -173.2). A level view has no such point, and the test avoids dividing by zero.
        cameraDir = forward.y != 0 ? forward * (startPos.y / forward.y) : Vec3(0.0f);
    }
    targetPos = startPos;
    if (mapCamera) mapCamera->SetEnabled(false);
    if (mapUICamera) mapUICamera->SetEnabled(false);
    InitFOVAndSize();
    InitMsg();
}

void CameraMgr::InitFOVAndSize() {
    float aspect = engine::Screen::Aspect();
    // Tested from the widest screen down: 0.75 takes the first branch, 0.5625 the second and 0.46
    // the last.
    if (aspect >= 0.74f) {
        battleSize = 260;
        mapFOV = 60;
        windowScale = 0.8f;
        flyScale = 0.5f;
    } else if (aspect >= 0.56f) {
        battleSize = 255;
        mapFOV = 60;
        windowScale = 1;
        flyScale = 1;
    } else {
        battleSize = 275;
        mapFOV = 70;
        windowScale = 1;
        flyScale = 1;
    }
    SetBothOrthSizes(startSize);
    if (mapCamera) mapCamera->fieldOfView = mapFOV;
    if (mapUICamera) mapUICamera->fieldOfView = mapFOV;
}

void CameraMgr::Clear() {
    ClearMsg();
    // The routine's step captures this object, so it must not run on after Clear. Exists is asked
    // first so that the runner is not fetched when it is already gone.
    if (guideRoutine_.Valid() && CoDelegator::Exists())
        CoDelegator::Instance().StopRoutine(guideRoutine_);
    guideRoutine_ = {};
}

// The messages the camera handles, each by the method of its name.
const std::pair<SendType, CameraMgr::Handler> CameraMgr::kHandlers[] = {
    {SendType::CtrlDown, &CameraMgr::CtrlDown},
    {SendType::CtrlDrag, &CameraMgr::CtrlDrag},
    {SendType::KillCameraMove, &CameraMgr::KillCameraMove},
    {SendType::SetGuide, &CameraMgr::SetGuide},
    {SendType::StopFollow, &CameraMgr::StopFollow},
    {SendType::LookAtLine, &CameraMgr::LookAtLine},
    {SendType::RefreshWorld, &CameraMgr::RefreshWorld},
    {SendType::LookAtBoat, &CameraMgr::LookAtBoat},
    {SendType::LookAtReplacePlane, &CameraMgr::LookAtReplacePlane},
    {SendType::CameraToDefault, &CameraMgr::CameraToDefault},
    {SendType::SetCameraMap, &CameraMgr::SetCameraMap},
    {SendType::BackToMain, &CameraMgr::BackToMain},
    {SendType::CameraToBattle, &CameraMgr::CameraToBattle},
    {SendType::ShackCamera, &CameraMgr::ShackCamera},
};

void CameraMgr::InitMsg() {
    // Registering and unregistering walk the same table, so a handler added there is covered by
    // both.
    for (const auto& [type, handler] : kHandlers)
        Send::RegisterMsg(type, this, handler);
}

void CameraMgr::ClearMsg() {
    for (const auto& [type, handler] : kHandlers)
        Send::UnregisterMsg(type, this, handler);
}

engine::Camera* CameraMgr::GetCurCamera() const {
    // Null during a battle too, although the deck camera is the one enabled then, and null when
    // the rig lacks the camera; callers have to test the result.
    switch (BattleMgr::Instance().state) {
        case BattleState::Map:
            return mapCamera;
        case BattleState::Game:
            return m_cameraMain;
        default:
            return nullptr;
    }
}

void CameraMgr::EnableOrthCamera(bool enable) {
    for (Camera* deck : {m_cameraMain, subCamera})
        if (deck) deck->SetEnabled(enable);
    for (Camera* map : {mapCamera, mapUICamera})
        if (map) map->SetEnabled(!enable);
    // The tag moves together with the enabled pair, so that the deck and map cameras do not both
    // carry it.
    if (m_cameraMain) m_cameraMain->GetNode().SetTag(enable ? "MainCamera" : "Untagged");
    if (mapCamera) mapCamera->GetNode().SetTag(enable ? "Untagged" : "MainCamera");
}

// ---- Pointer -------------------------------------------------------------------------------

void CameraMgr::CtrlDown(const Args& args) {
    if (Darking()) return;
    inDrag = false;
    downPoint = args.Vec2(0);
    // Drags are measured from this position and downPoint, not from frame to frame, so rounding
    // and clamping do not add up while the finger moves.
    lastPos = targetPos;
    // The tutorial's last step waits for the first touch on the screen.
    if (GuideRunning() && GuideMgr::Instance().GuideNum() == kGuideZoomBackStep)
        Send::SendMsg(SendType::NextGuide);
}

void CameraMgr::CtrlDrag(const Args& args) {
    // A second finger belongs to PinchZoom, and during a zoom tween Update does not move the
    // camera anyway.
    if (Darking() || GuideRunning() || Input::TouchCount() > 1 || tweener) return;
    inDrag = true;
    switch (BattleMgr::Instance().state) {
        case BattleState::Map:
            DragMap(args.Vec2(0));
            break;
        case BattleState::Game:
            DragDeck(args.Vec2(0));
            break;
        default:
            break;
    }
}

void CameraMgr::DragMap(Vec2 position) {
    if (OpenWindows() > kMapMaxWindows) return;
    float height = static_cast<float>(engine::Screen::Height());
    // A drag over half the screen height moves z by 100 units in the opposite direction.
    float z = lastPos.z - 200.0f * (position.y - downPoint.y) / height;
    // std::clamp is undefined when its lower bound exceeds the upper one, so z stays free while
    // the limits are out of order.
    if (mapMinHeight <= mapMaxHeight) z = std::clamp(z, mapMinHeight, mapMaxHeight);
    targetPos = Vec3(lastPos.x, lastPos.y, z);
}

void CameraMgr::DragDeck(Vec2 position) {
    // Movement under a tenth of a pixel does not count, which keeps a resting finger from
    // overwriting targetPos.
    if (!m_cameraMain || glm::distance(position, downPoint) < 0.1f ||
        OpenWindows() > kDeckMaxWindows)
        return;
    float width = static_cast<float>(engine::Screen::Width());
    float height = static_cast<float>(engine::Screen::Height());
    // Scaled by the zoom, so the deck keeps pace with the finger: a drag across the full width
    // moves moveMul units at size 80 and half of that at size 40.
    float m = moveMul * m_cameraMain->orthographicSize / 80.0f;
    Vec3 d(-m * (position.x - downPoint.x) / width, 0.0f, -m * (position.y - downPoint.y) / height);
    float turn = glm::radians(kDragTurnDegrees);
    // Turns the screen direction into the deck's axes around the vertical: (1, 0, 0) becomes (0.5,
    // 0, 0.866).
    Vec3 turned(d.x * std::cos(turn) - d.z * std::sin(turn), 0.0f,
                d.x * std::sin(turn) + d.z * std::cos(turn));
    targetPos = lastPos + turned;
    // Only the target is limited. lastPos stays as it was at the press, so dragging back leaves
    // the border as soon as the offset is inside again.
    targetPos.x = std::clamp(targetPos.x, LIMIT_POS_LEFT, LIMIT_POS_RIGHT);
    targetPos.z = std::clamp(targetPos.z, LIMIT_POS_DOWN, LIMIT_POS_UP);
}

// ---- Frame steps ---------------------------------------------------------------------------

void CameraMgr::Update() {
    // LateUpdate places the camera while it follows a node. The deck check and both kinds of zoom
    // below rest during that time as well.
    if (canFollow) return;
    BattleState state = BattleMgr::Instance().state;
    bool shown =
        state == BattleState::Battle || state == BattleState::Map || state == BattleState::Game;
    if (shown && !tweener) {
        // With a target node the goal is renewed each frame, overriding what drags and messages
        // set.
        if (targetTr) targetPos = targetTr->Position() + cameraDir;
        Camera* active = state == BattleState::Map ? mapCamera : m_cameraMain;
        if (active) {
            Node& node = active->GetNode();
            // velocity carries the speed from one frame to the next, so a changed target bends the
            // movement instead of restarting it.
            node.SetPosition(engine::SmoothDamp(node.Position(), targetPos, velocity, smoothTime,
                                                engine::Time::DeltaTime()));
        }
    }
    if (state == BattleState::Map && mapCamera)
        Send::SendMsg(SendType::RefreshBG, Args::Of(mapCamera->GetNode().Position().z));
    // Map and battle stop here; the button check and the zoom belong to the deck.
    if (state != BattleState::Game) return;
    checkTimer += engine::Time::DeltaTime();
    if (checkTimer >= checkDuration) {
        checkTimer = 0;
        CheckDeck();
    }
    if (!GuideRunning() && OpenWindows() <= kDeckMaxWindows) {
        PinchZoom();
        WheelZoom();
    }
}

void CameraMgr::LateUpdate() {
    if (!canFollow || !followTarget || !m_cameraMain) return;
    Node& node = m_cameraMain->GetNode();
    node.SetPosition(followTarget->Position() + followOffset);
    // Keeps the target at the camera's own place, so that when following ends Update does not
    // glide back to an older target.
    targetPos = node.Position();
}

// The new-line button shows away from the default view when there is something to buy; the
// plane-change tip hides while the camera looks at the default view.
void CameraMgr::CheckDeck() {
    if (!m_cameraMain) return;
    Vec3 at = m_cameraMain->GetNode().Position();
    // Has no lower limit on z, unlike inDefault. At x = 0, z = -60 the tip stays hidden while the
    // new-line button may already show.
    bool nearDefault = at.x <= kDefaultViewMaxX && at.z <= kDefaultViewMaxZ;
    bool inDefault = nearDefault && at.z >= kDefaultViewMinZ;
    Send::SendMsg(SendType::EnableNewBtn,
                  Args::Of(inDefault ? false : WorldMgr::Instance().CheckCanUnlock()));
    BattleWindow& window = BattleWindow::Instance();
    // Below, a message goes out only when the tip's state has to change, not at every check.
    if (!window.canEnableTip) return;
    bool tipShown = window.CheckNextTipEnable();
    if (nearDefault && tipShown)
        Send::SendMsg(SendType::EnableNextTip, Args::Of(false));
    else if (!nearDefault && !tipShown)
        Send::SendMsg(SendType::EnableNextTip, Args::Of(true));
}

// ---- Zoom ----------------------------------------------------------------------------------

// Two fingers: a pair taken when a touch begins or ends is the reference; fingers closer than
// the reference zoom out one step a frame, further apart zoom in.
void CameraMgr::PinchZoom() {
    const auto& touches = Input::Touches();
    if (touches.size() < 2) {
        hasPinchPair_ = false;
        return;
    }
    inDrag = true;
    for (const engine::Touch& touch : touches) {
        // A finger that lands or lifts can change which touches stand at places 0 and 1. This
        // frame only takes the new reference; comparing it with the old pair would cause a false
        // zoom step.
        if (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Ended ||
            touch.phase == engine::TouchPhase::Canceled) {
            lastTouch1 = touches[0];
            lastTouch2 = touches[1];
            hasPinchPair_ = true;
            return;
        }
    }
    // A pinch that began while zooming was off takes its reference now.
    if (!hasPinchPair_) {
        lastTouch1 = touches[0];
        lastTouch2 = touches[1];
        hasPinchPair_ = true;
        return;
    }
    // The reference does not follow the fingers: with a reference of 200 pixels, holding them 300
    // apart zooms in on every frame until the size limit is reached.
    float reference = glm::distance(lastTouch1.position, lastTouch2.position);
    float current = glm::distance(touches[0].position, touches[1].position);
    if (reference > current)
        ChangeOrthSize(true);
    else if (reference < current)
        ChangeOrthSize(false);
}

// The wheel away from the player zooms in, towards the player out: one step a frame it turns.
void CameraMgr::WheelZoom() {
    float wheel = Input::ScrollDelta();
    if (wheel != 0) ChangeOrthSize(wheel < 0);
}

void CameraMgr::ChangeOrthSize(bool add) {
    if (!m_cameraMain) return;
    if (BattleWindow::Instance().CheckHand()) Send::SendMsg(SendType::DisableHand);
    // During a tween the step starts from the size being aimed at, so quick steps add up: two from
    // 80 aim two full steps away, not one step from a size halfway.
    float from = tweener ? sizeTarget_ : m_cameraMain->orthographicSize;
    float step = add ? CAMERA_ORTHSIZE_SPEED : -CAMERA_ORTHSIZE_SPEED;
    TweenOrthSize(std::clamp(from + step, CAMERA_MIN_ORTHSIZE, CAMERA_MAX_ORTHSIZE));
}

void CameraMgr::TweenOrthSize(float size) {
    // The old tweens go first, since two tweens on one camera would both write its size.
    tweener.Kill();
    otherSizeTweener.Kill();
    sizeTarget_ = size;
    if (m_cameraMain) tweener = Tweens::CameraSize(*m_cameraMain, size, CAMERA_CHANGE_TIME);
    if (subCamera) otherSizeTweener = Tweens::CameraSize(*subCamera, size, CAMERA_CHANGE_TIME);
}

void CameraMgr::SetBothOrthSizes(float size) {
    // A zoom tween left running would overwrite the size set here.
    KillCameraMove(Args::Empty());
    sizeTarget_ = size;
    for (Camera* camera : {m_cameraMain, subCamera})
        if (camera) camera->orthographicSize = size;
}

// ---- Messages ------------------------------------------------------------------------------

void CameraMgr::KillCameraMove(const Args&) {
    tweener.Kill();
    otherSizeTweener.Kill();
    // Update, CtrlDrag and ChangeOrthSize read this handle as the sign of a running zoom, so it is
    // emptied as well as killed.
    tweener = {};
    otherSizeTweener = {};
}

void CameraMgr::SetGuide(const Args& args) {
    // Only a running guide moves the camera: a stray SetGuide after the guide was ended by a
    // world reset leaves it alone.
    if (args.Enum<GuideType>(0) != GuideType::NormalGuide || !GuideRunning()) return;
    int step = GuideMgr::Instance().GuideNum();
    if (std::find(std::begin(kGuideLookSteps), std::end(kGuideLookSteps), step) !=
        std::end(kGuideLookSteps)) {
        int stage = 0;
        // The captured counter lives in the stored step and tells its calls apart: the first waits
        // a second, the second aims the camera and waits another, the third moves the guide on and
        // ends.
        StartGuideRoutine([this, stage]() mutable {
            switch (stage++) {
                case 0:
                    return RoutineWait::Seconds(1);
                case 1:
                    LookAt(places.guidePoint);
                    return RoutineWait::Seconds(1);
                default:
                    Send::SendMsg(SendType::NextGuide);
                    return RoutineWait::Done();
            }
        });
    } else if (step == GuideStep::BuyStrip) {
        // The first strip may lie beside the opening view, and drags are off while the guide
        // runs: the camera brings the plate the hand points at into view.
        LookAt(places.guidePoint);
    } else if (step == kGuideFollowStep) {
        Node* plane = Ask(places.firstPlane);
        if (!plane) {
            // With no plane to follow, the step is passed over so that the guide does not get
            // stuck on it.
            Send::SendMsg(SendType::NextGuide);
            return;
        }
        Follow(plane);
        TweenOrthSize(kGuideFollowSize);
    } else if (step == kGuideZoomBackStep) {
        bool waited = false;
        StartGuideRoutine([this, waited]() mutable {
            if (!waited) {
                waited = true;
                return RoutineWait::Seconds(0.3f);
            }
            TweenOrthSize(startSize);
            // The target becomes the camera's present place, so once the zoom ends there is no
            // leftover distance to glide.
            if (m_cameraMain) targetPos = m_cameraMain->GetNode().Position();
            return RoutineWait::Done();
        });
    }
}

void CameraMgr::StartGuideRoutine(engine::RoutineStep routine) {
    CoDelegator& runner = CoDelegator::Instance();
    // One guide routine at a time: an older one left running could still post its NextGuide and
    // skip a step.
    if (guideRoutine_.Valid()) runner.StopRoutine(guideRoutine_);
    guideRoutine_ = runner.StartRoutine(std::move(routine));
}

void CameraMgr::StopFollow(const Args&) {
    // Only the flag falls. followTarget keeps its node until Follow or RefreshWorld replaces it.
    canFollow = false;
}

void CameraMgr::LookAtLine(const Args&) {
    if (GuideRunning()) return;
    LookAt(places.nextLinePoint);
}

bool CameraMgr::LookAt(const std::function<Node*()>& place) {
    Node* node = Ask(place);
    // Sets the goal and leaves the movement to Update. When the place finds no node, the old goal
    // stands and the result is false.
    if (node) targetPos = node->Position() + offsetLook;
    return node != nullptr;
}

void CameraMgr::RefreshWorld(const Args&) {
    // What the camera followed belonged to the old deck.
    canFollow = false;
    followTarget = nullptr;
    // The position glides back through Update, while the angles are set at once.
    targetPos = startPos;
    if (m_cameraMain) m_cameraMain->GetNode().SetEulerAngles(startEuler);
}

void CameraMgr::LookAtBoat(const Args& args) {
    if (args.Bool(0))
        Follow(args.Object<Node>(1));
    else
        canFollow = false;
}

void CameraMgr::Follow(Node* target) {
    // A null target changes nothing, so a node already followed stays followed.
    if (!target) return;
    followTarget = target;
    canFollow = true;
}

void CameraMgr::LookAtReplacePlane(const Args& args) {
    canFollow = false;
    if (Node* plane = args.Object<Node>(0)) targetPos = plane->Position() + offsetLook;
}

void CameraMgr::CameraToDefault(const Args&) {
    targetPos = startPos;
}

void CameraMgr::SetCameraMap(const Args&) {
    // The cameras switch before the player's marker is looked up, so without a marker the map
    // still shows, with the target left as it was.
    EnableOrthCamera(false);
    Node* player = Ask(places.mapPlayer);
    if (!player) return;
    // lastPos is set too, so a drag that comes before a new press is measured from here. If
    // mapMinHeight were -50 and the player stood at z = 120, the view would start at z = 70, and
    // RefreshMapHeight would make 70 the upper drag limit.
    targetPos = lastPos = Vec3(0.0f, kMapCameraHeight, player->Position().z + mapMinHeight);
    if (Node* point = Ask(places.mapCameraPoint); point && mapCamera)
        mapCamera->GetNode().SetEulerAngles(point->EulerAngles());
    RefreshMapHeight();
}

void CameraMgr::RefreshMapHeight() {
    // mapMinHeight serves twice, as the lower drag limit and as the offset from the player.
    // Without a player the old upper limit stays.
    if (Node* player = Ask(places.mapPlayer)) mapMaxHeight = player->Position().z + mapMinHeight;
}

void CameraMgr::BackToMain(const Args&) {
    EnableOrthCamera(true);
    // Also ends a running zoom, which would otherwise keep Update from moving the camera.
    SetBothOrthSizes(startSize);
    targetPos = startPos;
    if (m_cameraMain) m_cameraMain->GetNode().SetEulerAngles(startEuler);
}

void CameraMgr::CameraToBattle(const Args&) {
    EnableOrthCamera(true);
    SetBothOrthSizes(battleSize);
    Node* anchor = Ask(places.battleCameraPoint);
    // Without an anchor the battle keeps the target and angles it had, but the cameras and the
    // size have already changed.
    if (!anchor) return;
    targetPos = anchor->Position();
    Vec3 angles = anchor->EulerAngles();
    // Only the yaw is drawn; the other two angles come from the anchor.
    angles.y = EconomyRandom::Range(kBattleMinYaw, kBattleMaxYaw);
    if (m_cameraMain) m_cameraMain->GetNode().SetEulerAngles(angles);
}

void CameraMgr::ShackCamera(const Args&) {
    // The sub camera is a child of this node, so it shakes along with it.
    if (m_cameraMain) Tweens::Shake(m_cameraMain->GetNode(), 0.3f, 3.0f, 100, 360.0f, true);
}
