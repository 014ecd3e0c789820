/*
 * Moves the finger by angle: each frame turns it along the current circle, and after a full turn
 * the centre jumps to the other side and the direction reverses. The angle, direction and centre
 * belong together, so OnEnable and both switches set all three. At 90 degrees per second a circle
 * takes 4 seconds and the whole figure 8.
 */
#include "ui/FingerGuideProxy.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/Trail.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/JsonParams.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kDegrees = 3.14159265f / 180.0f;
}

std::unique_ptr<engine::Component> FingerGuideProxy::FromParams(const nlohmann::json& params) {
    auto proxy = std::make_unique<FingerGuideProxy>();
    engine::params::Read(params, "speed", proxy->speed);
    engine::params::Read(params, "radius", proxy->radius);
    return proxy;
}

void FingerGuideProxy::OnCreate() {
    engine::Node* finger = GetNode().Find("imgFinger");
    teachRT = finger ? finger->GetComponent<engine::ui::RectTransform>() : nullptr;
    // Without the control the component stays alive and just moves nothing; a missing trail is
    // accepted without a warning.
    if (!teachRT) engine::Log::Warning(GetNode().Name() + " has no control at imgFinger");
    if (finger) trailRenderer = finger->GetComponentInChildren<engine::Trail>();
}

void FingerGuideProxy::OnEnable() {
    if (teachRT) teachRT->SetAnchoredPosition(engine::Vec2(0.0f));
    curAngle = 0;
    dir = -1;
    // Angle 0 around (-radius, 0) is the origin, so the first frame continues from there. The
    // switches only flip this sign, so it must start out negative to match `dir`.
    circleCenter = engine::Vec2(-radius, 0.0f);
}

void FingerGuideProxy::Update() {
    if (dir < 0 && curAngle <= -360) {
        // Both -360 around the left centre and -180 around the right one are the origin, so the
        // finger doesn't jump. Setting the angle outright also drops any overshoot of the last
        // frame.
        curAngle = -180;
        circleCenter.x = -circleCenter.x;
        dir = 1;
    } else if (dir > 0 && curAngle >= 180) {
        // The way back: 180 around the right centre and 0 around the left one are again the
        // origin.
        curAngle = 0;
        circleCenter.x = -circleCenter.x;
        dir = -1;
    }
    curAngle += speed * static_cast<float>(dir) * engine::Time::DeltaTime();
    if (teachRT)
        teachRT->SetAnchoredPosition(
            circleCenter +
            radius * engine::Vec2(std::cos(curAngle * kDegrees), std::sin(curAngle * kDegrees)));
}

void FingerGuideProxy::OnDisable() {
    // Otherwise the old trail could still be there when the hint is next shown.
    if (trailRenderer) trailRenderer->Clear();
}
