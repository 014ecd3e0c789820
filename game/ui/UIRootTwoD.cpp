/*
 * Builds the four layer canvases under one root and sorts windows into them by type. The first
 * root created registers itself as the instance, and a later one destroys itself. When the
 * registered root goes, the window manager is cleared too, so it keeps no windows whose nodes went
 * with it.
 */
#include "ui/UIRootTwoD.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "ui/WindowMgr.h"

UIRootTwoD& UIRootTwoD::Instance() {
    // The return below relies on AddComponent running OnCreate, which sets instance_.
    if (!instance_) engine::Scene::Current().CreateNode("UIRoot")->AddComponent<UIRootTwoD>();
    return *instance_;
}

void UIRootTwoD::OnCreate() {
    // A duplicate leaves before making any canvas, so the registered root stays in use.
    if (instance_ && instance_ != this) {
        engine::Log::Warning(" UIRoot2D Already Awaked !!! ");
        GetNode().Destroy();
        return;
    }
    instance_ = this;
    using engine::ui::CanvasLayer;
    normalCanvas = MakeCanvas("NormalCanvas", CanvasLayer::Normal);
    modalCanvas = MakeCanvas("ModalCanvas", CanvasLayer::Modal);
    tipCanvas = MakeCanvas("TipCanvas", CanvasLayer::Tips);
    systemCanvas = MakeCanvas("SystemCanvas", CanvasLayer::System);
}

engine::ui::Canvas* UIRootTwoD::MakeCanvas(const char* name, engine::ui::CanvasLayer layer) {
    engine::Node* node = GetNode().GetScene().CreateNode(name, &GetNode());
    auto* canvas = node->AddComponent<engine::ui::Canvas>();
    canvas->layer = layer;
    return canvas;
}

void UIRootTwoD::OnDestroy() {
    // A duplicate's destruction ends here; otherwise it would unregister the real root and clear
    // its windows.
    if (instance_ != this) return;
    instance_ = nullptr;
    // The windows and masks go with the root.
    if (WindowMgr::Exists()) WindowMgr::Instance().Clear();
}

engine::ui::Canvas* UIRootTwoD::CanvasOf(WindowType winType) const {
    switch (winType) {
        case WindowType::Normal:
            return normalCanvas;
        case WindowType::Modal:
            return modalCanvas;
        case WindowType::Tips:
            return tipCanvas;
        case WindowType::System:
            return systemCanvas;
    }
    return nullptr;
}

// With a type that has no canvas, the window stays under its present parent.
void UIRootTwoD::SortWindow(engine::Node& winTransform, WindowType winType) {
    if (engine::ui::Canvas* canvas = CanvasOf(winType))
        winTransform.SetParent(&canvas->GetNode(), false);
}
