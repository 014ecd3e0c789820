#pragma once
#include <string>

#include "ui/BaseWindowWrapper.h"

namespace engine::ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine::ui

// The progress as a code: shown to copy or to keep as a file (export), or taken from a pasted
// code or a picked file (import). An import checks the whole code first; a damaged one
// changes nothing.
class SaveCodeWindow : public BaseWindowWrapper<SaveCodeWindow> {
  public:
    enum class Mode { Export, Import };

    // Opens with the code of the progress as it stands.
    void ShowExport();
    // Opens with an empty field to paste a code into.
    void ShowImport();
    Mode CurMode() const { return mode_; }
    // The code shown (export) or typed in (import).
    std::string Code() const;

  protected:
    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

  private:
    void Show(Mode mode);
    void Buttons(bool listen);
    void OnCopy();
    void OnFile();
    void OnImport();
    void OnBtnClose();
    void OnCodeChanged();
    // The import button is green once there is a code to import.
    void RefreshImport();

    Mode mode_ = Mode::Export;
    engine::ui::Text* txtTitle = nullptr;
    engine::ui::Text* txtDesc = nullptr;
    engine::ui::InputField* inputCode = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::Button* btnCopy = nullptr;
    engine::ui::Button* btnFile = nullptr;
    engine::ui::Text* txtFile = nullptr;
    engine::ui::Button* btnImport = nullptr;
};
