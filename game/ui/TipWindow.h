#pragma once
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/TipInfo.h"
#include "scene/CameraMgr.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/Util.h"

// The base of the windows a tip button opens: the window holds the tip while it is open and gives
// it back, however it closes, so that its group may offer it again. Its controls stand below
// "Root/BG": "btnClose", "btnOK" (label "btnOK/txt"), "TitleBar/txtTitle", "icon".
template <typename T>
class TipWindow : public BaseWindowWrapper<T> {
  public:
    TipInfo* CurTip() const { return tipInfo; }

  protected:
    // Holds `info` for this opening; false, after `nullError`, without one. A tip the window held
    // from an earlier opening goes back first; a window that cannot show gives `info` back.
    bool Take(TipInfo* info, const char* nullError) {
        if (!info) {
            engine::Log::Error(nullError);
            return false;
        }
        if (this->IsEmpty()) {
            info->Recycle();
            return false;
        }
        if (tipInfo && tipInfo != info) GiveBack();
        tipInfo = info;
        return true;
    }
    void GiveBack() {
        if (!tipInfo) return;
        TipInfo* info = tipInfo;
        tipInfo = nullptr;
        info->Recycle();
    }
    void SetIcon(const std::string& icon) {
        if (imgIcon && !icon.empty()) imgIcon->SetSprite("UI/" + icon);
    }

    void InitCtrl() override {
        bgTrans = this->GetNode().Find("Root/BG");
        btnClose = this->template FindCtrl<engine::ui::Button>("Root/BG/btnClose");
        btnOK = this->template FindCtrl<engine::ui::Button>("Root/BG/btnOK");
        txtTitle = this->template FindCtrl<engine::ui::Text>("Root/BG/TitleBar/txtTitle");
        txtBtn = this->template FindCtrl<engine::ui::Text>("Root/BG/btnOK/txt");
        imgIcon = this->template FindCtrl<engine::ui::Image>("Root/BG/icon");
    }
    void OnPreOpen() override {
        if (bgTrans) bgTrans->SetLocalScale(engine::Vec3(CameraMgr::Instance().windowScale));
    }
    void InitMsg() override { Buttons(true); }
    void ClearMsg() override { Buttons(false); }
    void OnPreClose() override { GiveBack(); }

    virtual void OnBtnOK() = 0;
    virtual void OnBtnClose() {
        Util::PlayClick();
        this->CloseWindow();
    }
    virtual void Buttons(bool listen) {
        ListenButtons(this, listen,
                      {{btnClose, &TipWindow::OnBtnClose}, {btnOK, &TipWindow::OnBtnOK}});
    }

    engine::ui::Button* btnClose = nullptr;
    engine::ui::Button* btnOK = nullptr;
    engine::ui::Text* txtTitle = nullptr;
    engine::ui::Text* txtBtn = nullptr;
    engine::ui::Image* imgIcon = nullptr;
    engine::Node* bgTrans = nullptr;
    TipInfo* tipInfo = nullptr;
};
