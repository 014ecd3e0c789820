#include "sim/SimRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>

#include "boot/GameStart.h"
#include "boot/Launch.h"
#include "economy/ADBoosts.h"
#include "economy/BoostMul.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyRandom.h"
#include "economy/WorldMgr.h"
#include "engine/app/Engine.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/services/AdService.h"
#include "rewards/ADMgr.h"
#include "rewards/GuideMgr.h"
#include "scene/PlaneProxy.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "shell/Singleton.h"
#include "sim/DeckReading.h"
#include "ui/OfflineWindow.h"
#include "ui/WindowMgr.h"

namespace sim {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The fast mode's longest step, and its step while a darkening or a window runs in frames.
constexpr double kLongestStep = 60, kTransitionStep = 0.25;
// Where the diamonds came from.
const char* const kDiamondSources[] = {"play", "offline", "choices"};

std::string Number(double value) {
    return engine::culture::FormatGeneral(value);
}

// The progression, one row per sample.
class Recorder {
  public:
    Recorder(std::ostream& out, double sampleSeconds) : out_(out), sample_(sampleSeconds) {
        out_ << "hours,income_per_s,shown_income_per_s,gold,diamonds,world,highest_world";
        for (int i = 0; i < 5; ++i)
            out_ << ",strip" << i << "_level,strip" << i << "_prestige";
        out_ << ",campaign_level";
        for (const char* source : kDiamondSources)
            out_ << ",diamonds_" << source;
        out_ << ",event\n";
    }

    void Earned(double gold) { earned_ += gold; }
    void Diamonds(const char* source, double delta) { diamonds_[source] += delta; }
    void Event(const std::string& text) { events_ += (events_.empty() ? "" : ";") + text; }
    double TotalEarned() const { return totalEarned_ + earned_; }

    // Writes the rows due by `seconds`.
    void At(double seconds) {
        while (seconds >= next_) {
            Write(next_);
            next_ += sample_;
        }
    }

  private:
    void Write(double at) {
        CurrencyMgr& currency = CurrencyMgr::Instance();
        WorldMgr& worlds = WorldMgr::Instance();
        double span = at - last_;
        out_ << Number(at / 3600.0) << "," << Number(span > 0 ? earned_ / span : 0) << ","
             << Number(worlds.SecondIncome()) << "," << Number(currency.Gold()) << ","
             << Number(currency.Diamond()) << "," << worlds.CurWorldID() << ","
             << worlds.GetUnlockMaxWorld();
        WorldInfo* world = worlds.GetCurInfo();
        for (int i = 0; i < 5; ++i) {
            const auto* strips = world ? &world->landInfo.InfoList() : nullptr;
            bool has = strips && i < static_cast<int>(strips->size()) && (*strips)[i]->IsUnlocked();
            out_ << "," << (has ? (*strips)[i]->Level() : 0) << ","
                 << (has ? (*strips)[i]->PrestigeLv() : 0);
        }
        // The campaign is not in the game: its level stays 0.
        out_ << ",0";
        for (const char* source : kDiamondSources)
            out_ << "," << Number(diamonds_[source]);
        out_ << "," << events_ << "\n";
        totalEarned_ += earned_;
        earned_ = 0;
        events_.clear();
        last_ = at;
    }

    std::ostream& out_;
    double sample_;
    double next_ = 0, last_ = 0;
    double earned_ = 0, totalEarned_ = 0;
    std::map<std::string, double> diamonds_;
    std::string events_;
};

// The fast mode's income: the timing model's departures times each strip's pay.
class PaceBook {
  public:
    explicit PaceBook(std::uint32_t seed) : seed_(seed) {}

    // Gold per second of the current world as it stands.
    double Income() {
        DeckSetup setup = ReadDeckSetup();
        int model = WorldMgr::Instance().GetModelIndex();
        auto key = std::make_pair(model, setup);
        auto found = paces_.find(key);
        if (found == paces_.end()) {
            if (layouts_.count(model) == 0 || !Covers(layouts_[model], setup))
                layouts_[model] = ReadDeckLayout();
            found = paces_.emplace(key, MeasurePace(layouts_[model], setup, seed_)).first;
        }
        WorldInfo* world = WorldMgr::Instance().GetCurInfo();
        if (!world) return 0;
        double pay = ADBoosts::Get().doubleGainInUse() ? 2.0 : 1.0;
        pay *= BoostMul::Get().GetTotalMul();
        double income = 0;
        for (const auto& [index, rate] : found->second.departuresPerSecond) {
            const LandStripInfo& strip = *world->landInfo.InfoList()[static_cast<size_t>(index)];
            income += rate * strip.GetGain() * RankMul(strip) * pay;
        }
        return income;
    }

