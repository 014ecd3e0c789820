/*
 * Shows a sub-panel and listens to its one button, which opens the CEO window. Bind must come
 * before SetData.
 */
#include "ui/CEOPanelProxy.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "scene/DeckNodes.h"
#include "ui/ListenButtons.h"
#include "ui/PopInOut.h"
#include "ui/Util.h"
#include "ui/WindowMgr.h"

void CEOPanelProxy::Bind(engine::Node* panel) {
    ItemGO = panel;
    btnCEO = panel ? deck::FindComponent<engine::ui::Button>(panel, "Ceo00/BtnCeo", "CEOPanelProxy")
                   : nullptr;
}

void CEOPanelProxy::SetData() {
    // The flag lets SetData run repeatedly without adding a second listener, which would open the
    // window twice per click, and lets ClearData run without a SetData before it.
    if (!listening_) ListenButtons(this, true, {{btnCEO, &CEOPanelProxy::OnCEO}});
    listening_ = true;
    PopInOut::Set(ItemGO, true);
}

void CEOPanelProxy::ClearData() {
    if (listening_) ListenButtons(this, false, {{btnCEO, &CEOPanelProxy::OnCEO}});
    listening_ = false;
    PopInOut::Set(ItemGO, false);
}

void CEOPanelProxy::OnCEO() {
    Util::PlayClick();
    WindowMgr::Instance().OpenWindow("CEOWindow");
}
