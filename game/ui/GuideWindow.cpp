/*
 * Turns the guide's step numbers into a hand, a cut-out, a ring and a bubble on the screen. A
 * SetGuide message leads through ShowNormalStep or ShowMapStep to Point, which keeps the present
 * places as the start of a move and picks the target. From then on Update looks the target up
 * again each frame, lets WatchStep check a normal step and has Place measure, ease and lay out the
 * parts. Step numbers come from GuideMgr; the window only asks for the next one with NextGuide.
 * Step and aim must be stored before the target is looked up, since FindTarget reads both.
 */
#include "ui/GuideWindow.h"

#include <algorithm>
#include <cmath>

#include "economy/GuideSteps.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "rewards/GuideMgr.h"
#include "scene/WorldViewMgr.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "ui/NewPlaneWindow.h"
#include "ui/PopInOut.h"
#include "ui/SoundMgr.h"
#include "ui/UpgradeLineWindow.h"
#include "ui/Util.h"
#include "ui/WindowMgr.h"

using engine::Vec2;

namespace {

// What the window does at each step of the normal guide: where the hand goes, the bubble's
// text, whether taps are held back, and the window the step happens in.
struct NormalStepLook {
    int step;
    // An AimIndex, which ShowNormalStep turns into the class's Aim.
    int aim;
    // An empty string hides the bubble. It must not be null, since BubbleKeys reads its first
    // character.
    const char* bubble;
    bool block;
    // nullptr when the step needs no window; WatchStep then checks the target alone.
    const char* window;
};

// Indexes into kAims in ShowNormalStep, so both must keep the same order: kSheetClose is 4 and
// kAims[4] is Aim::SheetClose. The class's Aim is private and cannot be named out here.
enum AimIndex { kNone, kDeck, kNewPlaneOK, kFirstWorkerRow, kSheetClose };

constexpr NormalStepLook kNormalSteps[] = {
    {GuideStep::BuyStrip, kDeck, "Tap the plate to build your first landing strip", false, nullptr},
    {GuideStep::NewPlaneOK, kNewPlaneOK, "Your first plane is here! Tap OK", false,
     "NewPlaneWindow"},
    {GuideStep::LookAtFlyway, kNone, "Planes need a flyway to take off", false, nullptr},
    {GuideStep::BuyFlyway, kDeck, "Open the first take-off flyway", false, nullptr},
    {GuideStep::LookAtWorkers, kNone, "Workers carry oil to the planes", false, nullptr},
    {GuideStep::OpenWorkers, kDeck, "Tap the crew area to see your workers", false, nullptr},
    // The sheet slides up: a tap on a row now would buy before the step that asks for it.
    {GuideStep::SheetSlide, kNone, "", true, "UpgradeLineWindow"},
    {GuideStep::HireWorker, kFirstWorkerRow, "Hire a worker to serve planes faster", false,
     "UpgradeLineWindow"},
    {GuideStep::CloseSheet, kSheetClose, "Close the sheet and watch your deck", false,
     "UpgradeLineWindow"},
    {GuideStep::FollowPlane, kNone, "Every take-off pays gold!", false, nullptr},
};

// Gives nullptr for a step without a row, such as ZoomBack, so callers must check.
const NormalStepLook* LookOf(int step) {
    for (const auto& look : kNormalSteps)
        if (look.step == step) return &look;
    return nullptr;
}

// The bubble stays clear of the top bar and the bottom bar.
constexpr float kBubbleTop = 300.0f;
constexpr float kBubbleBottom = 190.0f;
constexpr float kBubbleHalfWidth = 310.0f;
// From the target to the bubble's middle: above a target low on the screen (the hand hangs
// below it), below one high up.
constexpr float kBubbleAbove = 200.0f;
constexpr float kBubbleBelow = 250.0f;
// The hand's poke: how far and how often.
constexpr float kPokeUnits = 16.0f;
constexpr float kPokeSeconds = 0.9f;
constexpr float kRingPulse = 0.08f;

float Eased(float t) {
    return engine::Evaluate(engine::Ease::OutQuad, t);
}

// At p = 1 the result is `to` itself, which is how Place sticks to a moving target once the ease
// is over.
Vec2 Lerp(Vec2 from, Vec2 to, float p) {
    return from + (to - from) * p;
}

}  // namespace

