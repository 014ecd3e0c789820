#pragma once
#include <map>

#include "engine/core/EnumNames.h"

// Where diamonds change hands. Campaign: the chart's pots and the battles' price; MapPickup: the
// diamond that floats ahead of the carrier on the chart.
enum class DiamondSource { Mission, Spin, Campaign, MapPickup, Shop, CEO, Research, Offline };

ENUM_NAMES(DiamondSource, {DiamondSource::Mission, "Mission"}, {DiamondSource::Spin, "Spin"},
           {DiamondSource::Campaign, "Campaign"}, {DiamondSource::MapPickup, "MapPickup"},
           {DiamondSource::Shop, "Shop"}, {DiamondSource::CEO, "CEO"},
           {DiamondSource::Research, "Research"}, {DiamondSource::Offline, "Offline"});

// The diamonds earned and spent since the start of the run, by source. Kept in memory only: it
// describes a run, for its report and the balance runs.
class DiamondLedger {
  public:
    void Earn(DiamondSource source, double amount) { earned_[source] += amount; }
    void Spend(DiamondSource source, double amount) { spent_[source] += amount; }

    // Only the sources that moved diamonds are present.
    const std::map<DiamondSource, double>& Earned() const { return earned_; }
    const std::map<DiamondSource, double>& Spent() const { return spent_; }
    double TotalEarned() const { return Sum(earned_); }
    double TotalSpent() const { return Sum(spent_); }

  private:
    static double Sum(const std::map<DiamondSource, double>& bySource) {
        double total = 0;
        for (const auto& [source, amount] : bySource)
            total += amount;
        return total;
    }

    std::map<DiamondSource, double> earned_, spent_;
};
