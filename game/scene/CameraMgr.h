#pragma once
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/tween/Tween.h"
#include "shell/Args.h"
#include "shell/SendType.h"
#include "shell/Singleton.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

// Places in the scene the camera is sent to, each answered by the view that owns it: the view
// sets its answer in its Init. An unset answer, or one that gives nullptr, skips the camera step
// that needs it.
struct CameraPlaces {
    // WorldViewMgr.GetGuidePoint: the deck's place of the current tutorial step.
    std::function<engine::Node*()> guidePoint;
    // WorldViewMgr.GetRunwayPoint: the unlock button of the next landing strip to buy.
    std::function<engine::Node*()> nextLinePoint;
    // The first plane of PlaneMgr's plane list.
    std::function<engine::Node*()> firstPlane;
    // MapViewMgr.GetPlayerRoot: the player's carrier marker on the campaign map.
    std::function<engine::Node*()> mapPlayer;
    // MapView's camera point: its rotation is the map camera's.
    std::function<engine::Node*()> mapCameraPoint;
    // FightViewMgr.GetCameraPos: where the camera stands over a battle.
    std::function<engine::Node*()> battleCameraPoint;
};

// Owns the scene cameras: pans the deck camera by dragging within fixed limits, zooms it by
// pinching or with the mouse wheel, eases the active camera to its target every frame, follows a
// moving object when asked, and switches between the deck, the campaign map and the battle view.
// The rig: the camera root is the parent of the scene's main camera; the deck camera is its
// child 0 with the overlay camera as its own child 0; the map camera is the root's child 1 with
// the map overlay camera as its child 0.
class CameraMgr : public Singleton<CameraMgr> {
  public:
    static constexpr float LIMIT_POS_LEFT = -62.5f;
    static constexpr float LIMIT_POS_RIGHT = 80.0f;
    static constexpr float LIMIT_POS_DOWN = -87.5f;
    static constexpr float LIMIT_POS_UP = 72.5f;
    static constexpr float CAMERA_MIN_ORTHSIZE = 30.0f;
    static constexpr float CAMERA_MAX_ORTHSIZE = 80.0f;
    static constexpr float CAMERA_ORTHSIZE_SPEED = 10.0f;
    static constexpr float CAMERA_CHANGE_TIME = 0.25f;

    engine::Node* cameraRoot = nullptr;
    engine::Camera* m_cameraMain = nullptr;  // the deck camera
    engine::Camera* subCamera = nullptr;     // the deck's overlay camera
    engine::Camera* mapCamera = nullptr;
    engine::Camera* mapUICamera = nullptr;
    engine::Vec2 downPoint{0.0f};  // pixels, at the last CtrlDown
    float moveMul = 75.0f;
    engine::Vec3 startPos{0.0f};
    engine::Vec3 startEuler{0.0f};
    engine::Vec3 lastPos{0.0f};  // targetPos at the last CtrlDown
    engine::Vec3 targetPos{0.0f};
    engine::Vec3 velocity{0.0f};
    float smoothTime = 0.2f;
    engine::Vec3 offsetLook{8.0f, 37.5f, -12.0f};
    engine::Vec3 followOffset{14.0f, 37.5f, -10.0f};
    bool inDrag = false;
    // From the ground point under the view centre to the deck camera.
    engine::Vec3 cameraDir{0.0f};
    // The size tweens of the deck and the overlay camera (a zoom step, a tutorial zoom); while
    // `tweener` runs, dragging and easing wait.
    engine::Tween tweener;
    engine::Tween otherSizeTweener;
    // While set, its position drives targetPos.
    engine::Node* targetTr = nullptr;
    bool canFollow = false;
    engine::Node* followTarget = nullptr;
    float checkTimer = 0.0f;
    float checkDuration = 0.5f;
    float mapMaxHeight = 0.0f;
    float mapMinHeight = -46.5f;
    float startSize = 60.0f;
    float battleSize = 255.0f;
    float mapFOV = 60.0f;
    float windowScale = 1.0f;
    float flyScale = 1.0f;
    engine::Touch lastTouch1;
    engine::Touch lastTouch2;

    CameraPlaces places;

    // Binds the rig of the current scene and registers the message handlers.
    void Init();
    // The sizes and scales of this screen's aspect.
    void InitFOVAndSize();
    void Clear();
    // The frame step and the late step, after every object of the frame has been stepped.
    void Update();
    void LateUpdate();

    // The map camera on the map, the deck camera on the deck, nullptr otherwise.
    engine::Camera* GetCurCamera() const;
    // The deck cameras on (true) or the map cameras on (false).
    void EnableOrthCamera(bool enable);
    // One zoom step out (add) or in.
    void ChangeOrthSize(bool add);
    // The map camera's upper limit from the player's marker on the map.
    void RefreshMapHeight();

  private:
    using Handler = void (CameraMgr::*)(const Args&);
    static const std::pair<SendType, Handler> kHandlers[];

    void InitMsg();
    void ClearMsg();

    void CtrlDown(const Args& args);
    void CtrlDrag(const Args& args);
    void KillCameraMove(const Args& args);
    void SetGuide(const Args& args);
    void StopFollow(const Args& args);
    void LookAtLine(const Args& args);
    void RefreshWorld(const Args& args);
    void LookAtBoat(const Args& args);
    void LookAtReplacePlane(const Args& args);
    void CameraToDefault(const Args& args);
    void SetCameraMap(const Args& args);
    void BackToMain(const Args& args);
    void CameraToBattle(const Args& args);
    void ShackCamera(const Args& args);

    void DragDeck(engine::Vec2 position);
    void DragMap(engine::Vec2 position);
    void CheckDeck();
    void PinchZoom();
    void WheelZoom();
    void TweenOrthSize(float size);
    void SetBothOrthSizes(float size);
    void Follow(engine::Node* target);
    // targetPos = the place + offsetLook; false when there is no such place.
    bool LookAt(const std::function<engine::Node*()>& place);
    void StartGuideRoutine(engine::RoutineStep routine);

    // The size the deck camera is at or tweening to: zoom steps add up from it.
    float sizeTarget_ = 60.0f;
    bool hasPinchPair_ = false;
    engine::RoutineHandle guideRoutine_;
};
