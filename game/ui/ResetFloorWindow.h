#pragma once
#include <functional>
#include <string>

#include "ui/BaseWindowWrapper.h"

class LineInfo;
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The prestige step of a landing strip, granted for a watched advertisement: the current and
// the next stage, the rank icon and the profit of the next stage. The window holds its line
// while it is open. The reward asked for by its button belongs to that line, however late it
// comes: a reward that arrives after the window closed still steps the line it was asked for,
// and a reward for a strip that is no longer at level 25 below its last step changes nothing.
class ResetFloorWindow : public BaseWindowWrapper<ResetFloorWindow> {
  public:
    // The line to step; the opener has opened the window first.
    void SetData(LineInfo* floorInfo);
    void Refresh();
    void OnResetClick();
    void OnCloseClick();
    // The advertisement was watched while the window shows its line.
    void SuccessAD();
    // What the reset button hands to the advertisement: the step of the line shown now.
    std::function<void()> RewardOfShownLine() const;
    // The line's next stage shown as the profit percent: a factor of 4 reads "300%", whole
    // percents only (a computed 3.0000001 reads "300%" as well).
    static std::string ProfitText(double prestigeProfit);

  protected:
    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreClose() override;

  private:
    // Steps strip `index` of world `world` when it is at level 25 below its last step; true
    // when it did.
    static bool GrantStep(int world, int index);
    void Buttons(bool listen);

    engine::ui::Text* txtCurStage = nullptr;
    engine::ui::Text* txtNextStage = nullptr;
    engine::ui::Text* txtProfit = nullptr;
    engine::ui::Image* imgIcon = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::Button* btnReset = nullptr;
    LineInfo* floorInfo = nullptr;
};
