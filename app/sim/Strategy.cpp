/*
 * Plays one round of a simulated player's decisions against the live managers. Purchases lists the
 * offers as a cost and an action; Choose carries them out, cheapest first or by recorded place,
 * and NextCost only reads the costs. An offer has no identity except its place in the list, so a
 * recording replays faithfully only with the same StrategyKind and the same build order. Each
 * purchase can change prices and add or remove offers, so Choose builds a new list before every
 * one.
 */
#include "sim/Strategy.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "economy/ADBoosts.h"
#include "economy/CurrencyMgr.h"
#include "economy/UpgradeLineMgr.h"
#include "economy/WorldMgr.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"

namespace sim {

namespace {

// The cost is a snapshot from when the list was built, while `buy` acts on the live model.
struct Purchase {
    double cost;
    std::function<void()> buy;
    // The first worker: what an idle deck needs besides its free lines.
    bool firstHire = false;
};

// The action holds a reference to the line, so an offer must not outlive the world's lists.
void AddLineUnlock(std::vector<Purchase>& out, LineInfo& line) {
    out.push_back({line.GetUnlockCost(), [&line] { line.Unlock(false); }});
}

// Every purchase the strategy considers, affordable or not.
std::vector<Purchase> Purchases(StrategyKind kind) {
    std::vector<Purchase> out;
    out.reserve(32);
    WorldMgr& worlds = WorldMgr::Instance();
    WorldInfo* world = worlds.GetCurInfo();
    if (!world) return out;
    // Idle counts as `all` too: its offers are narrowed later, in Choose. The order of the blocks
    // below fixes the places that a replay refers to.
    bool all = kind != StrategyKind::StripsOnly;
    for (const auto& strip : world->landInfo.InfoList()) {
        LandStripInfo& line = *strip;
        if (line.State() == UnlockState::WaitUnlock) AddLineUnlock(out, line);
        if (line.IsUnlocked() && line.Level() < LineInfo::MAX_LEVEL)
            out.push_back({line.GetUpgradeCost(), [&line] { line.Upgrade(); }});
    }
    for (const auto& flyway : world->runwayInfo.InfoList())
        if (flyway->State() == UnlockState::WaitUnlock && (all || flyway->curIndex == 0))
            AddLineUnlock(out, *flyway);
    if (all)
        for (const auto& ship : world->frigateInfo.InfoList())
            if (ship->State() == UnlockState::WaitUnlock) AddLineUnlock(out, *ship);
    for (UsingType type : {UsingType::Runway, UsingType::Worker})
        for (UpgradeLineInfo* line : UpgradeLineMgr::Instance().GetListByUsingType(type)) {
            if (!line->CheckUnlock() || line->CheckLevelMax()) continue;
            bool firstHire =
                line->refUpgrade.UpgradeLineType == UpgradeLineType::Hire && line->GetValue() < 1;
            // Without upgrade lines a deck still needs its first worker.
            if (all || firstHire)
                out.push_back({line->GetCost(), [line] { line->Upgrade(); }, firstHire});
        }
    // Only the world right after the highest unlocked one is offered: with 3 unlocked, world 4 and
    // never 5.
    WorldInfo* next = worlds.GetWorldInfoFromID(worlds.GetUnlockMaxWorld() + 1);
    if (next && !next->IsUnlocked())
        out.push_back({next->GetUnlockCost(), [next] { next->Unlock(); }});
    return out;
}

}  // namespace

// The match is exact, and an unknown name leaves `kind` as it was.
bool ParseStrategy(const std::string& name, StrategyKind& kind) {
    if (name == "greedy")
        kind = StrategyKind::Greedy;
    else if (name == "strips")
        kind = StrategyKind::StripsOnly;
    else if (name == "idle")
        kind = StrategyKind::Idle;
    else
        return false;
    return true;
}

const char* StrategyName(StrategyKind kind) {
    switch (kind) {
        case StrategyKind::Greedy:
            return "greedy";
        case StrategyKind::StripsOnly:
            return "strips";
        case StrategyKind::Idle:
            break;
    }
    return "idle";
}

double NextCost(StrategyKind kind) {
    // Infinity survives only when there are no offers, and is then turned into 0.
    double best = std::numeric_limits<double>::infinity();
    for (const Purchase& purchase : Purchases(kind))
        best = std::min(best, purchase.cost);
    return std::isfinite(best) ? best : 0;
}

Choices Choose(StrategyKind kind, bool ads, const std::vector<int>* replay, std::vector<int>* taken,
               double knownCheapest) {
    Choices done;
    CurrencyMgr& currency = CurrencyMgr::Instance();
    WorldMgr& worlds = WorldMgr::Instance();
    WorldInfo* world = worlds.GetCurInfo();
    if (!world) return done;

    for (const auto& ship : world->frigateInfo.InfoList())
        if (ship->IsUnlocked() && ship->offsetGain > 0) {
            // The gain is summed before Collect, so the figure does not depend on what Collect
            // leaves in offsetGain.
            done.collected += ship->offsetGain;
            ship->Collect();
        }
    int highest = worlds.GetUnlockMaxWorld();
    // Moving on ends the round before anything is bought, since `world` still points at the world
    // being left. nextCost stays -1.
    if (highest > worlds.CurWorldID()) {
        Send::SendMsg(SendType::EnableDark, Args::Of(DarkType::ChangeWorld, true, highest));
        done.worldChange = true;
        return done;
    }
    if (ads) {
        // Each strip at the top level gets at most one prestige step per round.
        for (const auto& strip : world->landInfo.InfoList())
            if (strip->IsUnlocked() && strip->Level() >= LineInfo::MAX_LEVEL &&
                !strip->CheckPrestigeMax()) {
                strip->PrestigeUpgrade();
                ++done.prestigeSteps;
            }
        if (!ADBoosts::Get().doubleGainInUse()) Send::SendMsg(SendType::OpenDoubleGain);
        if (!ADBoosts::Get().speedInUse()) Send::SendMsg(SendType::OpenBoost);
    }
    // Success is judged by the purse, not by the model: with 500 gold and a cost of 120, a purse
    // of 380 afterwards counts as 120 spent, while one still at 500 returns false. A free purchase
    // always counts.
    auto buy = [&](Purchase& purchase, int place) {
        double gold = currency.Gold();
        purchase.buy();
        if (currency.Gold() >= gold && purchase.cost > 0) return false;  // nothing was bought
        done.spent += gold - currency.Gold();
        ++done.purchases;
        if (taken) taken->push_back(place);
        return true;
    };
    if (replay) {
        for (int place : *replay) {
            std::vector<Purchase> offers = Purchases(kind);
            if (place < 0 || place >= static_cast<int>(offers.size())) break;
            Purchase& purchase = offers[static_cast<size_t>(place)];
            // The purse is raised to exactly the cost: with 30 gold and a cost of 100, 70 is lent
            // and the purchase starts from 100.
            if (purchase.cost > currency.Gold()) {
                done.lent += purchase.cost - currency.Gold();
                currency.SetGold(purchase.cost);
            }
            int before = worlds.GetUnlockMaxWorld();
            if (!buy(purchase, place)) break;
            // Unlike the loop below, a replay goes on after unlocking a world, so the last one
            // unlocked is reported.
            if (worlds.GetUnlockMaxWorld() > before)
                done.worldUnlocked = worlds.GetUnlockMaxWorld();
        }
        return done;
    }
    // The default of 0 never exceeds a purse that is not negative, so the offers are then looked
    // at.
    if (knownCheapest > currency.Gold()) {
        done.nextCost = knownCheapest;
        return done;
    }
    // The cheapest first, again and again: every purchase changes the prices.
    for (int guard = 0; guard < 10000; ++guard) {
        std::vector<Purchase> offers = Purchases(kind);
        auto cheapest =
            std::min_element(offers.begin(), offers.end(),
                             [](const Purchase& a, const Purchase& b) { return a.cost < b.cost; });
        // If the cheapest is out of reach, so is every other offer. With no offers at all,
        // nextCost is 0.
        if (cheapest == offers.end() || cheapest->cost > currency.Gold()) {
            done.nextCost = cheapest == offers.end() ? 0 : cheapest->cost;
            break;
        }
        if (kind == StrategyKind::Idle) {
            // Takes the first match in list order, not the cheapest. The purse is checked again
            // because the test above covered another offer: with 50 gold, a 40 upgrade passes
            // there, but a first worker at 60 is refused here.
            cheapest = std::find_if(offers.begin(), offers.end(), [&](const Purchase& p) {
                return (p.cost == 0 || p.firstHire) && p.cost <= currency.Gold();
            });
            if (cheapest == offers.end()) break;
        }
        int before = worlds.GetUnlockMaxWorld();
        // Stopping on a failed purchase keeps the loop from trying the same offer again until the
        // guard runs out.
        if (!buy(*cheapest, static_cast<int>(cheapest - offers.begin()))) break;
        // A new world ends the round, so that the next call can switch to it before more gold is
        // spent here.
        if (worlds.GetUnlockMaxWorld() > before) {
            done.worldUnlocked = worlds.GetUnlockMaxWorld();
            break;
        }
    }
    return done;
}

}  // namespace sim
