#pragma once

class PointInfo;

// Which campaign level a player fights next: the next level, when the fight's own test (the
// carrier's attack against the level's strength) says it can be won, its diamonds can be paid
// (those waiting in the map's pot counted), and it is not the level last lost with a carrier
// that has hardly grown since.
class CampaignChoice {
  public:
    // A level that was lost is fought again once the carrier's attack has grown this much.
    static constexpr double kRetryGrowth = 1.25;

    bool WorthAttacking() const;
    bool Attackable(const PointInfo& point) const;
    // The battle on `level` was lost with the carrier's attack at `attack`.
    void Lost(int level, double attack);

  private:
    int lostLevel_ = 0;
    double lostAttack_ = 0;
};
