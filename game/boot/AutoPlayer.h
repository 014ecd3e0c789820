#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "boot/CampaignPlayer.h"
#include "boot/Offers.h"
#include "boot/PlayerHand.h"
#include "engine/scene/Component.h"

// The scripted player: a greedy player that takes the best offer gold covers (Offers.h) as soon
// as its hand is free, through the same drags and taps a player makes (PlayerHand), and writes
// down what it bought. It fights the campaign when the next level can be won (CampaignPlayer). A
// modal window that opens over the deck (the new plane's after a strip unlock, the offline
// earnings', ...) is closed first, through its own close button where it has one. It waits until
// play has begun and leaves the game alone while disabled. The headless runs, the window, the
// browser page and the balance runs use the same player.
class AutoPlayer : public engine::Component {
  public:
    struct Purchase {
        double time;  // seconds of game time
        std::string kind;
        std::string what;
        double cost;
    };

    // Adds the player to the current scene; it starts playing once the game has started.
    static AutoPlayer& StartPlaying();
    // The player of the current scene; nullptr when none was started.
    static AutoPlayer* Current();

    const std::vector<Purchase>& Purchases() const { return purchases_; }
    // Modal windows it closed.
    int ClosedWindows() const { return closedWindows_; }
    // Offers that were left because their button could not be reached or did nothing.
    int MissedOffers() const { return missed_; }
    // Battles fought and pots collected.
    const CampaignPlayer::Record& Campaign() const { return campaign_.record(); }

  protected:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Choose();
    // Starts closing the modal window open over the deck; false when there is none.
    bool CloseCoveringWindow();
    // A try at closing the window is over: its button was tapped or could not be reached.
    void FinishClosing();
    // The tap (if any) has been made: the model step where needed, then the outcome.
    void Finish();
    void Miss(const std::string& why);

    PlayerHand hand_;
    CampaignPlayer campaign_{hand_};
    std::optional<Offer> offer_;
    double cost_ = 0;
    double nextThink_ = 0;
    std::vector<Purchase> purchases_;
    int missed_ = 0;
    // Offers left alone until the game time given, after their button could not be reached.
    std::map<std::string, double> restingUntil_;
    // The modal window being closed, and the tries it has had.
    std::string closing_;
    int closingTries_ = 0;
    int closedWindows_ = 0;
    // Each kind of miss is logged once.
    std::set<std::string> warned_;
};
