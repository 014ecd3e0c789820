/*
 * Carries a window through its life: creation, opening, closing and the animations between. DoOpen
 * and DoClose run the hooks in a fixed order and hand over to PlayAnim, which either finishes at
 * once or tracks a tween whose completion calls OnOpen or OnClose. All tweens are tagged with the
 * window as their target, so StopAnim can drop them together. The mask is taken at opening and
 * given back in OnClose, or on destruction if the manager still knew the window.
 */
#include "ui/BaseWindow.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/LocalAssetMgr.h"
#include "ui/MaskItemView.h"
#include "ui/WindowInfo.h"
#include "ui/WindowMgr.h"

const WindowInfo& BaseWindow::windowInfo() const {
    if (m_windowInfo) return *m_windowInfo;
    if (isEmpty) {
        static const WindowInfo defaults;
        return defaults;
    }
    m_windowInfo = GetNode().GetComponent<WindowInfo>();
    if (!m_windowInfo) {
        engine::Log::Warning(GetNode().Name() + " has no WindowInfo: the defaults apply");
        m_windowInfo = GetNode().AddComponent<WindowInfo>();
    }
    return *m_windowInfo;
}

const std::string& BaseWindow::WindowName() const {
    // The typeid of *this gives the most derived class, but inside a base constructor or
    // destructor it would give the base. As the first result is kept, the first call must come
    // after construction.
    if (name_.empty()) name_ = engine::UnqualifiedTypeName(typeid(*this));
    return name_;
}

void BaseWindow::CloseWindow() {
    WindowMgr::Instance().CloseWindow(WindowName());
}

void BaseWindow::OnCreate() {
    AddClose();
    InitCtrl();
    // Set after InitCtrl, so an InitCtrl override still finds canvasGroup null.
    canvasGroup = GetNode().GetOrAddComponent<engine::ui::CanvasGroup>();
}

void BaseWindow::OnDestroy() {
    // The order of the tests matters: Forget is asked only while a manager exists, and the mask is
    // cleared only if Forget returns true.
    if (WindowMgr::Exists() && WindowMgr::Instance().Forget(*this) && mask) mask->ClearData();
    DestroyUI();
}

void BaseWindow::AddClose() {
    if (!windowInfo().closeOnEmpty || emptyClose) return;
    auto piece = LocalAssetMgr::Instance().Load_UIPrefab("WindowClose");
    if (!piece) return;
    emptyClose = piece->Instantiate(&GetNode());
    emptyClose->SetLayer(GetNode().Layer());
    emptyClose->SetName("EmptyClose");
    // As the first sibling it lies behind the content, which therefore receives its own taps
    // first.
    emptyClose->SetAsFirstSibling();
    if (auto* button = emptyClose->GetComponent<engine::ui::Button>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, &BaseWindow::OnEmptyClick);
    }
}

void BaseWindow::DoOpen() {
    hasOpen = true;
    // Comes before OnPreOpen, so that a position, scale or alpha set by that hook is not
    // overwritten by the reset.
    ResetWindow();
    OnPreOpen();
    InitMsg();
    GetNode().SetActive(true);
    // With OpenAnimType::None this calls OnOpen immediately, so OnOpen then runs before AddMask
    // and must not count on the new mask.
    PlayOpenAnim();
    AddMask();
}

void BaseWindow::DoClose(bool anim) {
    hasOpen = false;
    // Messages stop before the animation starts, so the handlers no longer react while the window
    // is on its way out.
    ClearMsg();
    OnPreClose();
    if (anim) {
        PlayCloseAnim();
    } else {
        // Without this a running opening tween could still complete and call OnOpen on a closed
        // window.
        StopAnim();
        OnClose();
    }
}

void BaseWindow::OnClose() {
    if (mask) {
        mask->ClearData();
        mask = nullptr;
    }
    GetNode().SetActive(false);
}

void BaseWindow::ResetWindow() {
    // Undoes what the last closing left behind, such as scale 0 after Scale or alpha 0 after
    // Alpha.
    GetNode().SetLocalPosition(windowInfo().openPos);
    GetNode().SetLocalScale(1.0f);
    canvasGroup->SetAlpha(1);
}