void GuideWindow::InitCtrl() {
    hand = GetNode().Find("Root/DownHand");
    if (!hand) engine::Log::Warning(GetNode().Name() + " has no control at Root/DownHand");
    handImg = hand ? hand->Find("img") : nullptr;
    bubble = GetNode().Find("Root/Bubble");
    txtBubble = FindCtrl<engine::ui::Text>("Root/Bubble/txt");
    block = GetNode().Find("Root/Block");
    if (engine::Node* dim = GetNode().Find("Root/Dim"))
        dimGroup = dim->GetOrAddComponent<engine::ui::CanvasGroup>();
    // The order top, bottom, left, right must match the rows of `places` in LayOutDim.
    const char* parts[] = {"Root/Dim/Top", "Root/Dim/Bottom", "Root/Dim/Left", "Root/Dim/Right"};
    for (int i = 0; i < 4; ++i)
        dimParts[i] = FindCtrl<engine::ui::RectTransform>(parts[i]);
    ring = GetNode().Find("Root/Dim/Ring");
}

void GuideWindow::OnPreOpen() {
    mode_ = Mode::None;
    aim_ = Aim::None;
    target_ = nullptr;
    bubbleKey_.clear();
    // Must agree with the hand hidden below: ShowHand ignores an unchanged wish, so a stale true
    // would keep the hand hidden at the first step.
    handWanted_ = false;
    PopInOut::Set(hand, false, false);
    PopInOut::Set(bubble, false, false);
    if (block) block->SetActive(false);
    // Killed before the alpha is set, or a fade still running would write over the zero.
    dimFade_.Kill();
    if (dimGroup) dimGroup->SetAlpha(0);
}

void GuideWindow::InitMsg() {
    Send::RegisterMsg(SendType::SetGuide, this, &GuideWindow::SetGuide);
}

void GuideWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::SetGuide, this, &GuideWindow::SetGuide);
}

std::vector<std::string> GuideWindow::BubbleKeys() {
    std::vector<std::string> keys;
    // The row of SheetSlide has no text and gives no key, so ten rows yield nine keys.
    for (const auto& look : kNormalSteps)
        if (*look.bubble) keys.emplace_back(look.bubble);
    return keys;
}

engine::Node* GuideWindow::Target() const {
    return HandShown() ? target_ : nullptr;
}

bool GuideWindow::HandShown() const {
    return PopInOut::IsShown(hand);
}

bool GuideWindow::Blocking() const {
    return block && block->ActiveSelf();
}

// The message says only which guide moved; the step itself is read from GuideMgr. Any type but
// NormalGuide is taken as the battle guide.
void GuideWindow::SetGuide(const Args& args) {
    if (args.Enum<GuideType>(0) == GuideType::NormalGuide)
        ShowNormalStep(GuideMgr::Instance().GuideNum());
    else
        ShowMapStep(GuideMgr::Instance().BattleGuideNum());
}

void GuideWindow::ShowNormalStep(int step) {
    // ZoomBack has no row in the table, so it is handled before the lookup, which would otherwise
    // ignore it.
    if (step == GuideStep::ZoomBack) {
        SoundMgr::Instance().PlaySound("guide");
        CloseWindow();
        return;
    }
    const NormalStepLook* look = LookOf(step);
    // A step beyond the table leaves the hand where it was.
    if (!look) return;
    mode_ = Mode::Normal;
    step_ = step;
    static constexpr Aim kAims[] = {Aim::None, Aim::Deck, Aim::NewPlaneOK, Aim::FirstWorkerRow,
                                    Aim::SheetClose};
    Point(kAims[look->aim], look->bubble, look->block, 0);
}

void GuideWindow::ShowMapStep(int step) {
    if (step >= GuideMgr::MAX_BATTLE_GUIDE) {
        CloseWindow();
        return;
    }
    mode_ = Mode::Map;
    step_ = step;
    // Step 1 shows no hand. Step 0 points kMapHandDrop below its target, later steps straight at
    // theirs.
    Point(step == 1 ? Aim::None : Aim::Map, "", false, step == 0 ? kMapHandDrop : 0);
}