  private:
    static bool Covers(const DeckLayout& layout, const DeckSetup& setup) {
        for (const auto& strip : setup.strips)
            if (!layout.strips.count(strip.index)) return false;
        for (const auto& flyway : setup.flyways)
            if (!layout.flyways.count(flyway.index)) return false;
        return static_cast<int>(layout.workerWait.size()) >= std::min(setup.workers, 1);
    }

    // Planes take the strip's slots in turn: the mean of their models' rank multipliers.
    static double RankMul(const LandStripInfo& strip) {
        int slots = std::clamp(strip.GetShowStep(), 1, LandStripInfo::SLOT_COUNT);
        double sum = 0;
        for (int k = 0; k < slots; ++k)
            sum += PlaneProxy::RankMulOf(strip.numList()[static_cast<size_t>(k)]);
        return sum / slots;
    }

    std::uint32_t seed_;
    std::map<int, DeckLayout> layouts_;
    std::map<std::pair<int, DeckSetup>, DeckPace> paces_;
};

class Run {
  public:
    Run(const SimOptions& options, std::ostream& csv)
        : options_(options), recorder_(csv, options.sampleSeconds), pace_(options.seed) {}

    SimSummary Play() {
        auto wallStart = std::chrono::steady_clock::now();
        engine::WallClock::Install(&clock_);
        engine::LocalAds().SetReady(options_.ads);
        EconomyRandom::Seed(options_.seed);
        engine::EngineConfig config;
        config.assetsDir = options_.assetsDir;
        config.saveDir = options_.saveDir;
        config.saveFormat = LocalSave::SAVE_FORMAT;
        {
            engine::Engine engine(config);
            engine_ = &engine;
            StartGame();
            Frames(2);
            // The simulated player knows the game: the guide would only hold it back.
            if (GuideMgr::Instance().IsGuide()) GuideMgr::Instance().SetIsGuide(false);
            double end = options_.hours * 3600.0;
            double nextBreak = options_.playMinutes > 0 ? options_.playMinutes * 60 : end + 1;
            while (now_ < end) {
                double until = std::min(end, nextBreak);
                if (options_.full)
                    PlayFull(until);
                else
                    PlayFast(until);
                if (now_ >= nextBreak && now_ < end) {
                    Away(options_.awayMinutes * 60);
                    nextBreak = now_ + options_.playMinutes * 60;
                }
            }
            recorder_.At(now_);
            summary_.finalGold = CurrencyMgr::Instance().Gold();
            summary_.world = WorldMgr::Instance().CurWorldID();
            engine.Quit();
            engine_ = nullptr;
        }
        Singletons::Reset();
        engine::WallClock::Install(nullptr);
        summary_.simulatedSeconds = now_;
        summary_.earned = recorder_.TotalEarned();
        summary_.wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        return summary_;
    }

  private:
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame(kFrame);
    }

    void Frame(double seconds) {
        clock_.AdvanceSeconds(seconds);
        engine_->Frame(static_cast<float>(seconds));
    }

    // Gold that came in outside the strategy's own choices and the fast mode's deck.
    void Settle(const char* source) {
        CurrencyMgr& currency = CurrencyMgr::Instance();
        double gold = currency.Gold();
        if (gold > lastGold_) recorder_.Earned(gold - lastGold_);
        lastGold_ = gold;
        double diamonds = currency.Diamond();
        if (diamonds != lastDiamonds_) recorder_.Diamonds(source, diamonds - lastDiamonds_);
        lastDiamonds_ = diamonds;
    }

