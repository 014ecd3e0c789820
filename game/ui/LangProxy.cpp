/*
 * Renders a text from its language key at creation and again whenever LangChange arrives. Only a
 * proxy that found a text registers, and registered_ keeps the removal in OnDestroy matched to
 * that.
 */
#include "ui/LangProxy.h"

#include <nlohmann/json.hpp>

#include "engine/resources/JsonParams.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "refdata/RefLanguage.h"
#include "shell/Send.h"

std::unique_ptr<engine::Component> LangProxy::FromParams(const nlohmann::json& params) {
    auto proxy = std::make_unique<LangProxy>();
    engine::params::Read(params, "key", proxy->key);
    return proxy;
}

void LangProxy::OnCreate() {
    txt = GetNode().GetComponent<engine::ui::Text>();
    if (!txt) return;
    if (!isDynamic) {
        // The authored text is read as the key before Render replaces it with the translation. A
        // dynamic proxy skips this and waits for its key from code.
        langKey = key.empty() ? txt->GetText() : key;
        Render();
    }
    Send::RegisterMsg(SendType::LangChange, this, &LangProxy::LangChange);
    registered_ = true;
}

void LangProxy::OnDestroy() {
    // The bus must not call a proxy that is gone.
    if (registered_ && Send::Exists())
        Send::UnregisterMsg(SendType::LangChange, this, &LangProxy::LangChange);
    registered_ = false;
    txt = nullptr;
}

void LangProxy::LangChange(const Args& /*args*/) {
    Render();
}

void LangProxy::Render() {
    if (!txt || txt->IsDestroyed()) return;
    txt->SetText(langValue ? RefLanguage::GetValueParam(langKey, *langValue)
                           : RefLanguage::GetValue(langKey));
}
