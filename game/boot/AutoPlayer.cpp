#include "boot/AutoPlayer.h"

#include <set>
#include <string_view>
#include <vector>

#include "battle/BattleMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "rewards/GuideMgr.h"
#include "scene/PlayerMgr.h"
#include "ui/BaseWindow.h"
#include "ui/WindowMgr.h"

namespace {

// A player looks for the next thing to buy this often (seconds of game time).
constexpr double kThinkSeconds = 0.25;
// An offer whose button could not be reached is left alone this long.
constexpr double kRestSeconds = 60;

AutoPlayer* current = nullptr;

double Now() {
    return engine::Time::TimeSinceStart();
}

// Tries at a window's close button (a tap that left it open, or a button not yet reachable while
// the window comes in) before the window is closed as its manager would.
constexpr int kCloseTries = 4;
// The names the windows give their close buttons, the first found shown one taken; a question's
// "no" declines it (the rating prompt).
constexpr std::string_view kCloseButtons[] = {"btnClose", "closeBtn", "btnNo", "btnOK"};

// The latest modal window open over the deck; nullptr when none is.
// The active close button of the window of that name while it is open; nullptr otherwise.
engine::Node* CloseButtonOf(const std::string& name) {
    WindowMgr& windows = WindowMgr::Instance();
    BaseWindow* window = windows.IsOpen(name) ? windows.GetWindow(name) : nullptr;
    // The offer to start over is declined as a tap beside it declines it: its one button resets
    // the whole game.
    if (!window || name == "ResetGameWindow") return nullptr;
    auto buttons = window->GetNode().GetComponentsInChildren<engine::ui::Button>();
    for (std::string_view close : kCloseButtons)
        for (engine::ui::Button* button : buttons)
            if (button->GetNode().Name() == close && button->GetNode().ActiveInHierarchy())
                return &button->GetNode();
    return nullptr;
}

}  // namespace

AutoPlayer& AutoPlayer::StartPlaying() {
    engine::Node* node = engine::Scene::Current().CreateNode("AutoPlayer");
    return *node->AddComponent<AutoPlayer>();
}

AutoPlayer* AutoPlayer::Current() {
    return current;
}

void AutoPlayer::OnCreate() {
    current = this;
    // The guide holds the deck to the hand's one target; the scripted player makes its own way.
    if (GuideMgr::Instance().IsGuide()) {
        engine::Log::Info("AutoPlayer: the guide is ended, the scripted player plays on its own");
        GuideMgr::Instance().Finish();
    }
}

void AutoPlayer::OnDisable() {
    campaign_.Cancel();
    hand_.Cancel();
    offer_.reset();
    closing_.clear();
}

void AutoPlayer::OnDestroy() {
    if (current == this) current = nullptr;
}

void AutoPlayer::Update() {
    if (campaign_.HasHand()) {
        campaign_.Update(Now());
        return;
    }
    if (!PlayerMgr::Instance().canCtrl || BattleMgr::Instance().state != BattleState::Game) return;
    if (!hand_.Idle()) {
        switch (hand_.Step()) {
            case PlayerHand::Result::Busy:
                return;
            case PlayerHand::Result::Tapped:
                if (closing_.empty())
                    Finish();
                else
                    FinishClosing();
                return;
            case PlayerHand::Result::Unreachable:
                if (closing_.empty())
                    Miss("its button cannot be reached");
                else
                    FinishClosing();
                return;
        }
    }
    if (Now() < nextThink_) return;
    nextThink_ = Now() + kThinkSeconds;
    Choose();
}

bool AutoPlayer::CloseCoveringWindow() {
    BaseWindow* window = WindowMgr::Instance().TopModalWindow();
    if (!window) {
        closingTries_ = 0;
        return false;
    }
    closing_ = window->WindowName();
    if (closingTries_ >= kCloseTries || !CloseButtonOf(closing_)) {
        if (warned_.insert("window " + closing_).second)
            engine::Log::Warning("AutoPlayer: " + closing_ + " was closed without its button");
        WindowMgr::Instance().CloseWindow(closing_);
        FinishClosing();
        return true;
    }
    hand_.Reach([name = closing_] { return CloseButtonOf(name); });
    if (hand_.Step() == PlayerHand::Result::Unreachable) FinishClosing();
    return true;
}

void AutoPlayer::FinishClosing() {
    ++closingTries_;
    if (!WindowMgr::Instance().IsOpen(closing_)) {
        closingTries_ = 0;
        ++closedWindows_;
    }
    closing_.clear();
}

void AutoPlayer::Choose() {
    if (CloseCoveringWindow()) return;
    double now = Now();
    if (campaign_.WantsTrip(now)) {
        campaign_.StartTrip(now);
        return;
    }
    std::erase_if(restingUntil_, [now](const auto& entry) { return entry.second <= now; });
    for (Offer& offer : AffordableOffers()) {
        if (restingUntil_.contains(offer.what)) continue;
        cost_ = offer.cost;
        offer_ = std::move(offer);
        if (!offer_->button) {
            Finish();
            return;
        }
        hand_.Reach(offer_->button);
        if (hand_.Step() == PlayerHand::Result::Unreachable) Miss("its button cannot be seen");
        return;
    }
}

void AutoPlayer::Finish() {
    if (!offer_) return;
    if (!offer_->done() && offer_->byModel) offer_->byModel();
    if (!offer_->done()) {
        Miss("it changed nothing");
        return;
    }
    purchases_.push_back({Now(), offer_->kind, offer_->what, cost_});
    offer_.reset();
}

void AutoPlayer::Miss(const std::string& why) {
    if (!offer_) return;
    ++missed_;
    if (warned_.insert(offer_->kind + ": " + why).second)
        engine::Log::Warning("AutoPlayer: " + offer_->what + " was left: " + why);
    restingUntil_[offer_->what] = Now() + kRestSeconds;
    offer_.reset();
}
