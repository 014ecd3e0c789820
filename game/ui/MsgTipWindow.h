#pragma once
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/DescMgr.h"

namespace engine::ui {
class Text;
}

// The message bar for short refusals ("Not Enough Money"): it unfolds, stays a second and folds
// away. A message while one is shown replaces the text and starts the second again, also while
// the bar is folding away.
class MsgTipWindow : public BaseWindowWrapper<MsgTipWindow> {
  public:
    // The refusal's text.
    void SetTip(DescType type);
    // `tipDesc` is a language key.
    void SetTip(const std::string& tipDesc);
    // `format` is a language key whose "{0}", "{1}" ... are filled with `args`.
    void SetTipFormat(const std::string& format, const std::vector<std::string>& args);
    // The key shown last; for a formatted message, its text in the current language.
    const std::string& TipText() const { return tipText_; }
    bool IsFolding() const { return folding_; }

    static constexpr float kFoldSeconds = 0.1f;

  protected:
    void InitCtrl() override;
    void OnOpen() override;
    void OnClose() override;
    void Update() override;

  private:
    void Show(const std::string& key, const std::vector<std::string>* args);
    void Unfold();
    void Fold();

    engine::ui::Text* txtDesc = nullptr;
    float closeConter = 0;
    float closeDuration = 1;
    engine::Node* bg = nullptr;
    engine::Tween fold_;
    bool folding_ = false;
    std::string tipText_;
};