    // Returns whether the round bought or changed anything.
    bool Decide() {
        Settle("play");
        int prestige = 0;
        Choices done = Choose(options_.strategy, options_.ads);
        prestige += done.prestigeSteps;
        if (done.collected > 0) recorder_.Earned(done.collected);
        CurrencyMgr& currency = CurrencyMgr::Instance();
        lastGold_ = currency.Gold();
        if (currency.Diamond() != lastDiamonds_)
            recorder_.Diamonds("choices", currency.Diamond() - lastDiamonds_);
        lastDiamonds_ = currency.Diamond();
        if (prestige > 0) recorder_.Event("prestige");
        if (done.worldUnlocked > 0)
            recorder_.Event("world " + std::to_string(done.worldUnlocked) + " unlocked");
        if (done.worldChange) transition_ = true;
        return done.purchases > 0 || done.prestigeSteps > 0 || done.worldChange;
    }

    void PlayFull(double until) {
        int frame = 0;
        while (now_ < until) {
            Frame(kFrame);
            now_ += kFrame;
            if (++frame % 60 == 0) Decide();
            Settle("play");
            recorder_.At(now_);
        }
    }

    // The deck's agents stand still; the timing model's income is paid step by step.
    void Hold() {
        WorldInfo* world = WorldMgr::Instance().GetCurInfo();
        if (!world || world->isStop) return;
        Send::SendMsg(SendType::StopWorld, Args::Of(true));
        Send::SendMsg(SendType::StopWorker, Args::Of(true));
        // The advertisement boosts run in play time as in the full mode: only the deck stands.
        ADMgr::Instance().isStop = false;
    }

    void PlayFast(double until) {
        while (now_ < until) {
            if (transition_) {
                // The darkening of a world change runs in frames.
                Frame(kTransitionStep);
                now_ += kTransitionStep;
                if (WorldMgr::Instance().CurWorldID() == WorldMgr::Instance().GetUnlockMaxWorld() &&
                    ++transitionSteps_ > 8) {
                    transition_ = false;
                    transitionSteps_ = 0;
                }
                Settle("play");
                recorder_.At(now_);
                continue;
            }
            Hold();
            double income = pace_.Income();
            double step = kLongestStep;
            double need = NextCost(options_.strategy) - CurrencyMgr::Instance().Gold();
            if (income > 0 && need > 0) step = std::clamp(need / income, 1.0, kLongestStep);
            // Something affordable that the last round did not buy stays unbought: no haste.
            if (income > 0 && need <= 0 && !stalled_) step = 1;
            step = std::min(step, until - now_);
            Frame(step);
            now_ += step;
            if (WorldInfo* world = WorldMgr::Instance().GetCurInfo())
                for (const auto& ship : world->frigateInfo.InfoList())
                    if (ship->IsUnlocked()) ship->Update(static_cast<float>(step));
            Settle("play");
            double earned = income * step;
            CurrencyMgr::Instance().AddCoin(earned);
            recorder_.Earned(earned);
            lastGold_ = CurrencyMgr::Instance().Gold();
            stalled_ = !Decide();
            recorder_.At(now_);
        }
    }

    // The game loses the focus, the clock runs on, the game comes back and takes the offer.
    void Away(double seconds) {
        Settle("play");
        engine_->SetFocus(false);
        Frame(kFrame);
        clock_.AdvanceSeconds(seconds);
        now_ += seconds;
        engine_->SetFocus(true);
        Frames(2);
        OfflineWindow& offline = OfflineWindow::Instance();
        if (offline.HasOpen()) {
            offline.Collect(options_.ads ? 2 : 1);
            WindowMgr::Instance().CloseWindow<OfflineWindow>();
        }
        Settle("offline");
        recorder_.Event("away " + Number(seconds / 3600.0) + " h");
        recorder_.At(now_);
    }

    const SimOptions& options_;
    Recorder recorder_;
    PaceBook pace_;
    engine::ManualClock clock_;
    engine::Engine* engine_ = nullptr;
    SimSummary summary_;
    double now_ = 0;
    double lastGold_ = 0, lastDiamonds_ = 0;
    bool transition_ = false;
    bool stalled_ = false;
    int transitionSteps_ = 0;
};

}  // namespace

SimSummary RunSim(const SimOptions& options, std::ostream& csv) {
    Run run(options, csv);
    return run.Play();
}

}  // namespace sim
