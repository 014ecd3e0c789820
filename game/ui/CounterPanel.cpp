/*
 * Connects the panel's controls to game messages and button taps. Bind has to come first, since
 * the other methods work on the pointers it fills; then OnPreOpen resets what is visible, and
 * InitMsg and ClearMsg switch the listening on and off as a pair. From then on messages drive the
 * display: the boost timers and the aircraft-change button appear and vanish by what arrives, and
 * the panel keeps no boost state of its own.
 */
#include "ui/CounterPanel.h"

#include "economy/ToolMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scene/DeckNodes.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "ui/BattleWindow.h"
#include "ui/ListenButtons.h"
#include "ui/ListenMessages.h"
#include "ui/PopInOut.h"
#include "ui/TopDataWindow.h"
#include "ui/Util.h"
#include "ui/WindowMgr.h"

namespace {
constexpr const char* kOwner = "CounterPanel";
}

void CounterPanel::Bind(engine::Node* panel) {
    itemGO = panel;
    speedGO = deck::FindChild(panel, "ADRewardTime/timeView_speed", kOwner);
    doubleGO = deck::FindChild(panel, "ADRewardTime/timeView_income", kOwner);
    txtSpeed =
        deck::FindComponent<engine::ui::Text>(panel, "ADRewardTime/timeView_speed/txt", kOwner);
    txtDouble =
        deck::FindComponent<engine::ui::Text>(panel, "ADRewardTime/timeView_income/txt", kOwner);
    btnMap = deck::FindComponent<engine::ui::Button>(panel, "btnMap", kOwner);
    // The CEO and tip parts look after their own children; this panel only passes on their root
    // nodes and the start and end of listening.
    ceoPanelProxy.Bind(deck::FindChild(panel, "CEO", kOwner));
    tipPanelProxy.Bind(deck::FindChild(panel, "Tip", kOwner));
    changePlane = deck::FindChild(panel, "ChangePlane", kOwner);
    btnChange = deck::FindComponent<engine::ui::Button>(panel, "ChangePlane/btnChange", kOwner);
}

// Within this class a timer shows again only on a UseAD message that reports it in use, and the
// change button only on EnableChangeBtn.
void CounterPanel::OnPreOpen() {
    PopInOut::Set(speedGO, false, false);
    PopInOut::Set(doubleGO, false, false);
    PopInOut::Set(changePlane, false, false);
}

// InitMsg and ClearMsg both walk this table, so a message added here is subscribed and
// unsubscribed without further code.
const std::pair<SendType, CounterPanel::Handler> CounterPanel::kHandlers[] = {
    {SendType::UseAD, &CounterPanel::UseAD},
    {SendType::RefreshADCounter, &CounterPanel::RefreshADCounter},
    {SendType::RefreshWorld, &CounterPanel::RefreshWorld},
    {SendType::EnableChangeBtn, &CounterPanel::EnableChangeBtn},
};

void CounterPanel::InitMsg() {
    tipPanelProxy.SetData();
    ceoPanelProxy.SetData();
    Buttons(true);
    ListenMessages(this, true, kHandlers);
}

// Mirrors InitMsg: whatever is started there needs its counterpart here, or it would go on after
// the panel has closed.
void CounterPanel::ClearMsg() {
    tipPanelProxy.ClearData();
    ceoPanelProxy.ClearData();
    Buttons(false);
    ListenMessages(this, false, kHandlers);
}

// The same list serves adding and removing, which keeps the two in step.
void CounterPanel::Buttons(bool listen) {
    ListenButtons(this, listen,
                  {{btnMap, &CounterPanel::OnMap}, {btnChange, &CounterPanel::OnChange}});
}

void CounterPanel::SetEnable(bool enable) {
    PopInOut::Set(itemGO, enable);
}

// Argument 0 is the boost, argument 1 whether it is running.
void CounterPanel::UseAD(const Args& args) {
    bool inUse = args.Bool(1);
    switch (args.Enum<ADType>(0)) {
        case ADType::Speed:
            PopInOut::Set(speedGO, inUse);
            break;
        case ADType::DoubleGain:
            PopInOut::Set(doubleGO, inUse);
            break;
    }
}

void CounterPanel::RefreshADCounter(const Args& args) {
    // Everything other than Speed goes to the income text, so a further ADType would need its own
    // case here as well as in UseAD.
    engine::ui::Text* text = args.Enum<ADType>(0) == ADType::Speed ? txtSpeed : txtDouble;
    // Argument 1 is the time to show; this changes the text alone, while visibility is left to
    // UseAD.
    if (text) deck::SetText(text, ToolMgr::GetTimeDesc(args.Float(1), true));
}

void CounterPanel::RefreshWorld(const Args&) {
    PopInOut::Set(speedGO, false);
    PopInOut::Set(doubleGO, false);
    PopInOut::Set(changePlane, false);
}

void CounterPanel::EnableChangeBtn(const Args&) {
    PopInOut::Set(changePlane, true);
}

void CounterPanel::OnMap() {
    Util::PlayClick();
    WindowMgr::Instance().OpenWindow("WorldWindow");
}

// Clears the deck's interface out of the way before EnterBoat is sent, so its receivers find the
// two windows already disabled. The button hides itself too and waits for the next
// EnableChangeBtn.
void CounterPanel::OnChange() {
    Util::PlayClick();
    BattleWindow::Instance().EnableWindow(false);
    TopDataWindow::Instance().EnableWindow(false);
    PopInOut::Set(changePlane, false, false);
    Send::SendMsg(SendType::EnterBoat);
}
