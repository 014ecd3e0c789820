/*
 * Collects figures about a run and returns them as JSON. From its construction the report listens
 * to the log and to plane departures, so whatever happened earlier is not counted. Summary joins
 * those counters with the state it reads from the managers at the moment of the call, which must
 * therefore still be alive. Numbers that could be infinite or undefined pass through JsonNumber,
 * so that the output stays valid JSON.
 */
#include "boot/RunReport.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "battle/MapMgr.h"
#include "boot/AutoPlayer.h"
#include "economy/CurrencyMgr.h"
#include "economy/UpgradeLineMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "shell/ObjectPool.h"
#include "shell/Send.h"

using nlohmann::json;

namespace {

// Log lines kept word for word, of each level.
constexpr size_t kFirstLines = 8;
// Purchases listed one by one at each end of the list.
constexpr size_t kListedPurchases = 10;

// The three lines the window manager and the asset loader write for a window whose layout
// cannot be loaded; the window's name stands between the two parts.
struct LayoutLine {
    const char* before;
    const char* after;
};
// An empty second part means that the window's name runs to the end of the line. These texts must
// match the logged messages byte for byte, or the lines count as ordinary errors.
constexpr LayoutLine kLayoutLines[] = {
    {"Failed UIPrb_Local from ui/Win_", ""},
    {"\xE6\x97\xA0\xE6\xB3\x95\xE8\x8E\xB7\xE5\xBE\x97\xE7\xAA\x97\xE5\x8F\xA3",  // 无法获得窗口
     "\xE8\xB5\x84\xE6\xBA\x90\xEF\xBC\x81"},                                     // 资源！
    {"open window fail window is null ", ""},
};

// A balance as the save keeps it: 15 significant digits.
json SavedNumber(double value) {
    // Going through text and back drops the digits a save would lose: 0.1 + 0.2 is held as
    // 0.30000000000000004 and comes out as 0.3. This lets figures of a running game be compared
    // with those of a reloaded one. Infinite and undefined values skip the text and are left to
    // JsonNumber.
    double kept = value;
    if (std::isfinite(value))
        engine::culture::TryParseDouble(engine::culture::FormatGeneral(value), kept);
    return JsonNumber(kept);
}

json Line(const LineInfo& line) {
    return {{"state", EnumName(line.State())},
            {"level", line.Level()},
            {"prestige", line.PrestigeLv()}};
}

// Serves strips, flyways and ships alike; a group needs only an InfoList of pointers to lines.
template <typename Group>
json LinesOf(const Group& group) {
    // Started as an array so that an empty group gives [] and not null.
    json out = json::array();
    for (const auto& line : group.InfoList())
        out.push_back(Line(*line));
    return out;
}

json UpgradeLines(int world) {
    // A world without upgrade lines gives an empty object, not null. In the keys, using type, line
    // type and line number together tell the lines apart; two lines with the same three would
    // overwrite each other.
    json out = json::object();
    const auto& lists = UpgradeLineMgr::Instance().InfoDic();
    auto list = lists.find(world);
    if (list == lists.end()) return out;
    for (const auto& line : list->second)
        out[EnumName(line->refUpgrade.UsingType) + " " +
            EnumName(line->refUpgrade.UpgradeLineType) + " " +
            std::to_string(line->refUpgrade.LineNum)] = line->Level();
    return out;
}

json Purchase(const AutoPlayer::Purchase& purchase) {
    return {{"time", JsonNumber(purchase.time)},
            {"what", purchase.what},
            {"cost", JsonNumber(purchase.cost)}};
}

json Player(const AutoPlayer& player) {
    const auto& purchases = player.Purchases();
    // A map keeps the kinds sorted by name, so two reports can be compared line by line.
    std::map<std::string, int> byKind;
    double spent = 0;
    for (const auto& purchase : purchases) {
        ++byKind[purchase.kind];
        spent += purchase.cost;
    }
    // The two lists overlap when there are fewer than twenty purchases. With 14, `first` holds
    // entries 0 to 9 and `last` holds 4 to 13; with 6, both hold all of them.
    json first = json::array(), last = json::array();
    for (size_t i = 0; i < std::min(kListedPurchases, purchases.size()); ++i)
        first.push_back(Purchase(purchases[i]));
    // The comparison comes before the subtraction because the sizes are unsigned: 6 - 10 would
    // wrap to a huge index.
    for (size_t i = purchases.size() > kListedPurchases ? purchases.size() - kListedPurchases : 0;
         i < purchases.size(); ++i)
        last.push_back(Purchase(purchases[i]));
    return {{"purchases", purchases.size()},
            {"spent", JsonNumber(spent)},
            {"missed", player.MissedOffers()},
            {"byKind", byKind},
            {"first", first},
            {"last", last}};
}

// The campaign: levels won in the current world and in every world that has won any, and with a
// player its battles and what it collected from the map's pots.
json Campaign(const AutoPlayer* player) {
    // World numbers become text because JSON object keys must be strings. Worlds still at level 0
    // are left out.
    json levels = json::object();
    for (const auto& [world, map] : MapMgr::Instance().infoDic)
        if (map->GetCurLevel() > 0) levels[std::to_string(world)] = map->GetCurLevel();
    json out = {{"level", MapMgr::Instance().GetCurLevel()}, {"levels", levels}};
    if (!player) return out;
    const CampaignPlayer::Record& record = player->Campaign();
    out["battlesWon"] = record.won;
    out["battlesLost"] = record.lost;
    out["potMoney"] = JsonNumber(record.money);
    out["potDiamonds"] = JsonNumber(record.diamonds);
    return out;
}

}  // namespace