void GuideWindow::Point(Aim aim, const std::string& bubbleKey, bool blocks, float handDrop) {
    aim_ = aim;
    handDrop_ = handDrop;
    missingTime_ = 0;
    gaveUp_ = false;
    moveTime_ = 0;
    // The move starts from the places shown now, even halfway through an earlier move, so a quick
    // change of step does not make the hand jump.
    handFrom_ = handPos_;
    holeFrom_ = holePos_;
    holeSizeFrom_ = holeSize_;
    bubbleFrom_ = bubblePos_;
    target_ = FindTarget();
    // A hand that was hidden has no place to come from.
    if (!handWanted_) moveTime_ = kMoveSeconds;
    // Comes after the test of handWanted_, because this call changes it.
    ShowHand(aim != Aim::None && target_);
    if (block) block->SetActive(blocks);
    // Read before bubbleKey_ is overwritten. The bubble pops only between silent and speaking; one
    // text following another just replaces the words.
    bool bubbleWas = !bubbleKey_.empty();
    bubbleKey_ = bubbleKey;
    if (!bubbleKey_.empty()) Util::SetText(txtBubble, bubbleKey_);
    if (bubbleWas != !bubbleKey_.empty()) PopInOut::Set(bubble, !bubbleKey_.empty());
    // A negative x marks "no starting place", and Place then sets the bubble on its spot at once.
    // A real spot cannot be mistaken for it, since its x is never below kBubbleHalfWidth.
    if (!bubbleWas) bubbleFrom_ = Vec2(-1.0f);
    SoundMgr::Instance().PlaySound("guide");
    // Zero seconds: the new step is laid out now instead of at the next Update, with a move still
    // at its start.
    Place(0);
}

// nullptr is an ordinary answer here: the hand hides, and for a normal step that has an aim
// WatchStep starts counting.
engine::Node* GuideWindow::FindTarget() const {
    switch (aim_) {
        case Aim::Deck:
            return WorldViewMgr::Exists() ? WorldViewMgr::Instance().GetGuidePoint() : nullptr;
        case Aim::NewPlaneOK:
            return NewPlaneWindow::Instance().GetBtnPoint();
        case Aim::FirstWorkerRow:
            return UpgradeLineWindow::Instance().GetFirstButtonPoint();
        case Aim::SheetClose:
            return UpgradeLineWindow::Instance().GetCloseBtnPoint();
        case Aim::Map:
            // Calling an empty std::function throws, so an unset source counts as no target.
            return battleTargets ? battleTargets(step_) : nullptr;
        case Aim::None:
            break;
    }
    return nullptr;
}

Vec2 GuideWindow::CanvasSize() const {
    auto* rect = GetNode().GetComponent<engine::ui::RectTransform>();
    Vec2 size = rect ? rect->Size() : Vec2(0.0f);
    // Without a usable rectangle the height follows from the screen's shape: 1080 x 1920 pixels
    // give 750 x 1333.3 units.
    if (size.x <= 0 || size.y <= 0)
        size = Vec2(kCanvasWidth, kCanvasWidth * static_cast<float>(engine::Screen::Height()) /
                                      static_cast<float>(engine::Screen::Width()));
    return size;
}

