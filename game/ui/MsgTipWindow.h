#pragma once
#include <string>

#include "ui/BaseWindowWrapper.h"

// The message bar for short refusals ("Not Enough Money").
class MsgTipWindow : public BaseWindowWrapper<MsgTipWindow> {
  public:
    // Opens the bar with `tipDesc`, a language key; a message while one is shown replaces it.
    void SetTip(const std::string& tipDesc);
    const std::string& TipText() const { return tipText_; }

  private:
    std::string tipText_;
};