void BaseWindow::AddMask() {
    if (!windowInfo().mask) return;
    if (mask) mask->ClearData();
    mask = WindowMgr::Instance().GetMaskView(GetNode());
}

void BaseWindow::StopAnim() {
    // Also stops tweens that `tweener` does not hold: the ShowObject fade and the alpha half of
    // ScaleAndAlpha.
    engine::Tweens::KillAll(this);
    tweener = {};
}

engine::Tween BaseWindow::Own(engine::Tween tween) {
    return tween.SetTarget(this).BindTo(GetNode()).SetUnscaled();
}

void BaseWindow::Track(engine::Tween tween, bool opening) {
    // Forgotten before the hook runs, so that an animation the hook starts stays tracked.
    tweener = Own(tween).OnComplete([this, opening] {
        tweener = {};
        Finish(opening);
    });
}

void BaseWindow::Finish(bool opening) {
    if (opening) {
        OnOpen();
    } else {
        OnClose();
    }
}

engine::Tween BaseWindow::FadeTo(float alpha) {
    return FadeTo(alpha, windowInfo().animTime);
}

engine::Tween BaseWindow::FadeTo(float alpha, float seconds) {
    engine::ui::CanvasGroup* group = canvasGroup;
    return Own(engine::Tweens::To<float>([group] { return group->GetAlpha(); },
                                         [group](const float& value) { group->SetAlpha(value); },
                                         alpha, seconds));
}

void BaseWindow::ShowObject(bool show) {
    engine::Node& node = GetNode();
    objectFade_.Kill();
    if (!canvasGroup) {
        node.SetActive(show);
        return;
    }
    if (show) {
        // A hidden object starts at alpha 0. One caught while fading out, say at 0.4, goes on from
        // 0.4 to 1 without a jump.
        if (!node.ActiveSelf()) {
            canvasGroup->SetAlpha(0);
            node.SetActive(true);
        }
        objectFade_ = FadeTo(1, kObjectFadeSeconds);
        return;
    }
    if (!node.ActiveSelf()) return;
    objectFade_ = FadeTo(0, kObjectFadeSeconds).OnComplete([this] { GetNode().SetActive(false); });
}

void BaseWindow::PlayOpenAnim() {
    PlayAnim(windowInfo().openAnimType, true);
}

void BaseWindow::PlayCloseAnim() {
    PlayAnim(windowInfo().closeAnimType, false);
}

// An opening starts hidden (moved away, shrunk, transparent) and goes to the open state; a
// closing goes from where the window is to the hidden state, except that a slide starts at
// `openPos`.
void BaseWindow::PlayAnim(OpenAnimType type, bool opening) {
    StopAnim();
    const WindowInfo& info = windowInfo();
    engine::Node& node = GetNode();
    // The end value for both scale and alpha: 1 when opening, 0 when closing.
    const float shown = opening ? 1.0f : 0.0f;
    switch (type) {
        case OpenAnimType::None:
            Finish(opening);
            break;
        case OpenAnimType::Position:
            node.SetLocalPosition(opening ? info.defaultPos : info.openPos);
            Track(engine::Tweens::Move(node, opening ? info.openPos : info.defaultPos,
                                       info.animTime, engine::Space::Local),
                  opening);
            break;
        case OpenAnimType::Scale:
            if (opening) node.SetLocalScale(0.0f);
            Track(engine::Tweens::Scale(node, shown, info.animTime), opening);
            break;
        case OpenAnimType::Alpha:
            if (opening) canvasGroup->SetAlpha(0);
            Track(FadeTo(shown), opening);
            break;
        case OpenAnimType::ScaleAndAlpha:
            if (opening) {
                canvasGroup->SetAlpha(0);
                node.SetLocalScale(0.0f);
            }
            // Left untracked on purpose: it lasts as long as the scale tween below, and tracking
            // both would call Finish twice.
            FadeTo(shown);
            Track(engine::Tweens::Scale(node, shown, info.animTime), opening);
            break;
        case OpenAnimType::Custom:
            Finish(opening);
            engine::Log::Error("未实现");
            break;
    }
}
