#pragma once
#include <functional>
#include <set>
#include <string>

#include "battle/CampaignChoice.h"

class PlayerHand;
namespace engine {
class Node;
}

// The scripted player's trips to the campaign, through the same taps as a player: the deck's
// fight button, the map's pot collection, the next level's marker and battle button, the result's
// button once the battle has played out, and the map's way back to the deck. A trip is made when
// the next level can be won (the fight's own test: the carrier's attack against the level's
// strength) and paid for, or when the map's pots have been left long enough. What the player
// does next is read from the game's state each time, so a trip goes on from wherever it stands.
class CampaignPlayer {
  public:
    struct Record {
        int won = 0;
        int lost = 0;
        double money = 0;     // collected from the money pot
        double diamonds = 0;  // collected from the diamond pot
    };

    // Seconds of game time after which the pots are worth a trip of their own.
    static constexpr double kPotVisitSeconds = 300;
    // A tap that has not done its work within this many seconds (the darkening included) failed.
    static constexpr double kWaitSeconds = 20;
    // After a failure the campaign is left alone this long.
    static constexpr double kRestSeconds = 120;
    // A window that has just opened or changed is left to come in before its next tap.
    static constexpr double kSettleSeconds = 0.5;

    explicit CampaignPlayer(PlayerHand& hand) : hand_(hand) {}

    // The next level is worth fighting now (CampaignChoice).
    bool WorthAttacking() const { return choice_.WorthAttacking(); }
    // On the deck, with the hand free: a trip is worth making now (the fight button shows).
    bool WantsTrip(double now) const;
    void StartTrip(double now);
    // Away from the deck, or on a trip: the campaign has the hand.
    bool HasHand() const;
    // One frame of the trip (the hand's step, or the next tap).
    void Update(double now);
    // Lets go of the trip (the player was disabled).
    void Cancel();

    const Record& record() const { return record_; }

  private:
    using Button = std::function<engine::Node*()>;
    using Done = std::function<bool()>;

    // The next tap, chosen from where the game stands.
    void Next(double now);
    void OnTheMap(double now);
    void AfterTheBattle(double now);
    void Tap(const char* what, Button button, Done done, std::function<void()> then, double now);
    void Fail(const std::string& why, double now);

    PlayerHand& hand_;
    bool onTrip_ = false;
    // The trip has reached the map.
    bool visited_ = false;
    // The trip leaves the campaign: only the way back is taken.
    bool leaving_ = false;
    // The tap under way and what must follow it.
    std::string tapping_;
    Done done_;
    std::function<void()> then_;
    bool waiting_ = false;
    double waitSince_ = 0;
    double restUntil_ = -1;
    double settleUntil_ = -1;
    // When the battle's result was first seen; negative while none shows.
    double resultSince_ = -1;
    double lastVisit_ = 0;
    CampaignChoice choice_;
    Record record_;
    std::set<std::string> warned_;
};
