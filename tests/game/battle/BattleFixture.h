#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/Analytics.h"
#include "game/rewards/RewardFixture.h"

class FightInfo;
class FightStage;
class PointInfo;

// Analytics events the game reports, by name.
struct AnalyticsRecorder : engine::AnalyticsSink {
    std::vector<std::string> events;
    std::vector<std::vector<engine::AnalyticsValue>> args;
    void Report(std::string_view event,
                const std::vector<engine::AnalyticsValue>& values) override {
        events.emplace_back(event);
        args.push_back(values);
    }
    int Count(const std::string& name) const;
};

// The whole game with a campaign to fight: a carrier of the test's strength, levels won at will,
// and battles entered and fought frame by frame as the campaign flow runs them.
class BattleFixture : public RewardFixture {
  protected:
    BattleFixture();
    ~BattleFixture() override;

    // The first `strips` landing strips unlocked at `level`.
    void Carrier(int strips, int level);
    // The current world's next `count` levels won.
    void WinLevels(int count);
    // From the map into the battle of the next level: the fight is set up with the game's
    // random seeded, and the enemies move in.
    void EnterBattle(std::uint32_t seed);
    // Frames until the result is decided or `seconds` have passed; true when decided.
    bool FightUntilResult(float seconds);
    // Frames of 1/60 s.
    void Frames(float seconds);
    // Back to the map: the battle is cleared.
    void LeaveBattle();

    FightInfo& Fight();
    FightStage& Stage();
    PointInfo* NextLevel();

    AnalyticsRecorder analytics;
};
