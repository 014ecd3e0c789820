/*
 * Offers a floating reward button that flies in, wanders about and leaves when tapped or when its
 * time is up. A ShowFlyReward message, or Step's poll of BoostMgr, leads to Show, which picks the
 * reward and starts the entry flight; after that RepeMove and a pause take turns. Flights and
 * pauses share the counter run_: StopAnim raises it, and a callback that carries an older number
 * does nothing. A tap and the time limit both end in Hide, while OnClose tidies up when the host
 * closes.
 */
#include "scene/FlyRewardProxy.h"

#include "economy/EconomyRandom.h"
#include "economy/ToolMgr.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "rewards/ADMgr.h"
#include "rewards/BoostMgr.h"
#include "shell/CoDelegator.h"
#include "shell/Send.h"
#include "ui/FlyRewardWindow.h"
#include "ui/Util.h"

namespace {

constexpr int kPathPoints = 5;
constexpr int kPathResolution = 10;
constexpr double kCashSeconds = 100;

// The visual of each kind below "Button/fly", by FlyRewardType.
constexpr const char* kModels[] = {"Bonus_3", "Bonus_1", "Bonus_2"};

}  // namespace

void FlyRewardProxy::OnCreate() {
    ItemGO = &GetNode();
    Trans = GetNode().GetComponent<engine::ui::RectTransform>();
    if (engine::Node* button = GetNode().Find("Button"))
        btnReward = button->GetComponent<engine::ui::Button>();
    rewardModelList.clear();
    // A model that is not found stays in the list as nullptr, so that the index still matches
    // FlyRewardType.
    for (const char* name : kModels)
        rewardModelList.push_back(GetNode().Find(std::string("Button/fly/") + name));
}

bool FlyRewardProxy::IsShown() const {
    return ItemGO && ItemGO->ActiveSelf();
}

bool FlyRewardProxy::IsWandering() const {
    return repeTW.IsActive() || moveTW.IsActive() ||
           (coDelay.Valid() && CoDelegator::Exists() && CoDelegator::Instance().IsRunning(coDelay));
}

engine::Vec3 FlyRewardProxy::Position() const {
    return position_;
}

void FlyRewardProxy::OnOpen() {
    // The guard keeps a repeated open from registering the button listener and the message handler
    // twice.
    if (open_) return;
    open_ = true;
    if (ItemGO) ItemGO->SetActive(false);
    if (btnReward) btnReward->onClick.AddListener(this, &FlyRewardProxy::OnRewardClick);
    Send::RegisterMsg(SendType::ShowFlyReward, this, &FlyRewardProxy::OnShowFlyReward);
}

// The host closes: the reward goes at once, and the next one comes a minute later.
void FlyRewardProxy::OnClose() {
    if (!open_) return;
    open_ = false;
    if (btnReward) btnReward->onClick.RemoveListener(this, &FlyRewardProxy::OnRewardClick);
    if (Send::Exists())
        Send::UnregisterMsg(SendType::ShowFlyReward, this, &FlyRewardProxy::OnShowFlyReward);
    // Read before the node is hidden below, because IsShown would then give false.
    bool wasOffered = IsShown() || BoostMgr::Instance().IsShowFly();
    StopAnim();
    if (ItemGO) ItemGO->SetActive(false);
    if (wasOffered) Send::SendMsg(SendType::HideFlyReward);
}

void FlyRewardProxy::OnShowFlyReward(const Args&) {
    isRecycle = false;
    Show();
}

void FlyRewardProxy::Show() {
    // Without income the cash reward would be 0, so nothing is shown; Step tries again on its next
    // call while BoostMgr still asks for a reward.
    if (!(WorldMgr::Instance().SecondIncome() > 0)) return;
    Reset();
    ChooseReward();
    for (size_t i = 0; i < rewardModelList.size(); ++i)
        if (rewardModelList[i])
            rewardModelList[i]->SetActive(static_cast<int>(i) == static_cast<int>(curRewardType));
    if (ItemGO) ItemGO->SetActive(true);
}

void FlyRewardProxy::ChooseReward() {
    // While the speed-up is in use the reward is Coin for certain; otherwise Coin and Boost have
    // even odds.
    bool speedRunning = ADMgr::Instance().speedInUse();
    curRewardType = speedRunning || EconomyRandom::Range(0, 2) == 0 ? FlyRewardType::Coin
                                                                    : FlyRewardType::Boost;
    // A hundred seconds of income plus the FreeCash bonus: at 50 a second and a bonus of 0.2 this
    // is 50 * 100 * 1.2 = 6000. It is worked out for both kinds.
    reward = WorldMgr::Instance().SecondIncome() * kCashSeconds *
             (1 + UpgradeMgr::Instance().GetProfit(ProfitType::FreeCash));
}

void FlyRewardProxy::Reset() {
    // Must come before Fly: StopAnim raises run_, and a flight started earlier would count as
    // outdated.
    StopAnim();
    RandomPos();
    isRecycle = false;
    Place(spawnPos);
    startTime = engine::Time::TimeSinceStart();
    dir = 1;
    moveTW = Fly({spawnPos, repePos}, ENTER_TIME, [this] { RepeMove(); });
}

void FlyRewardProxy::RandomPos() {
    // The loop below draws until the position differs from the last one, so posList needs at least
    // two different entries; with fewer than two the old position stays.
    if (posList.size() < 2) return;
    engine::Vec3 next = repePos;
    while (next == repePos)
        next = posList[EconomyRandom::Range(0, static_cast<int>(posList.size()))];
    repePos = next;
}

