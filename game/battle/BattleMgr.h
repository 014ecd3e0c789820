#pragma once
#include "engine/routines/RoutineRunner.h"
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

// Play and campaign flow: where the player is, the switches between deck, map and battle, the
// start of play on the deck and the banner advertisement.
class BattleMgr : public Singleton<BattleMgr> {
  public:
    static constexpr const char* IS_FIRST_CHANGE = "IS_FIRST_CHANGE";
    static constexpr const char* HAS_CHANGE_SAVE = "HAS_CHANGE_SAVE";
    static constexpr float BANNER_DELAY = 1;

    BattleState state = BattleState::Wait;
    // A banner advertisement is on screen: windows raise their bottom rows by its height.
    bool showBanner = false;
    // The banner was asked for before it had loaded.
    bool isWaitLoad = false;

    ~BattleMgr() override;
    // Reads the stored flags and listens for the banner's loading.
    void Init();
    void Clear();
    // The player has never swapped a landing strip's plane: the first swap is free. Stored at
    // every set.
    bool IsFirstChange() const { return isFirstChange_; }
    void SetIsFirstChange(bool value);
    // The save has not yet started play since the research catch-up: the catch-up runs while
    // it is true. Stored at every set.
    bool HasChange() const { return hasChange_; }
    void SetHasChange(bool value);
    // How far a bottom row stands raised: the banner's height while a banner shows, else 0.
    float BannerLift() const;
    // Starts play on the deck: state Game, StartBattle posted, the catch-up marked done, and the
    // banner asked for a second later.
    void StartBattle();
    // The only change of state after start-up; the same state again does nothing.
    void SwitchState(BattleState next);
    // The banner is on screen: bottom rows move up (ChangeBottomHeight).
    void ShowBannerAD();
    // The banner finished loading.
    void OnBannerLoad();

  private:
    void RequestBanner();

    bool isFirstChange_ = true;
    bool hasChange_ = true;
    bool listening_ = false;
    engine::RoutineHandle bannerRoutine_;
};
