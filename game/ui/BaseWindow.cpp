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
    if (name_.empty()) name_ = engine::UnqualifiedTypeName(typeid(*this));
    return name_;
}

void BaseWindow::CloseWindow() {
    WindowMgr::Instance().CloseWindow(WindowName());
}

void BaseWindow::OnCreate() {
    AddClose();
    InitCtrl();
    canvasGroup = GetNode().GetOrAddComponent<engine::ui::CanvasGroup>();
}

void BaseWindow::OnDestroy() {
    DestroyUI();
}

void BaseWindow::AddClose() {
    if (!windowInfo().closeOnEmpty || emptyClose) return;
    auto piece = LocalAssetMgr::Instance().Load_UIPrefab("WindowClose");
    if (!piece) return;
    emptyClose = piece->Instantiate(&GetNode());
    emptyClose->SetLayer(GetNode().Layer());
    emptyClose->SetName("EmptyClose");
    emptyClose->SetAsFirstSibling();
    if (auto* button = emptyClose->GetComponent<engine::ui::Button>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, &BaseWindow::CloseWindow);
    }
}

void BaseWindow::DoOpen() {
    hasOpen = true;
    ResetWindow();
    OnPreOpen();
    InitMsg();
    GetNode().SetActive(true);
    PlayOpenAnim();
    AddMask();
}

void BaseWindow::DoClose(bool anim) {
    hasOpen = false;
    ClearMsg();
    OnPreClose();
    if (anim) {
        PlayCloseAnim();
    } else {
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
        if (opening) {
            OnOpen();
        } else {
            OnClose();
        }
    });
}

engine::Tween BaseWindow::FadeTo(float alpha) {
    engine::ui::CanvasGroup* group = canvasGroup;
    return Own(engine::Tweens::To<float>([group] { return group->GetAlpha(); },
                                         [group](const float& value) { group->SetAlpha(value); },
                                         alpha, windowInfo().animTime));
}

void BaseWindow::PlayOpenAnim() {
    StopAnim();
    const WindowInfo& info = windowInfo();
    engine::Node& node = GetNode();
    switch (info.openAnimType) {
        case OpenAnimType::None:
            OnOpen();
            break;
        case OpenAnimType::Position:
            node.SetLocalPosition(info.defaultPos);
            Track(engine::Tweens::Move(node, info.openPos, info.animTime, engine::Space::Local),
                  true);
            break;
        case OpenAnimType::Scale:
            node.SetLocalScale(0.0f);
            Track(engine::Tweens::Scale(node, 1.0f, info.animTime), true);
            break;
        case OpenAnimType::Alpha:
            canvasGroup->SetAlpha(0);
            Track(FadeTo(1), true);
            break;
        case OpenAnimType::ScaleAndAlpha:
            canvasGroup->SetAlpha(0);
            node.SetLocalScale(0.0f);
            FadeTo(1);
            Track(engine::Tweens::Scale(node, 1.0f, info.animTime), true);
            break;
        case OpenAnimType::Custom:
            OnOpen();
            engine::Log::Error("未实现");
            break;
    }
}

void BaseWindow::PlayCloseAnim() {
    StopAnim();
    const WindowInfo& info = windowInfo();
    engine::Node& node = GetNode();
    switch (info.closeAnimType) {
        case OpenAnimType::None:
            OnClose();
            break;
        case OpenAnimType::Position:
            node.SetLocalPosition(info.openPos);
            Track(engine::Tweens::Move(node, info.defaultPos, info.animTime, engine::Space::Local),
                  false);
            break;
        case OpenAnimType::Scale:
            Track(engine::Tweens::Scale(node, 0.0f, info.animTime), false);
            break;
        case OpenAnimType::Alpha:
            Track(FadeTo(0), false);
            break;
        case OpenAnimType::ScaleAndAlpha:
            FadeTo(0);
            Track(engine::Tweens::Scale(node, 0.0f, info.animTime), false);
            break;
        case OpenAnimType::Custom:
            OnClose();
            engine::Log::Error("未实现");
            break;
    }
}
