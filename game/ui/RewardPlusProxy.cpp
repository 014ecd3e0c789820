/*
 * Keeps a label at the number of advertisements left for one kind. OnCreate takes the Text on the
 * component's own node, and between OnEnable and OnDisable two messages lead to Refresh, which
 * rebuilds the whole label from the current counts and language.
 */
#include "ui/RewardPlusProxy.h"

#include <nlohmann/json.hpp>

#include "engine/resources/JsonParams.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "refdata/RefLanguage.h"
#include "rewards/ADMgr.h"
#include "shell/Send.h"
#include "ui/Util.h"

std::unique_ptr<engine::Component> RewardPlusProxy::FromParams(const nlohmann::json& params) {
    auto proxy = std::make_unique<RewardPlusProxy>();
    engine::params::Read(params, "adType", proxy->adType);
    return proxy;
}

void RewardPlusProxy::OnCreate() {
    txtPlus = GetNode().GetComponent<engine::ui::Text>();
}

void RewardPlusProxy::OnEnable() {
    // The counts or the language may have changed while the label was disabled and not listening.
    Refresh();
    Send::RegisterMsg(SendType::RewadPlusCountChange, this, &RewardPlusProxy::RewadPlusCountChange);
    // The same handler serves both messages: it ignores the arguments, and Refresh looks the words
    // up again each time.
    Send::RegisterMsg(SendType::LangChange, this, &RewardPlusProxy::RewadPlusCountChange);
    registered_ = true;
}

void RewardPlusProxy::OnDisable() {
    if (!registered_ || !Send::Exists()) return;
    Send::UnregisterMsg(SendType::RewadPlusCountChange, this,
                        &RewardPlusProxy::RewadPlusCountChange);
    Send::UnregisterMsg(SendType::LangChange, this, &RewardPlusProxy::RewadPlusCountChange);
    registered_ = false;
}

void RewardPlusProxy::RewadPlusCountChange(const Args&) {
    Refresh();
}

void RewardPlusProxy::Refresh() {
    // The stored count is of those used and the label shows the rest: with a maximum of 10 and 3
    // used it ends in 7/10.
    int left = ADMgr::MaxRewardPlusCount - ADMgr::Instance().GetRewardPlusCount(adType);
    Util::SetTextFormat(txtPlus, "{0} {1}/{2}",
                        {RefLanguage::GetValue("number of ads"), std::to_string(left),
                         std::to_string(ADMgr::MaxRewardPlusCount)});
}
