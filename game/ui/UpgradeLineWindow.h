#pragma once
#include <memory>
#include <vector>

#include "economy/GuideSteps.h"
#include "economy/UpgradeLineLists.h"
#include "refdata/UpgradeLineTypes.h"
#include "shell/Args.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/UpgradeLineItemView.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

// The bottom sheet in which the player buys upgrade lines: the worker lines (hire, speed, load)
// or the take-off runway lines (one per flyway), one row per line of the current world. The
// rows are built when a panel is first shown and dropped on every SetUpgrade, world stop and
// world change, so that a panel always shows the current world's lines.
class UpgradeLineWindow : public BaseWindowWrapper<UpgradeLineWindow>, public UpgradeLineLists {
  public:
    using ViewList = std::vector<std::unique_ptr<UpgradeLineItemView>>;

    // Where the sheet starts and ends its slide, below its place.
    static constexpr float kHiddenY = -700.0f;
    static constexpr float kSlideSeconds = 0.2f;
    // The tutorial steps: the sheet has come up (5), the close button may close it (7).
    static constexpr int GUIDE_OPEN_STEP = GuideStep::SheetSlide;
    static constexpr int GUIDE_CLOSE_STEP = GuideStep::CloseSheet;

    // [0] UsingType: the panel to show; heard while the window is open.
    void SetUpgrade(const Args& objs);
    void RefreshList();
    void RefreshRunway();
    void RefreshWorker();
    // Every row given back, last first.
    void ClearAll() override;
    // Re-places the sheet above the banner.
    void ChangeBottomHeight(const Args& objs);
    void OnCloseClick();

    // The tutorial's anchors: the upgrade button of the first worker row, the close button.
    engine::Node* GetFirstButtonPoint() const;
    engine::Node* GetCloseBtnPoint() const;

    UsingType CurType() const { return curType; }
    const ViewList& WorkerViewList() const { return workerViewList; }
    const ViewList& RunwayViewList() const { return runwayViewList; }

  protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    // During the guide a tap beside the sheet is its close button, which closes only at the
    // guide's close step.
    void OnEmptyClick() override;

  private:
    void Refresh(const Args& args);
    // Builds the rows of `type` under `holder` when it has none, else refreshes them.
    void RefreshPanel(UsingType type, engine::Node* holder, ViewList& list);
    void PlaceSheet();
    void Slide(float toY, std::function<void()> done);

    engine::ui::RectTransform* root = nullptr;
    engine::Node* runwayGO = nullptr;
    engine::Node* workerGO = nullptr;
    engine::Node* workerRoot = nullptr;
    engine::Node* runwayRoot = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::Text* txtTitle = nullptr;
    UsingType curType = UsingType::Runway;
    engine::ui::RectTransform* rectTrans = nullptr;
    float defaultY = 0;
    ViewList workerViewList;
    ViewList landViewList;
    ViewList runwayViewList;
    bool closing_ = false;
};
