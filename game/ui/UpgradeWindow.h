#pragma once
#include <memory>

#include "refdata/ResearchTypes.h"
#include "shell/Args.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/UpgradePanelProxy.h"

namespace engine::ui {
class Button;
}

// The research window: the common research of the current world (bought with gold) and the
// epic research of every world (bought with diamonds), one tab each. It opens on the tab chosen
// last.
class UpgradeWindow : public BaseWindowWrapper<UpgradeWindow> {
  public:
    UpgradeWindow();
    ~UpgradeWindow() override;

    // Shows the panel of `type`; nothing when it is shown already.
    void SelectType(UpgradeType type);
    UpgradeType CurType() const { return curType; }
    UpgradePanelProxy* Panel(UpgradeType type) const;

  protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

  private:
    void OnTab(UpgradeType type);
    void OnCloseClick();
    void GoldChange(const Args& args);
    void DiamondChange(const Args& args);
    void ResearchRefresh(const Args& args);
    // The tabs look chosen or not.
    void ShowTabs();

    engine::Node* bgTrans = nullptr;
    engine::ui::Button* btnClose = nullptr;
    std::unique_ptr<UpgradePanelProxy> commonPanel;
    std::unique_ptr<UpgradePanelProxy> epicPanel;
    UpgradeType curType = UpgradeType::Common;
};
