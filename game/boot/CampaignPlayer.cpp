/*
 * Plays campaign trips one tap at a time. Next picks a tap from the battle state and the open
 * windows; Tap gives the button to the hand and keeps the done test and follow-up. Update steps
 * the hand, polls the done test, runs the follow-up and, after a short settle, lets Next pick
 * again. The flags only remember whether the map was reached and whether just the way back is
 * left. The hand is shared, so the owner must leave it alone and call Update each frame while
 * HasHand is true.
 */
#include "boot/CampaignPlayer.h"

#include <vector>

#include "battle/BattleMgr.h"
#include "battle/MapMgr.h"
#include "battle/MapViewMgr.h"
#include "battle/PointInfo.h"
#include "boot/PlayerHand.h"
#include "economy/WorldMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "ui/BattleWindow.h"
#include "ui/LevelInfoWindow.h"
#include "ui/MapWindow.h"
#include "ui/PopInOut.h"
#include "ui/TopDataWindow.h"

namespace {

BattleState State() {
    return BattleMgr::Instance().state;
}

bool Darking() {
    return TopDataWindow::Instance().isDarking();
}

// The shown button at `path` of the open window; nullptr otherwise.
template <typename Window>
engine::Node* ButtonOf(const char* path) {
    Window& window = Window::Instance();
    if (window.IsEmpty() || !WindowMgr::Instance().IsOpen(Window::Name())) return nullptr;
    engine::Node* button = window.GetNode().Find(path);
    return button && button->ActiveInHierarchy() ? button : nullptr;
}

engine::Node* FightButton() {
    engine::Node* button = ButtonOf<BattleWindow>("btnBattle");
    return button && PopInOut::IsShown(button) ? button : nullptr;
}

// The attack button on the next level's marker of the chart.
engine::Node* MarkerButton() {
    PointInfo* next = MapMgr::Instance().GetNextBattleInfo();
    if (!next) return nullptr;
    for (const auto& marker : MapViewMgr::Instance().levelView.viewList)
        if (marker->info == next && marker->btn && marker->btn->GetNode().ActiveInHierarchy())
            return &marker->btn->GetNode();
    return nullptr;
}

// Diamonds count from one whole: with no money and 0.6 diamonds the pots are empty, so a collect
// tap is done even if that fraction stays.
bool PotsHold() {
    const MapMgr& map = MapMgr::Instance();
    return map.GetTotalMoney() > 0 || map.GetTotalDiamond() >= 1;
}

bool LevelWindowOpen() {
    return WindowMgr::Instance().IsOpen(LevelInfoWindow::Name());
}

// The state alone is not enough: a tap that leads here is done only when the darkening has ended
// and the window is open.
bool OnMap() {
    return State() == BattleState::Map && !Darking() &&
           WindowMgr::Instance().IsOpen(MapWindow::Name());
}

}  // namespace

bool CampaignPlayer::WantsTrip(double now) const {
    if (now < restUntil_ || State() != BattleState::Game || !FightButton()) return false;
    // StartTrip sets lastVisit_ for a fighting trip too, so after a trip begun at 400 the pots
    // alone call for another from 700.
    return WorthAttacking() || (now >= lastVisit_ + kPotVisitSeconds && PotsHold());
}

void CampaignPlayer::StartTrip(double now) {
    onTrip_ = true;
    // Both flags must be cleared before Next, which would otherwise end the trip while still on
    // the deck.
    leaving_ = visited_ = false;
    lastVisit_ = now;
    Next(now);
}

bool CampaignPlayer::HasHand() const {
    // The map and the battle count even without a trip, so after one is given up there the rest is
    // waited out in Update.
    return onTrip_ || State() == BattleState::Map || State() == BattleState::Battle;
}

// The dropped tap's follow-up is not run, so no win or pot is recorded for it.
void CampaignPlayer::Cancel() {
    hand_.Cancel();
    tapping_.clear();
    waiting_ = false;
    onTrip_ = false;
}

void CampaignPlayer::Update(double now) {
    if (!hand_.Idle()) {
        switch (hand_.Step()) {
            case PlayerHand::Result::Busy:
                return;
            case PlayerHand::Result::Tapped:
                waiting_ = true;
                waitSince_ = now;
                break;
            case PlayerHand::Result::Unreachable:
                Fail(tapping_ + " cannot be reached", now);
                return;
        }
    }
    if (waiting_) {
        // A tap that has just landed falls through to here, so a done test that already holds is
        // accepted in the same frame.
        if (!done_()) {
            if (now - waitSince_ > kWaitSeconds) Fail(tapping_ + " did nothing", now);
            return;
        }
        waiting_ = false;
        tapping_.clear();
        settleUntil_ = now + kSettleSeconds;
        if (then_) then_();
    }
    // The rest holds only without a trip; during one, the way back is tried without waiting it
    // out.
    if (now < settleUntil_ || (now < restUntil_ && !onTrip_)) return;
    Next(now);
}