// JSON has no form for these values, and the library would write null for them, hiding which one
// it was. A reader must therefore accept either a number or one of three strings.
json JsonNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

void RunReport::Lines::Add(const std::string& line) {
    // The count goes on after the list is full: twenty errors give a count of 20 and the first
    // eight lines.
    ++count;
    if (first.size() < kFirstLines) first.push_back(line);
}

json RunReport::Lines::ToJson() const {
    return {{"count", count}, {"first", first}};
}

// Returns the window's name when the line reports a layout that really is absent, and an empty
// string otherwise. "open window fail window is null Shop" gives "Shop" if ui/Win_Shop has no
// .json file.
std::string RunReport::MissingLayout(const std::string& line) {
    for (const LayoutLine& form : kLayoutLines) {
        std::string_view before = form.before, after = form.after;
        // The length test turns away a line with no name between the two parts, so an empty result
        // can only mean "not a missing layout".
        if (!line.starts_with(before) || !line.ends_with(after) ||
            line.size() <= before.size() + after.size())
            continue;
        std::string name = line.substr(before.size(), line.size() - before.size() - after.size());
        // With no resources set up, nothing can be looked up and the layout counts as missing. If
        // the file does exist, the failure has another cause and the caller must keep the line as
        // an error.
        bool missing = !engine::Resources::HasCurrent() ||
                       !engine::Resources::Current().FileFor("ui/Win_" + name, ".json");
        return missing ? name : std::string();
    }
    return {};
}

RunReport::RunReport() {
    // The sink holds `this`, so it must be removed before the report goes away. Levels other than
    // warning and error are ignored.
    sink_ = engine::Log::AddSink([this](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Warning) {
            warnings_.Add(entry.message);
        } else if (entry.level == engine::LogLevel::Error) {
            // One absent layout can be logged several times in different words. Each window is
            // listed once, in order of first appearance, and its lines do not add to the error
            // count.
            std::string window = MissingLayout(entry.message);
            if (window.empty())
                errors_.Add(entry.message);
            else if (std::find(missingLayouts_.begin(), missingLayouts_.end(), window) ==
                     missingLayouts_.end())
                missingLayouts_.push_back(window);
        }
    });
    Send::RegisterMsg(SendType::PlaneFlyOut, this, &RunReport::PlaneFlyOut);
}

RunReport::~RunReport() {
    engine::Log::RemoveSink(sink_);
    // At shutdown the message singleton may already be gone; the check avoids calling on it then.
    if (Send::Exists()) Send::UnregisterMsg(SendType::PlaneFlyOut, this, &RunReport::PlaneFlyOut);
}

void RunReport::PlaneFlyOut(const Args&) {
    ++departures_;
}

json RunReport::SavedFigures() {
    WorldMgr& worlds = WorldMgr::Instance();
    json perWorld = json::array();
    for (const auto& [index, world] : worlds.WorldDic()) {
        // Locked worlds are left out, so the array's position is not the world's number; the
        // "world" field gives it.
        if (!world->IsUnlocked()) continue;
        perWorld.push_back({{"world", index},
                            {"strips", LinesOf(world->landInfo)},
                            {"flyways", LinesOf(world->runwayInfo)},
                            {"ships", LinesOf(world->frigateInfo)},
                            {"upgradeLines", UpgradeLines(index)}});
    }
    return {{"gold", SavedNumber(CurrencyMgr::Instance().Gold())},
            {"diamonds", SavedNumber(CurrencyMgr::Instance().Diamond())},
            {"world", worlds.CurWorldID()},
            {"maxUnlockedWorld", worlds.MaxUnlockWorldID()},
            {"worlds", perWorld}};
}

json RunReport::Pools() {
    json out = json::object();
    ObjectPool& pool = ObjectPool::Instance();
    for (const std::string& name : pool.InstanceNames()) {
        ObjectPool::Counts counts = pool.CountsOf(name);
        out[name] = {{"inUse", counts.inUse}, {"idle", pool.IdleCount(name)}};
    }
    return out;
}

// `player` may be null. The "player" section is then absent, and the campaign shows levels without
// battles or pot takings.
json RunReport::Summary(const AutoPlayer* player) const {
    json out = {{"gameSeconds", JsonNumber(engine::Time::TimeSinceStart())},
                {"frames", engine::Time::FrameCount()},
                {"incomePerSecond", JsonNumber(WorldMgr::Instance().SecondIncome())},
                {"departures", departures_},
                {"saved", SavedFigures()},
                {"pools", Pools()},
                {"errors", errors_.ToJson()},
                {"warnings", warnings_.ToJson()},
                {"missingLayouts", missingLayouts_}};
    out["campaign"] = Campaign(player);
    if (player) out["player"] = Player(*player);
    out["diamondLedger"] = DiamondLedgerJson(CurrencyMgr::Instance().Ledger());
    return out;
}

// Only sources the ledger holds an entry for appear. The totals are the ledger's own and are not
// added up from the entries here.
json DiamondLedgerJson(const DiamondLedger& ledger) {
    json earned = json::object(), spent = json::object();
    for (const auto& [source, amount] : ledger.Earned())
        earned[EnumName(source)] = JsonNumber(amount);
    for (const auto& [source, amount] : ledger.Spent())
        spent[EnumName(source)] = JsonNumber(amount);
    return {{"earned", earned},
            {"spent", spent},
            {"totalEarned", JsonNumber(ledger.TotalEarned())},
            {"totalSpent", JsonNumber(ledger.TotalSpent())}};
}
