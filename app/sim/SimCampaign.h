#pragma once
#include "battle/CampaignChoice.h"
#include "boot/CampaignPlayer.h"

namespace sim {

// The simulated player's campaign, as the scripted player plays it: the map's pots collected on
// a fixed interval of play, and the next level fought whenever CampaignChoice finds it worth it.
// A battle is started on the battle's model and its fight model steps to the result with no
// scene; it takes no time of play.
class SimCampaign {
  public:
    static constexpr double kVisitSeconds = CampaignPlayer::kPotVisitSeconds;

    // At a decision tick `now`: the pots when a visit is due (or a level is fought), then every
    // level worth fighting.
    void Play(double now);
    // Whether the round at `now` visits the pots or fights.
    bool WantsToPlay(double now) const;
    // The next moment the pots are visited.
    double NextVisit() const { return nextVisit_; }

  private:
    bool VisitDue(double now) const;
    // Pays the next level's diamonds and fights it; true when it was won.
    bool Fight();

    CampaignChoice choice_;
    double nextVisit_ = kVisitSeconds;
};

}  // namespace sim
