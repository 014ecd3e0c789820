#pragma once
#include <map>
#include <memory>
#include <vector>

#include "shell/Args.h"
#include "ui/AchievementView.h"
#include "ui/BaseWindowWrapper.h"

namespace engine::ui {
class Button;
class RecyclingList;
class Text;
}  // namespace engine::ui

// The achievements of the current world and of the worlds above it, in a recycling list, with
// a completion panel for the one just collected.
class AchievementWindow : public BaseWindowWrapper<AchievementWindow> {
  public:
    static constexpr int showCount = 5;

    AchievementWindow();
    ~AchievementWindow() override;

    // The completion panel, telling the profit just collected.
    void ShowComplete(AchievementData& data);
    bool CompleteShown() const;
    const std::vector<AchievementData*>& DataList() const { return dataList; }
    // The view showing the achievement at `index` of the list; nullptr while it is out of sight.
    AchievementView* ShownView(int index) const;

  protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

  private:
    void Buttons(bool listen);
    void FillRow(engine::Node* row, int position);
    void Changed(const Args& args);
    void OnBtnClose();
    void OnOK();

    engine::Node* bgTrans = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::Node* viewPrefab = nullptr;
    engine::ui::RecyclingList* list = nullptr;
    std::vector<AchievementData*> dataList;
    engine::Node* completeGO = nullptr;
    engine::ui::Text* txtComplete = nullptr;
    engine::ui::Button* btnOK = nullptr;
    std::map<engine::Node*, std::unique_ptr<AchievementView>> views_;
};
