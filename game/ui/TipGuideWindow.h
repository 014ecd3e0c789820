#pragma once
#include "ui/TipWindow.h"

// A hint's window: its text, and a button that opens the feature it points to (the spin wheel,
// the shop, the research) or just closes.
class TipGuideWindow : public TipWindow<TipGuideWindow> {
  public:
    void OpenWindow(TipInfo* info);

  protected:
    void InitCtrl() override;
    void OnBtnOK() override;

  private:
    engine::ui::Text* txtDesc = nullptr;
};
