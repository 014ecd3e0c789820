#pragma once
#include "shell/Singleton.h"

// Where the player is: the deck (Game), the campaign map (Map) or a fight (Battle). Pause,
// WaitRevive and GameOver are never entered.
enum class BattleState {
    Wait = 0,
    Game = 1,
    Map = 2,
    Battle = 3,
    Pause = 4,
    WaitRevive = 5,
    GameOver = 6
};

// Play and campaign flow: where the player is, and the start of play on the deck.
class BattleMgr : public Singleton<BattleMgr> {
  public:
    static constexpr const char* IS_FIRST_CHANGE = "IS_FIRST_CHANGE";

    BattleState state = BattleState::Wait;
    // A banner advertisement is on screen: windows raise their bottom rows by its height. This
    // build shows no banner.
    bool showBanner = false;

    // Reads the stored flags.
    void Init();
    // The player has never swapped a landing strip's plane: the first swap is free. Stored at
    // every set.
    bool IsFirstChange() const { return isFirstChange_; }
    void SetIsFirstChange(bool value);
    // How far a bottom row stands raised: the banner's height while a banner shows, else 0.
    float BannerLift() const;
    // Starts play on the deck: state Game, then posts StartBattle.
    void StartBattle();

  private:
    bool isFirstChange_ = true;
};
