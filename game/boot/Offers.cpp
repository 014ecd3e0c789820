/*
 * Looks through the current world's model for what the player can take or buy now and returns it
 * as one sorted list. Each Add function examines one group of lines and appends offers with a
 * rank; AffordableOffers then sorts by rank and cost and drops the rank. An offer carries
 * callbacks that read the live model and look the deck's views up again at each call. Those
 * callbacks refer to the model's lines without owning them, so a list must not be used once the
 * worlds are rebuilt.
 */
#include "boot/Offers.h"

#include <algorithm>

#include "economy/CurrencyMgr.h"
#include "economy/UpgradeLineMgr.h"
#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "scene/FlyView.h"
#include "scene/FrigateView.h"
#include "scene/LandStripView.h"
#include "scene/LandView.h"
#include "scene/RunwayView.h"
#include "scene/ShipView.h"
#include "scene/WorldView.h"
#include "scene/WorldViewMgr.h"
#include "shell/Send.h"
#include "ui/ResetFloorWindow.h"
#include "ui/WindowMgr.h"

using engine::Node;

namespace {

// Offers that come before any purchase, in this order; purchases follow by price.
enum class Rank { Collect, SwitchWorld, Prestige, Purchase };

// The rank serves only the sort, so it stays beside the offer and the caller never sees it.
struct Ranked {
    Rank rank;
    Offer offer;
};

WorldView& Deck() {
    return WorldViewMgr::Instance().View();
}

// A child of a line view's scene object; nullptr while the view has none.
Node* ChildOf(const LineView* view, const char* path) {
    // Either step may come up empty, as a view or its scene object can be absent while the model
    // line exists. The nullptr then passes through to whoever asked for the button.
    Node* item = view ? view->ItemGO() : nullptr;
    return item ? item->Find(path) : nullptr;
}

Node* UnlockButton(const LineView* view) {
    return view ? view->GetBtnPoint() : nullptr;
}

// Named(1, "unlock strip", 2) gives "world 1 unlock strip 2".
std::string Named(int world, const std::string& kind, int index) {
    return "world " + std::to_string(world) + " " + kind + " " + std::to_string(index);
}

// Fills what all offers share. `button` and `byModel` stay empty, and each caller sets the ones
// that apply; an empty function means the offer cannot be taken that way.
Offer Make(std::string kind, std::string what, double cost, std::function<bool()> done) {
    Offer offer;
    offer.kind = std::move(kind);
    offer.what = std::move(what);
    offer.cost = cost;
    offer.done = std::move(done);
    return offer;
}

// `view` is a function rather than a pointer because the line's view may be created or replaced
// between the making of the offer and the tap.
void AddUnlock(std::vector<Ranked>& out, const char* kind, LineInfo& line,
               std::function<LineView*()> view) {
    // Both tests are needed: the state keeps out lines already unlocked or not yet up for sale,
    // and CanUnlock decides whether the unlock can go through now.
    if (line.State() != UnlockState::WaitUnlock || !line.CanUnlock()) return;
    Offer offer = Make(kind, Named(line.worldIndex, kind, line.curIndex), line.GetUnlockCost(),
                       [&line] { return line.IsUnlocked(); });
    offer.button = [view] { return UnlockButton(view()); };
    out.push_back({Rank::Purchase, std::move(offer)});
}

void AddStrips(std::vector<Ranked>& out, WorldInfo& world) {
    for (const auto& strip : world.landInfo.InfoList()) {
        // A lambda that captures `line` by reference refers to the strip itself, not to the loop
        // variable, so it stays valid after the loop.
        LandStripInfo& line = *strip;
        int index = line.curIndex;
        auto view = [index]() -> LineView* { return Deck().Land().GetLandByIndex(index); };
        AddUnlock(out, "unlock strip", line, view);
        if (!line.IsUnlocked()) continue;
        // An unlocked strip gets at most one offer here. One that can neither be upgraded now nor
        // is at its maximum level gets none.
        if (line.CheckCanUpgrade()) {
            // The level is copied so that `done` can compare against it later: at level 4 the
            // offer reads "to level 5" and is taken once the live level is above 4, even if it
            // rose by more than one.
            int level = line.Level();
            Offer offer =
                Make("upgrade strip",
                     Named(line.worldIndex, "upgrade strip", index) + " to level " +
                         std::to_string(level + 1),
                     line.GetUpgradeCost(), [&line, level] { return line.Level() > level; });
            offer.button = [view] {
                return ChildOf(view(), "landingStrip/productLineUI/btnUpgrade");
            };
            out.push_back({Rank::Purchase, std::move(offer)});
        } else if (line.Level() >= LineInfo::MAX_LEVEL && !line.CheckPrestigeMax()) {
            // Reached only at the maximum level with prestige steps left. The step is copied for
            // the same comparison as the level above.
            int step = line.PrestigeLv();
            Offer offer = Make("prestige strip",
                               Named(line.worldIndex, "prestige strip", index) + " to step " +
                                   std::to_string(step + 1),
                               0, [&line, step] { return line.PrestigeLv() > step; });
            offer.button = [view] {
                return ChildOf(view(), "landingStrip/productLineUI/btnPrestige");
            };
            // The prestige window grants the step for a watched advertisement; until both are in
            // the game the step is taken as the reward would take it.
            offer.byModel = [&line] {
                // The tap on the prestige button comes before this and may have opened the window,
                // so it is closed first; the step is then taken whether or not it was open.
                if (ResetFloorWindow::Instance().HasOpen())
                    WindowMgr::Instance().CloseWindow<ResetFloorWindow>();
                line.PrestigeUpgrade();
            };
            out.push_back({Rank::Prestige, std::move(offer)});
        }
    }
}

void AddFlyways(std::vector<Ranked>& out, WorldInfo& world) {
    for (const auto& flyway : world.runwayInfo.InfoList()) {
        int index = flyway->curIndex;
        AddUnlock(out, "unlock flyway", *flyway,
                  [index]() -> LineView* { return Deck().Runway().GetEmptyFly(index); });
    }
}

void AddShips(std::vector<Ranked>& out, WorldInfo& world) {
    for (const auto& ship : world.frigateInfo.InfoList()) {
        ShipInfo& line = *ship;
        int index = line.curIndex;
        auto view = [index]() -> LineView* { return Deck().Frigate().GetShip(index); };
        AddUnlock(out, "unlock ship", line, view);
        // A locked ship has no pot to offer, and an empty pot would give an offer that is done
        // from the start.
        if (!line.IsUnlocked() || line.offsetGain <= 0) continue;
        Offer offer = Make("collect ship", Named(line.worldIndex, "collect ship", index), 0,
                           [&line] { return line.offsetGain <= 0; });
        offer.button = [view] { return ChildOf(view(), "Unlock/Canvas/btnCollect"); };
        out.push_back({Rank::Collect, std::move(offer)});
    }
}

// Hires and the runway lines are bought in the upgrade line window, which is not in the game
// yet: the player asks the line itself, as the window's button does.
void AddUpgradeLines(std::vector<Ranked>& out, int world) {
    for (UsingType type : {UsingType::Runway, UsingType::Worker}) {
        // Here `line` is the loop's own pointer, so the lambdas below copy it; a reference to it
        // would dangle after the loop.
        for (UpgradeLineInfo* line : UpgradeLineMgr::Instance().GetListByUsingType(type)) {
            if (!line->CheckCanUpgrade()) continue;
            // The kind names both the using type and the line type, so purchases are counted
            // separately for each pair.
            std::string kind = "upgrade line " + std::string(EnumName(type)) + " " +
                               std::string(EnumName(line->refUpgrade.UpgradeLineType));
            int level = line->Level();
            Offer offer = Make(kind,
                               Named(world, kind, line->refUpgrade.LineNum) + " to level " +
                                   std::to_string(level + 1),
                               line->GetCost(), [line, level] { return line->Level() > level; });
            offer.byModel = [line] { line->Upgrade(); };
            out.push_back({Rank::Purchase, std::move(offer)});
        }
    }
}

// The world window is not in the game yet: worlds are unlocked and entered through the model,
// as its buttons do.
void AddWorlds(std::vector<Ranked>& out) {
    WorldMgr& worlds = WorldMgr::Instance();
    int highest = worlds.GetUnlockMaxWorld();
    // While a higher world is open, moving there is the only world offer. With world 1 current and
    // world 3 the highest, the offer goes straight to 3, and world 4 is not offered until the
    // player has arrived.
    if (highest > worlds.CurWorldID()) {
        Offer offer = Make("switch world", "switch to world " + std::to_string(highest), 0,
                           [highest] { return WorldMgr::Instance().CurWorldID() == highest; });
        offer.byModel = [highest] { Send::SendMsg(SendType::ChangeWorld, Args::Of(highest)); };
        out.push_back({Rank::SwitchWorld, std::move(offer)});
        return;
    }
    // There is no entry past the last world. Gold equal to the cost is enough.
    WorldInfo* next = worlds.GetWorldInfoFromID(highest + 1);
    if (!next || next->IsUnlocked() || CurrencyMgr::Instance().Gold() < next->GetUnlockCost())
        return;
    Offer offer = Make("unlock world", "unlock world " + std::to_string(next->worldIndex),
                       next->GetUnlockCost(), [next] { return next->IsUnlocked(); });
    offer.byModel = [next] { next->Unlock(); };
    out.push_back({Rank::Purchase, std::move(offer)});
}

}  // namespace

std::vector<Offer> AffordableOffers() {
    std::vector<Ranked> ranked;
    // Without a current world only the world offers are left.
    if (WorldInfo* world = WorldMgr::Instance().GetCurInfo()) {
        AddShips(ranked, *world);
        AddStrips(ranked, *world);
        AddFlyways(ranked, *world);
        AddUpgradeLines(ranked, world->worldIndex);
    }
    AddWorlds(ranked);
    // A stable sort keeps equal offers in the order they were added: a strip and a flyway that
    // both cost 50 come out strip first. Rank decides before cost, so free prestige steps precede
    // every purchase. Each offer is checked against the gold alone, so taking one may put later
    // ones out of reach, and the list should then be asked for again.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.offer.cost < b.offer.cost;
    });
    std::vector<Offer> offers;
    offers.reserve(ranked.size());
    for (Ranked& entry : ranked)
        offers.push_back(std::move(entry.offer));
    return offers;
}
