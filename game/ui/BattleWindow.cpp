/*
 * Runs the main play screen's overlay: side buttons, counter and bottom panels, boost text, guide
 * hand and tips. Bus messages arrive through the kHandlers table, and most handlers just show or
 * hide a control through PopInOut. RefreshBtn recomputes the buttons from the guide, the income
 * and the unlocked lands, while single messages adjust one control in between. Taps open another
 * window or send a message on. The panels and the fly reward are started in InitMsg and stopped in
 * ClearMsg along with the listeners.
 */
#include "ui/BattleWindow.h"

#include "economy/ADBoosts.h"
#include "economy/BoostMul.h"
#include "economy/GuideSteps.h"
#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/GuideMgr.h"
#include "scene/CameraMgr.h"
#include "scene/DeckNodes.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "ui/ListenMessages.h"
#include "ui/PopInOut.h"
#include "ui/Util.h"

namespace {

// The guide's steps that the deck window answers.
constexpr int kGuideHandStep = GuideStep::ZoomBack;

// Lets a button missing from the layout pass on as a null node instead of being dereferenced.
engine::Node* NodeOf(engine::ui::Button* button) {
    return button ? &button->GetNode() : nullptr;
}

}  // namespace

// One table serves both registering and unregistering, so the two cannot drift apart. A new
// message needs a row here and a handler that takes Args.
const std::pair<SendType, BattleWindow::Handler> BattleWindow::kHandlers[] = {
    {SendType::UseAD, &BattleWindow::UseAD},
    {SendType::SetGuide, &BattleWindow::SetGuide},
    {SendType::DisableHand, &BattleWindow::DisableHand},
    {SendType::TotalBoostMulChange, &BattleWindow::TotalBoostMulChange},
    {SendType::EnableNewBtn, &BattleWindow::EnableNewBtn},
    {SendType::EnableUIBtn, &BattleWindow::EnableUIBtn},
    {SendType::SetCanEnableNextTip, &BattleWindow::SetCanEnableNextTip},
    {SendType::EnableNextTip, &BattleWindow::EnableNextTip},
    {SendType::EnableBtnBattle, &BattleWindow::EnableBtnBattle},
    {SendType::RefreshWorld, &BattleWindow::RefreshWorld},
    {SendType::StopWorld, &BattleWindow::StopWorld},
    {SendType::ResetFinishInit, &BattleWindow::ResetFinishInit},
};

void BattleWindow::InitCtrl() {
    if (engine::Node* reward = GetNode().Find("FlyReward"))
        flyReward = reward->GetOrAddComponent<FlyRewardProxy>();
    counterPanel.Bind(GetNode().Find("CounterPanel"));
    bottomPanel.Bind(GetNode().Find("Bottom"));
    btnDouble = FindCtrl<engine::ui::Button>("Right/btnDouble");
    btnSpin = FindCtrl<engine::ui::Button>("Right/btnSpin");
    hand = GetNode().Find("hand");
    boostGO = GetNode().Find("BoostMul");
    txtBoost = FindCtrl<engine::ui::Text>("BoostMul/txt");
    btnNew = FindCtrl<engine::ui::Button>("btnNew");
    nextTip = GetNode().Find("nextTip");
    btnBattle = FindCtrl<engine::ui::Button>("btnBattle");
}

void BattleWindow::OnPreOpen() {
    if (flyReward) flyReward->GetNode().SetLocalScale(engine::Vec3(CameraMgr::Instance().flyScale));
    counterPanel.OnPreOpen();
    // The window is still hidden at this point, so the controls are put in place without animation
    // here and in the two lines below.
    RefreshBtn(false);
    PopInOut::Set(hand, false, false);
    PopInOut::Set(nextTip, false, false);
    RefreshBoost();
}

void BattleWindow::InitMsg() {
    counterPanel.InitMsg();
    bottomPanel.OnOpen();
    if (flyReward) flyReward->OnOpen();
    Buttons(true);
    // Uses the same table as ClearMsg, with true to add the handlers and false to remove them.
    ListenMessages(this, true, kHandlers);
}

void BattleWindow::ClearMsg() {
    counterPanel.ClearMsg();
    bottomPanel.OnClose();
    if (flyReward) flyReward->OnClose();
    Buttons(false);
    ListenMessages(this, false, kHandlers);
}

void BattleWindow::Buttons(bool listen) {
    ListenButtons(this, listen,
                  {{btnDouble, &BattleWindow::OnDouble},
                   {btnSpin, &BattleWindow::OnSpin},
                   {btnNew, &BattleWindow::OnNew},
                   {btnBattle, &BattleWindow::OnBattle}});
}

void BattleWindow::Update() {
    // The fly reward has no update of its own here: it advances one step per call of this method.
    if (flyReward) flyReward->Step();
}

bool BattleWindow::CheckNextTipEnable() const {
    return PopInOut::IsShown(nextTip);
}

bool BattleWindow::CheckHand() const {
    return PopInOut::IsShown(hand);
}

void BattleWindow::EnableWindow(bool enable) {
    if (IsEmpty()) return;
    ShowObject(enable);
}

bool BattleWindow::ShowCondition() {
    // False during the guide, and false while income per second is 0, so a new world starts
    // without these buttons.
    return !GuideMgr::Instance().IsGuide() && WorldMgr::Instance().SecondIncome() > 0;
}

