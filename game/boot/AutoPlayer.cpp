#include "boot/AutoPlayer.h"

#include <set>

#include "battle/BattleMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "scene/PlayerMgr.h"

namespace {

// A player looks for the next thing to buy this often (seconds of game time).
constexpr double kThinkSeconds = 0.25;
// An offer whose button could not be reached is left alone this long.
constexpr double kRestSeconds = 60;

AutoPlayer* current = nullptr;

double Now() {
    return engine::Time::TimeSinceStart();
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
}

void AutoPlayer::OnDisable() {
    hand_.Cancel();
    offer_.reset();
}

void AutoPlayer::OnDestroy() {
    if (current == this) current = nullptr;
}

void AutoPlayer::Update() {
    if (!PlayerMgr::Instance().canCtrl || BattleMgr::Instance().state != BattleState::Game) return;
    if (!hand_.Idle()) {
        switch (hand_.Step()) {
            case PlayerHand::Result::Busy:
                return;
            case PlayerHand::Result::Tapped:
                Finish();
                return;
            case PlayerHand::Result::Unreachable:
                Miss("its button cannot be reached");
                return;
        }
    }
    if (Now() < nextThink_) return;
    nextThink_ = Now() + kThinkSeconds;
    Choose();
}

void AutoPlayer::Choose() {
    double now = Now();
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
