#include "sim/SimRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>

#include "battle/FightViewMgr.h"
#include "battle/MapMgr.h"
#include "battle/MapViewMgr.h"
#include "boot/GameStart.h"
#include "boot/Launch.h"
#include "economy/BoostMul.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyRandom.h"
#include "economy/WorldMgr.h"
#include "engine/app/Engine.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/render/Renderer.h"
#include "engine/services/AdService.h"
#include "rewards/ADMgr.h"
#include "rewards/GuideMgr.h"
#include "scene/PlaneProxy.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "shell/Singleton.h"
#include "sim/DeckReading.h"
#include "sim/SimCampaign.h"
#include "ui/BaseWindow.h"
#include "ui/OfflineWindow.h"
#include "ui/WindowMgr.h"

namespace sim {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The scripted player chooses once a second of game time, on the whole second, in both modes;
// sixty frames of a float sixtieth miss the second by this much at most.
constexpr double kTickSlack = 1e-6;
// The fast mode's shortest step: what a float timer may still lack after a step to its end.
constexpr float kShortestStep = 1e-3f;
// Where the diamonds came from.
const char* const kDiamondSources[] = {"play", "offline", "choices", "campaign"};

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
    double NextRow() const { return next_; }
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
        out_ << "," << MapMgr::Instance().GetCurLevel();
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

// The fast mode's income: the timing model's departures times each strip's pay. A strip pays
// from its first departure on: a strip unlocked now, or every strip of a world just entered,
// waits as long as the first plane of an empty deck takes.
class PaceBook {
  public:
    explicit PaceBook(std::uint32_t seed) : seed_(seed) {}

    // Reads the deck's set-up again: after a round of choices, a world change or a boost's end.
    // `speedBoost`: whether the speed boost runs, which the game's clock may not know yet.
    void Refresh(double now, bool speedBoost) {
        ReadDeckSetup(read_);
        read_.speedBoost = speedBoost;
        int model = WorldMgr::Instance().GetModelIndex();
        int world = WorldMgr::Instance().CurWorldID();
        if (world != world_) {
            world_ = world;
            since_.clear();
        }
        for (const auto& strip : read_.strips)
            since_.emplace(strip.index, now);
        if (pace_ && model == model_ && read_ == setup_) return;
        std::swap(read_, setup_);
        model_ = model;
        auto key = std::make_pair(model, setup_);
        auto found = paces_.find(key);
        if (found == paces_.end()) {
            if (layouts_.count(model) == 0 || !Covers(layouts_[model], setup_))
                layouts_[model] = ReadDeckLayout();
            found = paces_.emplace(key, MeasurePace(layouts_[model], setup_, seed_)).first;
        }
        pace_ = &found->second;
    }

    // Gold per second of the current world at `now`, as the deck stands, with or without the
    // double-gain boost.
    double Income(double now, bool doubleGain) const {
        WorldInfo* world = WorldMgr::Instance().GetCurInfo();
        if (!world || !pace_) return 0;
        double pay = doubleGain ? 2.0 : 1.0;
        pay *= BoostMul::Get().GetTotalMul();
        double income = 0;
        for (const auto& [index, rate] : pace_->departuresPerSecond) {
            if (now < PaysFrom(index)) continue;
            const LandStripInfo& strip = *world->landInfo.InfoList()[static_cast<size_t>(index)];
            income += rate * strip.GetGain() * RankMul(strip) * pay;
        }
        return income;
    }

    // The first moment after `now` at which a strip starts to pay (infinity for none).
    double NextPayStart(double now) const {
        double next = std::numeric_limits<double>::infinity();
        if (!pace_) return next;
        for (const auto& [index, rate] : pace_->departuresPerSecond)
            if (rate > 0 && PaysFrom(index) > now) next = std::min(next, PaysFrom(index));
        return next;
    }

  private:
    double PaysFrom(int index) const {
        auto since = since_.find(index);
        auto first = pace_->firstDeparture.find(index);
        if (since == since_.end() || first == pace_->firstDeparture.end())
            return std::numeric_limits<double>::infinity();
        return since->second + first->second;
    }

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
    // The set-up of `pace_`, and the one just read.
    DeckSetup setup_, read_;
    int model_ = -1;
    const DeckPace* pace_ = nullptr;
    int world_ = -1;
    // When each strip of the current world joined the deck.
    std::map<int, double> since_;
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
            // Nothing is shown: the frames skip their drawing.
            engine::Renderer::Uninstall();
            Frames(2);
            // The simulated player knows the game: the guide would only hold it back.
            if (GuideMgr::Instance().IsGuide()) GuideMgr::Instance().SetIsGuide(false);
            // The battles are fought on their models alone: no scene is built for them, nor for
            // the campaign's chart.
            FightViewMgr::Instance().Clear();
            MapViewMgr::Instance().Clear();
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

    // The simulated player answers every window that covers the deck as a tap beside it does:
    // a new plane's window, the rating prompt, the offer to start over.
    static void CloseCoveringWindows() {
        WindowMgr& windows = WindowMgr::Instance();
        for (int guard = 0; guard < 16; ++guard) {
            BaseWindow* window = windows.TopModalWindow();
            if (!window) return;
            windows.CloseWindow(window->WindowName());
        }
    }

