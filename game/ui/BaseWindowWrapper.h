#pragma once
#include "engine/core/TypeName.h"
#include "ui/BaseWindow.h"
#include "ui/WindowMgr.h"

// Typed access to the one window of class T: `class SpinWindow : public
// BaseWindowWrapper<SpinWindow>`.
template <typename T>
class BaseWindowWrapper : public BaseWindow {
  public:
    // The window, made hidden on the first access and not opened. When it cannot be made this is
    // an empty stand-in (IsEmpty): safe to call, and the manager logs and ignores its openings.
    static T& Instance() {
        if (!instance_) instance_ = dynamic_cast<T*>(WindowMgr::Instance().GetWindow(Name()));
        return instance_ ? *instance_ : StandIn();
    }
    static const std::string& Name() { return engine::TypeName<T>(); }

  protected:
    void OnCreate() override {
        // Reachable from its own InitCtrl.
        if (!instance_) instance_ = static_cast<T*>(this);
        BaseWindow::OnCreate();
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
        BaseWindow::OnDestroy();
    }

  private:
    static T& StandIn() {
        static T standIn;
        standIn.isEmpty = true;
        return standIn;
    }

    static inline T* instance_ = nullptr;
};
