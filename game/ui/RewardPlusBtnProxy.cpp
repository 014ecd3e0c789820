/*
 * Switches a button between its normal look and a waiting time. OnCreate finds the child controls
 * and remembers the label's place; OnEnable refreshes once and then listens for two messages, one
 * for changed counts and one that carries the time text. Both lead to Refresh, which asks ADMgr
 * whether the kind is used up, and OnDisable ends the listening.
 */
#include "ui/RewardPlusBtnProxy.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/JsonParams.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/ADMgr.h"
#include "rewards/TimeMgr.h"
#include "shell/Send.h"

namespace {

template <typename T>
T* ChildControl(engine::Node& node, const char* path) {
    engine::Node* child = node.Find(path);
    return child ? child->GetComponent<T>() : nullptr;
}

void Show(engine::Component* control, bool shown) {
    if (control) control->GetNode().SetActive(shown);
}

}  // namespace

std::unique_ptr<engine::Component> RewardPlusBtnProxy::FromParams(const nlohmann::json& params) {
    auto proxy = std::make_unique<RewardPlusBtnProxy>();
    engine::params::Read(params, "adType", proxy->adType);
    return proxy;
}

void RewardPlusBtnProxy::OnCreate() {
    imgAD = ChildControl<engine::ui::Image>(GetNode(), "imgAd");
    txtDes = ChildControl<engine::ui::Text>(GetNode(), "txt");
    txtTime = ChildControl<engine::ui::Text>(GetNode(), "txtTime");
    txtFree = ChildControl<engine::ui::Text>(GetNode(), "txtFree");
    if (txtDes)
        if (auto* rect = txtDes->GetNode().GetComponent<engine::ui::RectTransform>())
            originPos = rect->AnchoredPosition();
    // Only these two are reported as missing; Refresh copes without txtTime and txtFree.
    if (!imgAD || !txtDes) engine::Log::Error("RewardPlusBtnProxy  is null : " + GetNode().Name());
}

void RewardPlusBtnProxy::OnEnable() {
    // Messages sent while the button was disabled were not heard, so its look is brought up to
    // date first.
    Refresh(TimeMgr::Instance().GetNexDayIntervalDes());
    Send::RegisterMsg(SendType::RewadPlusCountChange, this,
                      &RewardPlusBtnProxy::RewadPlusCountChange);
    Send::RegisterMsg(SendType::RefreshRewardPlusTime, this,
                      &RewardPlusBtnProxy::RefreshRewardPlusTime);
    registered_ = true;
}

void RewardPlusBtnProxy::OnDisable() {
    // Cleared ahead of the early return, so a skip never outlasts a disable and the refresh in
    // OnEnable takes effect.
    firstSkip = false;
    if (!registered_ || !Send::Exists()) return;
    Send::UnregisterMsg(SendType::RewadPlusCountChange, this,
                        &RewardPlusBtnProxy::RewadPlusCountChange);
    Send::UnregisterMsg(SendType::RefreshRewardPlusTime, this,
                        &RewardPlusBtnProxy::RefreshRewardPlusTime);
    registered_ = false;
}

void RewardPlusBtnProxy::RewadPlusCountChange(const Args&) {
    // This message's arguments are not used, so the time text is fetched here; the other message
    // brings it as argument 0.
    Refresh(TimeMgr::Instance().GetNexDayIntervalDes());
}

void RewardPlusBtnProxy::RefreshRewardPlusTime(const Args& args) {
    Refresh(args.String(0));
}

void RewardPlusBtnProxy::Refresh(const std::string& str) {
    if (firstSkip) return;
    // Without a txtTime the button keeps its normal look even when the kind is used up. The test
    // also guarantees that txtTime is not null wherever waiting is true.
    bool waiting = txtTime && ADMgr::Instance().IsMaxRewardPlusCount(adType);
    Show(imgAD, !waiting);
    Show(txtDes, !waiting);
    Show(txtFree, !waiting);
    Show(txtTime, waiting);
    if (waiting) {
        txtTime->SetText(str);
        return;
    }
    if (txtDes)
        if (auto* rect = txtDes->GetNode().GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition(originPos);
}