    // Returns whether the round bought or changed anything.
    bool Decide() {
        CloseCoveringWindows();
        Settle("play");
        // The campaign's gold is there for the round's choices.
        if (options_.campaign) {
            campaign_.Play(now_);
            Settle("campaign");
        }
        int prestige = 0;
        taken_.clear();
        const std::vector<int>* replay = nullptr;
        if (options_.replay) {
            replaying_.clear();
            const PurchaseLog& log = *options_.replay;
            for (; replayed_ < log.size() && log[replayed_].at <= now_ + kTickSlack; ++replayed_)
                replaying_.push_back(log[replayed_].offer);
            replay = &replaying_;
        }
        // The fast mode knows the cheapest offer while its rounds buy nothing.
        double known = !options_.full && stalled_ ? nextCost_ : 0;
        Choices done = Choose(options_.strategy, options_.ads, replay, &taken_, known);
        roundNextCost_ = done.nextCost;
        for (int offer : taken_)
            summary_.purchases.push_back({now_, offer});
        summary_.lent += done.lent;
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

    // The real agents frame by frame, the choices at every decision tick.
    void PlayFull(double until) {
        while (now_ < until) {
            double tick = std::floor(now_ + kTickSlack) + 1;
            Frame(kFrame);
            now_ += kFrame;
            if (now_ >= tick - kTickSlack) {
                now_ = tick;
                Decide();
            }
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

    // The escort ships' pots, which the next round collects.
    static double Pots() {
        double pots = 0;
        if (WorldInfo* world = WorldMgr::Instance().GetCurInfo())
            for (const auto& ship : world->frigateInfo.InfoList())
                if (ship->IsUnlocked()) pots += ship->offsetGain;
        return pots;
    }

    // The next moment an escort ship fills its pot.
    static double NextPot(double now) {
        double next = std::numeric_limits<double>::infinity();
        if (WorldInfo* world = WorldMgr::Instance().GetCurInfo())
            for (const auto& ship : world->frigateInfo.InfoList())
                if (ship->IsUnlocked())
                    next =
                        std::min(next, now + std::max(0.0f, ship->countDuration - ship->gainTimer));
        return next;
    }

    // An advertisement boost runs until its end, whether or not the game's clock has reached it.
    bool SpeedRuns() const { return ADMgr::Instance().speedInUse() && !speedEnded_; }
    bool DoubleGainRuns() const { return ADMgr::Instance().doubleGainInUse() && !doubleGainEnded_; }
    // The strategy watches an advertisement for a boost that does not run.
    bool BoostToStart() const { return options_.ads && (!SpeedRuns() || !DoubleGainRuns()); }

    // The next moment a running advertisement boost ends (infinity for none).
    double BoostEnd(bool runs, float timer) const {
        if (!runs) return std::numeric_limits<double>::infinity();
        // The timers stand since the last frame. One a rounding short of its end still needs a
        // frame to end.
        double framed = now_ - unframed_;
        return std::max(framed + timer, now_ + static_cast<double>(kShortestStep));
    }

    // The decision tick at which the full mode would make its next choice that changes anything.
    double NextDecision(double income) const {
        double choice = NextChoice(income);
        return options_.campaign ? std::min(choice, campaign_.NextVisit()) : choice;
    }

    // The decision tick at which the strategy's choices may change anything.
    double NextChoice(double income) const {
        double tick = std::floor(now_) + 1;
        if (!stalled_) return tick;
        if (BoostToStart()) return tick;
        if (options_.replay) {
            const PurchaseLog& log = *options_.replay;
            return replayed_ < log.size() ? std::max(tick, log[replayed_].at)
                                          : std::numeric_limits<double>::infinity();
        }
        double need = nextCost_ - CurrencyMgr::Instance().Gold() - owed_ - Pots();
        if (nextCost_ <= 0 || stuck_) return std::numeric_limits<double>::infinity();
        if (need <= 0) return tick;
        if (income <= 0) return std::numeric_limits<double>::infinity();
        return std::max(tick, std::ceil(now_ + need / income));
    }

    // From one event to the next: decision ticks, pots, boosts' ends, strips starting to pay, the
    // CSV's rows. Between two events the deck's set-up and its pay stand still.
    void PlayFast(double until) {
        pace_.Refresh(now_, SpeedRuns());
        while (now_ < until) {
            if (transition_) {
                Transition(until);
                continue;
            }
            Hold();
            double income = pace_.Income(now_, DoubleGainRuns());
            ADMgr& ads = ADMgr::Instance();
            double speedEnd = BoostEnd(SpeedRuns(), ads.speedTimer);
            double doubleGainEnd = BoostEnd(DoubleGainRuns(), ads.doubleGainTimer);
            double decision = NextDecision(income), boostEnd = std::min(speedEnd, doubleGainEnd);
            double next = std::min(
                {decision, boostEnd, pace_.NextPayStart(now_), recorder_.NextRow(), until});
            if (nextCost_ > 0) next = std::min(next, NextPot(now_));
            if (next - now_ < kShortestStep) next = now_ + kShortestStep;
            double step = next - now_;
            now_ = next;
            StepShips(static_cast<float>(step));
            owed_ += income * step;
            // The game's own clock moves when the game is looked at: the end of the span and a
            // round of choices that needs the clock. A boost's end changes the deck's pay at once;
            // the game learns of it at the next look, which the round that starts the boost again
            // makes.
            unframed_ += step;
            bool boostEnded = now_ >= boostEnd;
            speedEnded_ = speedEnded_ || now_ >= speedEnd;
            doubleGainEnded_ = doubleGainEnded_ || now_ >= doubleGainEnd;
            // Only a frame, a round of choices or a boost's end changes the deck's set-up.
            bool looked = now_ >= until || (now_ >= decision && RoundNeedsClock());
            if (looked) Look();
            if (now_ >= decision || now_ >= recorder_.NextRow() || now_ >= until) PayOwed();
            if (now_ >= decision) {
                stalled_ = !Decide();
                nextCost_ = roundNextCost_ >= 0 ? roundNextCost_ : NextCost(options_.strategy);
                stuck_ = stalled_ && CurrencyMgr::Instance().Gold() >= nextCost_;
            }
            if (looked || boostEnded || now_ >= decision) pace_.Refresh(now_, SpeedRuns());
            recorder_.At(now_);
        }
    }

    // Runs the game's frame over the time since the last one.
    void Look() {
        if (unframed_ <= 0) return;
        Frame(unframed_);
        unframed_ = 0;
        speedEnded_ = doubleGainEnded_ = false;
        Settle("play");
    }

    // A round that only buys reads the purse and the prices, which the deck's pay and the ships'
    // pots keep without a frame. One that may start a boost, fight or visit the campaign or
    // change worlds starts its timers on the game's clock, so the clock must be up to date; and
    // it never lags by more than a few minutes.
    bool RoundNeedsClock() const {
        constexpr double kLongestLag = 300;
        if (unframed_ >= kLongestLag) return true;
        if (BoostToStart()) return true;
        if (options_.campaign && campaign_.WantsToPlay(now_)) return true;
        WorldMgr& worlds = WorldMgr::Instance();
        return worlds.GetUnlockMaxWorld() > worlds.CurWorldID();
    }

    // The deck's gold goes to the purse when something reads it: a round of choices or a row.
    void PayOwed() {
        if (owed_ <= 0) return;
        CurrencyMgr::Instance().AddCoin(owed_);
        recorder_.Earned(owed_);
        lastGold_ = CurrencyMgr::Instance().Gold();
        owed_ = 0;
    }

    // The ships' pots fill at their own moments, however long the step.
    static void StepShips(float seconds) {
        WorldInfo* world = WorldMgr::Instance().GetCurInfo();
        if (!world) return;
        for (const auto& ship : world->frigateInfo.InfoList()) {
            if (!ship->IsUnlocked()) continue;
            float left = seconds;
            while (left > 0) {
                float part = std::min(left, std::max(ship->countDuration - ship->gainTimer, 0.0f));
                if (part <= 0) part = left;
                ship->Update(part);
                left -= part;
            }
        }
    }

    // A world change runs frame by frame as in the full mode, its choices at the same ticks, until
    // the new world's deck stands.
    void Transition(double until) {
        Look();
        double tick = std::min(std::floor(now_) + 1, until);
        PlayFull(tick);
        WorldMgr& worlds = WorldMgr::Instance();
        if (worlds.CurWorldID() == worlds.GetUnlockMaxWorld()) {
            transition_ = false;
            nextCost_ = NextCost(options_.strategy);
            stalled_ = stuck_ = false;
            pace_.Refresh(now_, SpeedRuns());
        }
    }

    // The game loses the focus, the clock runs on, the game comes back and takes the offer.
    void Away(double seconds) {
        Look();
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
    SimCampaign campaign_;
    engine::ManualClock clock_;
    engine::Engine* engine_ = nullptr;
    SimSummary summary_;
    double now_ = 0;
    double lastGold_ = 0, lastDiamonds_ = 0;
    bool transition_ = false;
    // The last round changed nothing: the next one waits for gold or a boost's end.
    bool stalled_ = false;
    // ... and it had the gold for the cheapest purchase: only a boost's end or a world change
    // makes the next one choose otherwise.
    bool stuck_ = false;
    double nextCost_ = 0, roundNextCost_ = -1;
    // The replayed purchases done, this round's, and the places bought this round.
    size_t replayed_ = 0;
    std::vector<int> replaying_, taken_;
    // The fast mode's departures not paid yet, and the time the game's frames have not run yet.
    double owed_ = 0, unframed_ = 0;
    // Boosts that have ended while the game's clock stood behind their end.
    bool speedEnded_ = false, doubleGainEnded_ = false;
};

}  // namespace

SimSummary RunSim(const SimOptions& options, std::ostream& csv) {
    Run run(options, csv);
    return run.Play();
}

}  // namespace sim