void CampaignPlayer::Next(double now) {
    if (Darking()) return;
    if (State() == BattleState::Game) {
        // Back on the deck after the visit, or the way there failed: the trip is over.
        if (onTrip_ && (visited_ || leaving_)) onTrip_ = false;
        if (onTrip_)
            Tap(
                "the fight button", FightButton, OnMap, [this] { visited_ = true; }, now);
        return;
    }
    if (State() == BattleState::Map) {
        // A map found without a trip under way, as after a rest, becomes a trip here, and visited_
        // lets the return to the deck end it.
        onTrip_ = visited_ = true;
        OnTheMap(now);
    } else if (State() == BattleState::Battle) {
        onTrip_ = visited_ = true;
        AfterTheBattle(now);
    }
}

// The order matters: an open level window is dealt with first, then the pots, then the next fight,
// and going back is what remains.
void CampaignPlayer::OnTheMap(double now) {
    if (!OnMap()) return;
    MapMgr& map = MapMgr::Instance();
    if (LevelWindowOpen()) {
        if (leaving_ || !WorthAttacking() || !map.GetNextBattleInfo()->CheckUnlock())
            Tap(
                "the level window's close button",
                [] { return ButtonOf<LevelInfoWindow>("Detail/btnCloseAll"); },
                [] { return !LevelWindowOpen(); }, {}, now);
        else
            Tap(
                "the battle button", [] { return ButtonOf<LevelInfoWindow>("Detail/btnBattle"); },
                [] { return State() == BattleState::Battle; }, {}, now);
        return;
    }
    if (!leaving_ && PotsHold() && ButtonOf<MapWindow>("Bottom/btnCollect")) {
        // Read before the tap, because the follow-up runs only once PotsHold is false.
        const double money = map.GetTotalMoney(), diamonds = map.GetTotalDiamond();
        Tap(
            "the collect button", [] { return ButtonOf<MapWindow>("Bottom/btnCollect"); },
            [] { return !PotsHold(); },
            [this, money, diamonds] {
                record_.money += money;
                record_.diamonds += diamonds;
            },
            now);
        return;
    }
    if (!leaving_ && WorthAttacking() && map.GetNextBattleInfo()->CheckUnlock()) {
        Tap("the next level's marker", MarkerButton, LevelWindowOpen, {}, now);
        return;
    }
    // Set before the tap, so pots that fill meanwhile do not hold the trip on the map, and a
    // failure of this tap gives the trip up.
    leaving_ = true;
    Tap(
        "the map's back button", [] { return ButtonOf<MapWindow>("Bottom/btnBack"); },
        [] { return State() == BattleState::Game && !Darking(); }, {}, now);
}

void CampaignPlayer::AfterTheBattle(double now) {
    LevelInfoWindow& window = LevelInfoWindow::Instance();
    if (!LevelWindowOpen() || !window.isFinish) {
        // The tap below leaves the old time in place, so this reset is what gives the next battle
        // its own wait: a result first seen at 50 is tapped from 50.5.
        resultSince_ = -1;
        return;
    }
    // The result's buttons come in with the banner.
    if (resultSince_ < 0) resultSince_ = now;
    if (now < resultSince_ + kSettleSeconds) return;
    // Taken now, since the follow-up runs only once the map is open again.
    const bool won = window.isWin;
    const int level = window.info ? window.info->level : 0;
    const double attack = WorldMgr::Instance().GetPlayerDamage();
    const char* path = won ? "Detail/btnClaim" : "Detail/btnClose";
    Tap(
        won ? "the claim button" : "the close button",
        [path] { return ButtonOf<LevelInfoWindow>(path); }, OnMap,
        [this, won, level, attack] {
            if (won) {
                ++record_.won;
                return;
            }
            ++record_.lost;
            choice_.Lost(level, attack);
        },
        now);
}

// Only one tap can be under way, as its done test and follow-up replace the last ones; Update
// calls Next only with the hand idle and nothing waited for.
void CampaignPlayer::Tap(const char* what, Button button, Done done, std::function<void()> then,
                         double now) {
    tapping_ = what;
    done_ = std::move(done);
    then_ = std::move(then);
    hand_.Reach(std::move(button));
    if (hand_.Step() == PlayerHand::Result::Unreachable) Fail(tapping_ + " cannot be reached", now);
}

void CampaignPlayer::Fail(const std::string& why, double now) {
    if (warned_.insert(why).second) engine::Log::Warning("AutoPlayer: campaign: " + why);
    tapping_.clear();
    waiting_ = false;
    // If the way back fails at 100, Update picks nothing before 220; leaving_ is still set then,
    // so on the map only leaving is tried again.
    restUntil_ = now + kRestSeconds;
    // The way back is tried next; a trip that cannot even go back is given up until the rest
    // is over.
    if (leaving_) onTrip_ = false;
    leaving_ = true;
}