void FlyRewardProxy::RepeMove() {
    RandomPos();
    // Reset sets dir to 1, so the first wandering flight mirrors x: a drawn x of 0.3 becomes -0.3,
    // and the flight after it keeps its sign. The reward thus switches the sign it applies on
    // every flight.
    dir = -dir;
    engine::Vec3 target(repePos.x * static_cast<float>(dir), repePos.y, repePos.z);
    int run = run_;
    repeTW = Fly(GetMovePath(position_, target, kPathPoints), ANIM_TIME, [this, run] {
        coDelay = ToolMgr::DelayCallBack(
            [this, run] {
                coDelay = {};
                // A reward hidden, leaving or shown anew meanwhile has a run of its own.
                if (run != run_ || !IsShown() || isRecycle) return;
                // The pause can run out while the world is stopped. The flag then leaves the next
                // flight to StopWorld(false).
                if (isStop) {
                    backNextFlag = true;
                    return;
                }
                RepeMove();
            },
            WAIT_TIME);
    });
}

void FlyRewardProxy::RecycleMove() {
    // The exit uses the spawn position, mirrored by the current dir, and hides the reward only on
    // arrival.
    engine::Vec3 target(spawnPos.x * static_cast<float>(dir), spawnPos.y, spawnPos.z);
    repeTW = Fly(GetMovePath(position_, target, kPathPoints), ENTER_TIME, [this] { Hide(); });
}

std::vector<engine::Vec3> FlyRewardProxy::GetMovePath(const engine::Vec3& start,
                                                      const engine::Vec3& end, int count) const {
    std::vector<engine::Vec3> points;
    if (count < 2) return {start, end};
    points.emplace_back(start.x, 1.2f * start.y, start.z);
    // Each inner point moves on by 1/count of the distance. With count 5 and x from 0 to 1 the
    // points lie at 0, 0.2, 0.4, 0.6 and 1, so the last stretch is twice as long.
    for (int i = 1; i <= count - 2; ++i)
        points.emplace_back(points.back().x + (end.x - start.x) / static_cast<float>(count),
                            1.2f * start.y + GetRamdomLength(i), Z_POS);
    points.push_back(end);
    return points;
}

float FlyRewardProxy::GetRamdomLength(int i) {
    // Odd points lie above the base height and even ones below it, which makes the path wave.
    return i % 2 == 1 ? EconomyRandom::Range(0.05f, 0.15f) : EconomyRandom::Range(-0.15f, -0.05f);
}

void FlyRewardProxy::Step() {
    if (!open_) return;
    if (BoostMgr::Instance().IsShowFly() && !IsShown()) {
        isRecycle = false;
        Show();
    }
    if (!IsShown() || isRecycle) return;
    if (engine::Time::TimeSinceStart() - startTime >= REWARD_DISAPPEAR_TIME) {
        // Set before the exit flight so that later steps return early and do not start it again.
        isRecycle = true;
        StopAnim();
        RecycleMove();
    }
}

void FlyRewardProxy::Hide() {
    Send::SendMsg(SendType::HideFlyReward);
    StopAnim();
    if (ItemGO) ItemGO->SetActive(false);
}

void FlyRewardProxy::OnRewardClick() {
    if (!IsShown()) return;
    Util::PlayClick();
    // Both values are copied before Hide, so nothing its message sets off can change what the
    // window is given.
    FlyRewardType type = curRewardType;
    double offered = reward;
    Hide();
    FlyRewardWindow::Instance().OpenWindow(type, offered);
}

void FlyRewardProxy::StopWorld(bool stop) {
    isStop = stop;
    if (stop) {
        // Fly gives its tweens this object as target, which is how one call reaches them all.
        engine::Tweens::PauseAll(this);
        return;
    }
    engine::Tweens::PlayAll(this);
    if (backNextFlag) {
        backNextFlag = false;
        if (IsShown() && !isRecycle) RepeMove();
    }
}

void FlyRewardProxy::StopAnim() {
    // Raised first, so that a callback still to come from the old flight or pause finds its number
    // outdated.
    ++run_;
    moveTW.Kill();
    repeTW.Kill();
    ToolMgr::StopCoroutineEx(coDelay);
    backNextFlag = false;
}

void FlyRewardProxy::Recycle() {
    StopAnim();
}

void FlyRewardProxy::Place(const engine::Vec3& position) {
    // Kept unscaled, since the next path starts from it; only the anchored position is multiplied
    // by UNIT, and z is not passed on.
    position_ = position;
    if (Trans) Trans->SetAnchoredPosition(engine::Vec2(position.x * UNIT, position.y * UNIT));
}

engine::Tween FlyRewardProxy::Fly(std::vector<engine::Vec3> points, float seconds,
                                  std::function<void()> done) {
    engine::CatmullRomPath path(std::move(points), kPathResolution);
    // The number at the start of the flight: done runs only if no StopAnim has come in between.
    int run = run_;
    return engine::Tweens::Value(0.0f, 1.0f, seconds,
                                 [this, path](float t) { Place(path.PointAt(t)); })
        .SetEase(engine::Ease::InOutQuad)
        .SetTarget(this)
        .BindTo(GetNode())
        .OnComplete([this, run, done = std::move(done)] {
            if (run == run_ && done) done();
        });
}
