#pragma once
#include <memory>
#include <vector>

#include "shell/SendType.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/ShopGroupView.h"

class Args;
namespace engine::ui {
class RectTransform;
}

// The item shop: time warps and boosts for diamonds, in two groups of a scrolling list. The top
// bar's close button closes it.
class ShopWindow : public BaseWindowWrapper<ShopWindow> {
  public:
    const std::vector<std::unique_ptr<ShopGroupView>>& Groups() const { return groups; }

  protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnClose() override;

  private:
    using Handler = void (ShopWindow::*)(const Args&);
    static const std::pair<SendType, Handler> kHandlers[];

    void RefreshGroups(const Args& args);

    std::vector<std::unique_ptr<ShopGroupView>> groups;
    engine::ui::RectTransform* content = nullptr;
};
