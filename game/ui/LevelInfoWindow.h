#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "battle/EnemyItemView.h"
#include "shell/SendType.h"
#include "ui/BaseWindowWrapper.h"

class Args;
class PointInfo;
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// One level of the campaign before its battle (both sides' strength, reward, cost and enemies,
// with the buttons that start it), the header of the battle (both sides' health), and its
// result with the way back to the map.
class LevelInfoWindow : public BaseWindowWrapper<LevelInfoWindow> {
  public:
    static constexpr float SCALE_SECONDS = 0.2f;

    PointInfo* info = nullptr;
    bool beforeBattle = false;
    bool isWin = false;
    // The result is shown.
    bool isFinish = false;
    std::vector<std::unique_ptr<EnemyItemView>> viewList;

    // The only entry: the pre-battle form of `point`, or a battle's result.
    void SetLevelInfoWindow(bool before, bool win, PointInfo* point);
    engine::Node* GetBtnBattlePos() const;

    void OnBattle();
    void OnAD();
    void OnCloseAll();
    void OnClaim();
    // The lost battle's button back to the map (not BaseWindow::OnClose, the end of a closing).
    void OnCloseClick();

  protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

  private:
    using Handler = void (LevelInfoWindow::*)(const Args&);
    static const std::pair<SendType, Handler> kHandlers[];

    void Buttons(bool listen);
    void ShowButtons(bool won, bool lost);
    void RefreshReward();
    void BuildEnemies();
    void RecycleEnemies();
    void StartBattle();
    void GameOver(bool win);
    static bool Darking();

    void SetBattle(const Args& args);
    void RefreshPlayerHP(const Args& args);
    void RefreshEnemyTotalHP(const Args& args);
    void ClearFight(const Args& args);
    void OnGameOver(const Args& args);

    engine::Node* header = nullptr;
    engine::Node* detail = nullptr;
    engine::Node* frame = nullptr;
    engine::ui::Image* bg = nullptr;
    engine::ui::Text* txtPlayerHP = nullptr;
    engine::ui::Image* playerFill = nullptr;
    engine::ui::Text* txtPlayerAtk = nullptr;
    engine::ui::Text* txtEnemyHP = nullptr;
    engine::ui::Image* enemyFill = nullptr;
    engine::ui::Text* txtEnemyAtk = nullptr;
    engine::ui::Text* txtTitle = nullptr;
    engine::ui::Text* txtReward = nullptr;
    engine::ui::Text* txtCost = nullptr;
    engine::Node* enemyList = nullptr;
    engine::ui::Button* btnBattle = nullptr;
    engine::ui::Button* btnAD = nullptr;
    engine::ui::Button* btnClaim = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::Button* btnCloseAll = nullptr;
    engine::Node* winBanner = nullptr;
    engine::Node* loseBanner = nullptr;
};
