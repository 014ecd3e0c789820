#pragma once
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "ui/ListenButtons.h"
#include "ui/WindowInfo.h"

namespace engine::ui {
class CanvasGroup;
}
class MaskItemView;

// Base of every window. The window manager makes a window once, hidden, from its layout, and
// opens and closes it by name; it is never destroyed during play. The hooks run in this order:
// InitCtrl once when the window is made; on opening OnPreOpen (still hidden), InitMsg, the window
// shows, and OnOpen when the opening animation has finished; on closing ClearMsg, OnPreClose, and
// OnClose when the closing animation has finished. An opening stops a running closing animation
// and a closing a running opening one, whose last hook is then skipped. Animations run on
// unscaled time with the default easing.
class BaseWindow : public engine::Component {
  public:
    // The layout's settings, read from the window's own object on first use.
    const WindowInfo& windowInfo() const;
    // The simple name of the window's class: its key in the window manager and part of the path
    // of its layout.
    const std::string& WindowName() const;
    // From the moment an opening starts until a closing starts.
    bool HasOpen() const { return hasOpen; }
    // The stand-in that a window accessor gives when the window could not be made: nothing
    // about it is shown, and the window manager refuses to open or close it.
    bool IsEmpty() const { return isEmpty; }

  protected:
    virtual void InitCtrl() {}
    // The window object is destroyed.
    virtual void DestroyUI() {}
    virtual void OnPreOpen() {}
    virtual void OnOpen() {}
    virtual void OnPreClose() {}
    // Releases the mask and hides the window: overrides call it.
    virtual void OnClose();
    // Button listeners and bus handlers: registered while the window is open.
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    // Not called by the framework.
    virtual void InitBtn() {}
    // A tap outside the content of a `closeOnEmpty` window: closes it.
    virtual void OnEmptyClick() { CloseWindow(); }

  public:
    // Asks the window manager to close this window.
    virtual void CloseWindow();

    static constexpr float kObjectFadeSeconds = 0.15f;

  protected:
    // The control T on the child at `path` below the window; nullptr, with a warning naming the
    // path, when the layout lacks it.
    template <typename T>
    T* FindCtrl(std::string_view path) const {
        engine::Node* child = GetNode().Find(path);
        T* control = child ? child->GetComponent<T>() : nullptr;
        if (!control)
            engine::Log::Warning(GetNode().Name() + " has no control at " + std::string(path));
        return control;
    }

    // Shows or hides the window's object without opening or closing it, fading over
    // kObjectFadeSeconds; an opening or a closing stops the fade.
    void ShowObject(bool show);

    void OnCreate() override;
    void OnDestroy() override;

    // The full-size button behind the content that closes a window with `closeOnEmpty`.
    engine::Node* emptyClose = nullptr;
    MaskItemView* mask = nullptr;
    bool hasOpen = false;
    // The running opening or closing animation.
    engine::Tween tweener;
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    bool isEmpty = false;

  private:
    friend class WindowMgr;
    void DoOpen();
    void DoClose(bool anim);

    void AddClose();
    void ResetWindow();
    void PlayOpenAnim();
    void PlayCloseAnim();
    void PlayAnim(OpenAnimType type, bool opening);
    // OnOpen after an opening, OnClose after a closing.
    void Finish(bool opening);
    void AddMask();
    void StopAnim();
    // A tween of this window's own animations: on unscaled time, gone with the window.
    engine::Tween Own(engine::Tween tween);
    // The tween whose end finishes the opening (or the closing).
    void Track(engine::Tween tween, bool opening);
    engine::Tween FadeTo(float alpha);
    engine::Tween FadeTo(float alpha, float seconds);

    engine::Tween objectFade_;
    mutable WindowInfo* m_windowInfo = nullptr;
    mutable std::string name_;
};
