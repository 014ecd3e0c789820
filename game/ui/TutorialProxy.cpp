/*
 * Switches a hint child on or off by comparing the tutorial manager's current type with its own.
 * It does so once on creation and again at each CheckTutorial message until it is destroyed.
 */
#include "ui/TutorialProxy.h"

#include <nlohmann/json.hpp>

#include "engine/resources/JsonParams.h"
#include "engine/scene/Node.h"
#include "rewards/TutorialMgr.h"
#include "shell/Send.h"

std::unique_ptr<engine::Component> TutorialProxy::FromParams(const nlohmann::json& params) {
    auto proxy = std::make_unique<TutorialProxy>();
    engine::params::Read(params, "tutorialType", proxy->tutorialType);
    return proxy;
}

void TutorialProxy::OnCreate() {
    go = GetNode().ChildCount() > 0 ? GetNode().Child(0) : nullptr;
    if (go) go->SetActive(false);
    // Sets the first state directly: a type chosen before this object existed may bring no further
    // message.
    Refresh();
    Send::RegisterMsg(SendType::CheckTutorial, this, &TutorialProxy::CheckTutorial);
}

void TutorialProxy::OnDestroy() {
    Send::UnregisterMsg(SendType::CheckTutorial, this, &TutorialProxy::CheckTutorial);
}

void TutorialProxy::Refresh() {
    if (!go) return;
    bool shown = TutorialMgr::Instance().curTutorialType == tutorialType;
    // Only the child is switched, so this component's own node stays as it was.
    if (go->ActiveSelf() != shown) go->SetActive(shown);
}

void TutorialProxy::CheckTutorial(const Args&) {
    Refresh();
}
