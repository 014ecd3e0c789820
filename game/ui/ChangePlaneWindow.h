#pragma once
#include <string>

#include "shell/Args.h"
#include "ui/BaseWindowWrapper.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui
class LandStripInfo;
class WindowModelStage;

// Offers the plane a supply boat brought for one landing strip, raising its income by the
// plane's rank, or its sale for ten seconds of income. The first change is free, later ones
// cost a watched advertisement. The boat visit hid the top bar and the deck window; however the
// window closes, they come back and the visit ends (EnterBoatFinish) once.
class ChangePlaneWindow : public BaseWindowWrapper<ChangePlaneWindow> {
  public:
    // The ranks' income increase, by rankNum 1 to 4.
    static constexpr double RANK_INCREASE[] = {0.05, 0.10, 0.25, 0.50};
    static constexpr double SELL_SECONDS = 10.0;
    static constexpr int SELL_COINS = 20;
    // Widths of the two planes on the window, in units.
    static constexpr float BEFORE_WIDTH = 190.0f;
    static constexpr float AFTER_WIDTH = 300.0f;

    // Closes the windows of group 0 and opens this one for the plane of `rankNum` (1 to 4) and
    // model index `planeIndex`.
    void SetChangePlane(int rankNum, int planeIndex);
    // The boat went before its visit ended (the deck was rebuilt): the window closes if it is
    // open, and in any case the top bar and the deck window come back and the visit ends.
    void EndBoatVisit();

    // The rank's text key ("Normal", "Rare", "Legendary", "Epic"); empty for another rank.
    static std::string RankText(int rankNum);
    // The rank's income increase; 0 for another rank.
    static double RankIncrease(int rankNum);

    int RankNum() const { return rankNum; }
    int PlaneIndex() const { return planeIndex; }
    LandStripInfo* TargetLine() const { return targetLine; }
    double SellGain() const { return sellGain; }
    WindowModelStage* Stage() const { return stage_; }

  protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;

  private:
    void OnFreeClick();
    void OnADClick();
    void OnNoClick();
    // The plane goes to the target strip and the visit ends.
    void ApplyChange();
    void ChangeBottomHeight(const Args& args);
    void PlaceBottom();
    void ShowPlanes();
    // Ends the visit here: true the first time after an opening.
    bool TakeVisit();
    // The top bar and the deck window show again.
    static void ShowHud();

    engine::Node* beforeRoot = nullptr;
    engine::Node* afterRoot = nullptr;
    engine::Node* groupTrans = nullptr;
    engine::ui::Button* btnNo = nullptr;
    engine::ui::Button* btnAD = nullptr;
    engine::ui::Button* btnFree = nullptr;
    int rankNum = 0;
    int planeIndex = 0;
    engine::ui::Text* txtAfterRank = nullptr;
    engine::ui::Text* txtPlus = nullptr;
    engine::ui::Text* txtBeforeGain = nullptr;
    engine::ui::Text* txtAfterGain = nullptr;
    engine::ui::Text* txtSellGain = nullptr;
    LandStripInfo* targetLine = nullptr;
    double sellGain = 0;
    engine::ui::RectTransform* rectTrans = nullptr;
    float defaultY = 0;
    WindowModelStage* stage_ = nullptr;
    bool visitOpen_ = false;
};