// A deck object through the main camera: its viewport point times the canvas's size. An
// interface control by its rectangle on the screen.
bool GuideWindow::Measure(const engine::Node& target, Vec2& point, Vec2& hole) const {
    // Canvas units per pixel. On a screen 1500 pixels wide this is 0.5, so a control centred at
    // (600, 400) pixels is at (300, 200) units.
    const float units = kCanvasWidth / static_cast<float>(engine::Screen::Width());
    if (const auto* rect = target.GetComponent<engine::ui::RectTransform>()) {
        Vec2 pixels(0.0f);
        if (!engine::ui::UISystem::Instance().CenterOnScreen(*rect, pixels)) return false;
        point = pixels * units;
        hole = Vec2(kDeckHole);
        // The corners are projected only for a control that was not last drawn in the world; one
        // in the world keeps the fixed kDeckHole.
        if (!rect->LastInWorld()) {
            engine::Vec4 local = rect->LocalRect();
            const engine::Mat4& m = rect->LastMatrix();
            engine::Vec4 a = m * engine::Vec4(local.x, local.y, 0, 1);
            engine::Vec4 b = m * engine::Vec4(local.x + local.z, local.y + local.w, 0, 1);
            // The absolute values keep the size positive when the matrix flips an axis. The margin
            // counts on both sides: 200 x 100 pixels at 0.5 units each become 100 x 50, then 156 x
            // 106.
            hole =
                Vec2(std::abs(b.x - a.x), std::abs(b.y - a.y)) * units + Vec2(2 * kControlMargin);
        }
        return true;
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    engine::Vec3 world = target.Position();
    // With a collider the hand aims at the collider's centre, which is given in the object's own
    // space; otherwise at the object's origin.
    if (const auto* collider = target.GetComponent<engine::Collider>())
        world = target.TransformPoint(collider->center);
    engine::Vec3 viewport = camera->WorldToViewportPoint(world);
    // A point that is not in front of the camera has no usable viewport position.
    if (viewport.z <= 0) return false;
    Vec2 canvas = CanvasSize();
    point = Vec2(viewport.x * canvas.x, viewport.y * canvas.y);
    hole = Vec2(kDeckHole);
    return true;
}

void GuideWindow::Update() {
    // Unscaled time keeps the hand moving and the give-up timer counting while the game's time is
    // slowed or stopped.
    float dt = engine::Time::UnscaledDeltaTime();
    clock_ += dt;
    if (mode_ == Mode::Normal && !GuideMgr::Instance().IsGuide()) {
        // The guide was ended elsewhere (a world reset).
        CloseWindow();
        return;
    }
    // Refreshed before WatchStep and Place, which both read target_.
    target_ = FindTarget();
    if (mode_ == Mode::Normal) WatchStep(dt);
    Place(dt);
}

// The step's window must be open and its target there; what is missing for kGiveUpSeconds is
// logged once and the guide moves on.
void GuideWindow::WatchStep(float dt) {
    const NormalStepLook* look = LookOf(step_);
    // Nothing to watch once the step was given up, or when the guide already stands at another
    // step than the one shown.
    if (!look || gaveUp_ || GuideMgr::Instance().GuideNum() != step_) return;
    std::string missing;
    if (look->window && !WindowMgr::Instance().IsOpen(look->window))
        missing = std::string(look->window) + ", which is not open";
    else if (aim_ != Aim::None && !target_)
        missing = "its target, which is not there";
    if (missing.empty()) {
        // Only an unbroken absence counts: 0.3 s missing, one frame found and 0.3 s missing again
        // does not reach the 0.5 s limit.
        missingTime_ = 0;
        return;
    }
    missingTime_ += dt;
    if (missingTime_ < kGiveUpSeconds) return;
    // Set before the send, so that if the message leads back into Point within the call, Point's
    // reset for the new step is the last write. It also keeps the warning and the message to one
    // per step.
    gaveUp_ = true;
    engine::Log::Warning("GuideWindow: guide step " + std::to_string(step_) + " waits for " +
                         missing + ": the guide moves on");
    Send::SendMsg(SendType::NextGuide);
}

void GuideWindow::Place(float dt) {
    // Capped at the full time, so p stays 1 after the move and the parts follow the target
    // exactly.
    moveTime_ = std::min(moveTime_ + dt, kMoveSeconds);
    float p = Eased(moveTime_ / kMoveSeconds);
    Vec2 canvas = CanvasSize();
    Vec2 point(0.0f), hole(0.0f);
    bool seen = target_ && Measure(*target_, point, hole);
    // Runs every frame, so the hand goes away when the target is lost or cannot be measured, and
    // comes back with it. Its last place is kept meanwhile.
    ShowHand(aim_ != Aim::None && seen);
    if (seen) {
        // Lowers the shared point, so the cut-out and the bubble move down with the hand.
        point.y -= handDrop_;
        handPos_ = Lerp(handFrom_, point, p);
        holePos_ = Lerp(holeFrom_, point, p);
        holeSize_ = Lerp(holeSizeFrom_, hole, p);
    }
    if (hand) {
        if (auto* rect = hand->GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition(handPos_);
    }
    if (handImg) {
        if (auto* rect = handImg->GetComponent<engine::ui::RectTransform>()) {
            // Swings from 0 to 1 and back within kPokeSeconds: the image is 16 units up at 0.45 s
            // and back at 0.9 s.
            float wave = 0.5f - 0.5f * std::cos(clock_ * 6.2831853f / kPokeSeconds);
            rect->SetAnchoredPosition(Vec2(0.0f, kPokeUnits * wave));
        }
    }
    LayOutDim(holePos_, holeSize_);
    if (ring) {
        float pulse = 1.0f + kRingPulse * std::sin(clock_ * 6.2831853f / kPokeSeconds);
        ring->SetLocalScale(pulse);
    }
    // The bubble: above a low target, below a high one, at the top without a target.
    Vec2 aimAt = seen ? point : Vec2(canvas.x / 2, canvas.y);
    // On a canvas 1334 units high the middle is 667: a target at 500 puts the bubble at 700, one
    // at 1000 puts it at 750.
    Vec2 spot(aimAt.x,
              seen && aimAt.y < canvas.y / 2 ? aimAt.y + kBubbleAbove : aimAt.y - kBubbleBelow);
    if (!seen) spot.y = canvas.y - kBubbleTop;
    // On a canvas 750 units wide the middle stays between 310 and 440. The inner max keeps the
    // upper bound from falling below the lower one on a narrow canvas, which std::clamp does not
    // allow.
    spot.x = std::clamp(spot.x, kBubbleHalfWidth,
                        std::max(kBubbleHalfWidth, canvas.x - kBubbleHalfWidth));
    spot.y = std::clamp(spot.y, kBubbleBottom, std::max(kBubbleBottom, canvas.y - kBubbleTop));
    bubblePos_ = bubbleFrom_.x < 0 ? spot : Lerp(bubbleFrom_, spot, p);
    if (bubble) {
        if (auto* rect = bubble->GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition(bubblePos_);
    }
}

// Four dark panels around the cut-out; the ring marks it.
void GuideWindow::LayOutDim(Vec2 centre, Vec2 size) {
    Vec2 canvas = CanvasSize();
    // Each edge is clamped to the canvas, and right and top also to left and bottom, so no panel
    // gets a negative size. A hole wholly outside closes up and the panels cover the canvas.
    float left = std::clamp(centre.x - size.x / 2, 0.0f, canvas.x);
    float right = std::clamp(centre.x + size.x / 2, left, canvas.x);
    float bottom = std::clamp(centre.y - size.y / 2, 0.0f, canvas.y);
    float top = std::clamp(centre.y + size.y / 2, bottom, canvas.y);
    // Each row is a lower left corner and a size. On a 750 x 1334 canvas a 220-unit hole at (375,
    // 400) gives a top panel at (0, 510) of 750 x 824, a bottom one of 750 x 290, and side panels
    // of 265 x 220.
    const Vec2 places[4][2] = {
        {{0, top}, {canvas.x, canvas.y - top}},
        {{0, 0}, {canvas.x, bottom}},
        {{0, bottom}, {left, top - bottom}},
        {{right, bottom}, {canvas.x - right, top - bottom}},
    };
    for (int i = 0; i < 4; ++i) {
        if (!dimParts[i]) continue;
        dimParts[i]->SetAnchoredPosition(places[i][0]);
        dimParts[i]->SetSizeWithCurrentAnchors(0, places[i][1].x);
        dimParts[i]->SetSizeWithCurrentAnchors(1, places[i][1].y);
    }
    if (ring) {
        if (auto* rect = ring->GetComponent<engine::ui::RectTransform>()) {
            rect->SetAnchoredPosition(centre);
            // The ring stays square around an oblong hole by taking the longer side.
            float side = std::max(size.x, size.y);
            rect->SetSizeWithCurrentAnchors(0, side);
            rect->SetSizeWithCurrentAnchors(1, side);
        }
    }
}

void GuideWindow::ShowHand(bool shown) {
    // Place calls this every frame; without this test the pop and the fade would start over each
    // time.
    if (shown == handWanted_) return;
    handWanted_ = shown;
    PopInOut::Set(hand, shown);
    FadeDim(shown);
}

void GuideWindow::FadeDim(bool shown) {
    if (!dimGroup) return;
    engine::ui::CanvasGroup* group = dimGroup;
    // Two fades must not write the same alpha. The new one starts from the present alpha, so a
    // fade turned round halfway does not jump.
    dimFade_.Kill();
    dimFade_ = engine::Tweens::To<float>([group] { return group->GetAlpha(); },
                                         [group](const float& a) { group->SetAlpha(a); },
                                         shown ? 1.0f : 0.0f, kDimSeconds)
                   .SetEase(engine::Ease::OutQuad)
                   .SetTarget(group)
                   .BindTo(GetNode())
                   .SetUnscaled();
}
