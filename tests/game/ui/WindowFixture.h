#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/WindowMgr.h"

// Hook calls of the test windows in order: "PlainWindow.InitCtrl", "PlainWindow.OnPreOpen hidden".
std::vector<std::string>& HookLog();
// The hook calls of one window, without its name: "OnOpen shown".
std::vector<std::string> HooksOf(const std::string& window);

// A window that writes every hook it hears to HookLog, with whether it was shown then.
template <typename T>
class RecordingWindow : public BaseWindowWrapper<T> {
  protected:
    // While the window is being made; whether it is shown then says nothing.
    void InitCtrl() override { HookLog().push_back(this->WindowName() + ".InitCtrl"); }
    void OnPreOpen() override { Record("OnPreOpen"); }
    void OnOpen() override { Record("OnOpen"); }
    void OnPreClose() override { Record("OnPreClose"); }
    void OnClose() override {
        Record("OnClose");
        BaseWindow::OnClose();
    }
    void InitMsg() override { Record("InitMsg"); }
    void ClearMsg() override { Record("ClearMsg"); }

  private:
    void Record(const char* hook) {
        const bool shown = this->GetNode().ActiveSelf();
        HookLog().push_back(this->WindowName() + "." + hook + (shown ? " shown" : " hidden"));
    }
};

// The test windows; their layouts are in tests/fixtures/ui, one per class. A layout's WindowInfo
// says what the window is for.
class PlainWindow : public RecordingWindow<PlainWindow> {};
class ScaleWindow : public RecordingWindow<ScaleWindow> {};
class FadeWindow : public RecordingWindow<FadeWindow> {};
class PopWindow : public RecordingWindow<PopWindow> {};
class SlideWindow : public RecordingWindow<SlideWindow> {};
class CustomWindow : public RecordingWindow<CustomWindow> {};
class MaskedWindow : public RecordingWindow<MaskedWindow> {};
class OtherMaskedWindow : public RecordingWindow<OtherMaskedWindow> {};
class ThirdMaskedWindow : public RecordingWindow<ThirdMaskedWindow> {};
class TapWindow : public RecordingWindow<TapWindow> {};
class OtherTapWindow : public RecordingWindow<OtherTapWindow> {};
// No layout.
class MissingWindow : public RecordingWindow<MissingWindow> {};

// An engine over the test layouts and the game's interface pieces ("WindowClose",
// "WindowMask"), with the test windows registered.
class WindowFixture : public EngineFixture {
  protected:
    WindowFixture();
    ~WindowFixture() override;

    WindowMgr& Windows() { return WindowMgr::Instance(); }
    // Takes a layout or piece ("ui/Win_MsgTipWindow") out of this test's assets.
    void RemoveAsset(const std::string& path);
    // Frames of 1/60 s for `seconds`.
    void RunSeconds(float seconds);
    // A press and release at one screen point (pixels from the bottom left) through the input.
    void Tap(engine::Vec2 pixels);

    TempDir assets_;
};
