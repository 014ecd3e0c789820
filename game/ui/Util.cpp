/*
 * Fills texts and gives tap feedback. A keyed text carries a LangProxy on its node that remembers
 * key and arguments; a plain text has that binding removed.
 */
#include "ui/Util.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "refdata/RefLanguage.h"
#include "ui/LangProxy.h"
#include "ui/SettingsMgr.h"
#include "ui/SoundMgr.h"

namespace {

// Reuses a LangProxy the node already has, so repeated setting never stacks bindings.
LangProxy* DynamicProxy(engine::ui::Text& text, const std::string& key) {
    auto* proxy = text.GetNode().GetOrAddComponent<LangProxy>();
    proxy->langKey = key;
    proxy->isDynamic = true;
    return proxy;
}

}  // namespace

void Util::SetText(engine::ui::Text* text, const std::string& key) {
    if (!text) return;
    // Drops arguments left by an earlier SetTextFormat, since this key takes none.
    DynamicProxy(*text, key)->langValue.reset();
    text->SetText(RefLanguage::GetValue(key));
}

void Util::SetTextFormat(engine::ui::Text* text, const std::string& key,
                         const std::vector<std::string>& args) {
    if (!text) return;
    DynamicProxy(*text, key)->langValue = args;
    text->SetText(RefLanguage::GetValueParam(key, args));
}

void Util::SetPlainText(engine::ui::Text* text, const std::string& value) {
    if (!text) return;
    // Only a binding marked dynamic goes; a LangProxy without that mark stays on the node.
    if (auto* proxy = text->GetNode().GetComponent<LangProxy>(); proxy && proxy->isDynamic)
        text->GetNode().RemoveComponent(proxy);
    if (text->GetText() != value) text->SetText(value);
}

void Util::PlayClick(bool vibrate) {
    SoundMgr::Instance().PlaySound("click");
    if (vibrate) SettingsMgr::Instance().Vibrate();
}