bool BattleWindow::FightCondition() {
    // One unlocked land is not enough: the count must be at least 2, and kFightShown must be on as
    // well.
    return kFightShown && WorldMgr::Instance().GetUnlockLandCount() > 1;
}

// The double-income button also stays away while its boost runs.
void BattleWindow::RefreshBtn(bool animate) {
    bool show = ShowCondition();
    bottomPanel.ShowBtn(show);
    PopInOut::Set(NodeOf(btnDouble), show && !ADBoosts::Get().doubleGainInUse(), animate);
    PopInOut::Set(NodeOf(btnSpin), show, animate);
    // SetEnable is the animated way; the instant one sets the panel's item directly, because
    // SetEnable takes no animate flag.
    if (animate)
        counterPanel.SetEnable(show);
    else
        PopInOut::Set(counterPanel.itemGO, show, false);
    PopInOut::Set(NodeOf(btnBattle), show && FightCondition(), animate);
    // A refresh always hides this button; it comes back only with an EnableNewBtn message.
    PopInOut::Set(NodeOf(btnNew), false, animate);
}

void BattleWindow::RefreshBoost() {
    std::string text = BoostMul::Get().GetBoostMulDes();
    if (txtBoost) deck::SetText(txtBoost, text);
    // An empty text hides the boost. HasOpen alone would not do: DoOpen sets it before OnPreOpen,
    // when the object of a closed window is still inactive, so ActiveSelf is needed to keep that
    // first refresh free of animation.
    PopInOut::Set(boostGO, !text.empty(), HasOpen() && GetNode().ActiveSelf());
}

void BattleWindow::UseAD(const Args& args) {
    if (args.Enum<ADType>(0) != ADType::DoubleGain) return;
    // Argument 1 tells whether the boost is in use: true hides the button, false shows it again if
    // ShowCondition holds.
    PopInOut::Set(NodeOf(btnDouble), !args.Bool(1) && ShowCondition());
}

void BattleWindow::SetGuide(const Args& args) {
    if (args.Enum<GuideType>(0) != GuideType::NormalGuide) return;
    // The message carries just the guide type; the step is read from the manager, so it must be up
    // to date before the message is sent.
    int step = GuideMgr::Instance().GuideNum();
    // The end of the guide brings in the controls that ShowCondition held back. The double button
    // waits for income and the battle button for FightCondition.
    if (step == GuideMgr::MAX_GUIDE) {
        bool earns = WorldMgr::Instance().SecondIncome() > 0;
        if (earns) PopInOut::Set(NodeOf(btnDouble), true);
        bottomPanel.ShowBtn(true);
        PopInOut::Set(NodeOf(btnSpin), true);
        counterPanel.SetEnable(true);
        if (FightCondition()) PopInOut::Set(NodeOf(btnBattle), true);
    } else if (step == kGuideHandStep) {
        PopInOut::Set(hand, true);
    }
}

void BattleWindow::DisableHand(const Args&) {
    PopInOut::Set(hand, false);
}

void BattleWindow::TotalBoostMulChange(const Args&) {
    RefreshBoost();
}

void BattleWindow::EnableNewBtn(const Args& args) {
    PopInOut::Set(NodeOf(btnNew), !GuideMgr::Instance().IsGuide() && args.Bool(0));
}

void BattleWindow::EnableUIBtn(const Args&) {
    RefreshBtn(true);
}

void BattleWindow::SetCanEnableNextTip(const Args& args) {
    // Remembers the setting and also applies it to the tip at once.
    canEnableTip = args.Bool(0);
    PopInOut::Set(nextTip, canEnableTip);
}

void BattleWindow::EnableNextTip(const Args& args) {
    PopInOut::Set(nextTip, args.Bool(0));
}

void BattleWindow::EnableBtnBattle(const Args&) {
    PopInOut::Set(NodeOf(btnBattle), FightCondition());
}

void BattleWindow::RefreshWorld(const Args&) {
    RefreshBtn(true);
}

void BattleWindow::StopWorld(const Args& args) {
    bool isStop = args.Bool(0);
    if (flyReward) flyReward->StopWorld(isStop);
    // Fades the object but does not close the window. ClearMsg is not run, so the handlers stay
    // registered and a later StopWorld with false can bring the window back.
    EnableWindow(!isStop);
}

void BattleWindow::ResetFinishInit(const Args&) {
    // Hide is called just for a reward in view, so one that is not shown is left as it is.
    if (flyReward && flyReward->IsShown()) flyReward->Hide();
}

void BattleWindow::OnDouble() {
    Util::PlayClick();
    // The manager finds windows by class name, so this string has to change together with the
    // class.
    WindowMgr::Instance().OpenWindow("FlyRewardWindow");
}

void BattleWindow::OnSpin() {
    Util::PlayClick();
    WindowMgr::Instance().OpenWindow("SpinWindow");
}

void BattleWindow::OnNew() {
    Util::PlayClick();
    // The tap only announces the wish; whoever handles LookAtLine does the work.
    Send::SendMsg(SendType::LookAtLine);
}

void BattleWindow::OnBattle() {
    Util::PlayClick();
    // Opens no window itself: it asks for the Map darkening over the bus, with true as the second
    // argument.
    Send::SendMsg(SendType::EnableDark, Args::Of(DarkType::Map, true));
}
