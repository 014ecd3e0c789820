/*
 * Ties the component names written in layouts to the code that builds them. The small helper
 * components are built from their JSON parameters through their own FromParams, while the window
 * classes are default-constructed and ignore theirs. WindowMgr's constructor runs this, so the
 * names are known before the manager instantiates its first layout.
 */
#include "ui/WindowComponents.h"

#include "ui/AchievementWindow.h"
#include "ui/BattleWindow.h"
#include "ui/CEOWindow.h"
#include "ui/ChangePlaneWindow.h"
#include "ui/FingerGuideProxy.h"
#include "ui/FlyRewardWindow.h"
#include "ui/GoldItemWindow.h"
#include "ui/GuideWindow.h"
#include "ui/LangProxy.h"
#include "ui/LanguageWindow.h"
#include "ui/LevelInfoWindow.h"
#include "ui/LoadingWindow.h"
#include "ui/MapWindow.h"
#include "ui/MissionWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/NewPlaneWindow.h"
#include "ui/OfflineWindow.h"
#include "ui/RateWindow.h"
#include "ui/ResetFloorWindow.h"
#include "ui/ResetGameWindow.h"
#include "ui/RewardPlusBtnProxy.h"
#include "ui/RewardPlusProxy.h"
#include "ui/SaveCodeWindow.h"
#include "ui/SettingWindow.h"
#include "ui/ShopWindow.h"
#include "ui/SpinWindow.h"
#include "ui/SponsorCardWindow.h"
#include "ui/TipGiftWindow.h"
#include "ui/TipGuideWindow.h"
#include "ui/TopDataWindow.h"
#include "ui/TutorialProxy.h"
#include "ui/UpgradeLineWindow.h"
#include "ui/UpgradeWindow.h"
#include "ui/WindowInfo.h"
#include "ui/WorldWindow.h"

// A new window class needs its include and its line here. Without the line a layout naming the
// class has no factory for it, WindowMgr::CreateWindow finds no matching BaseWindow on the new
// node, and the window is remembered as one that cannot be made.
void RegisterWindowComponents() {
    // These names are spelled by hand and must match the layouts letter for letter; renaming the
    // C++ class does not change them.
    engine::ComponentRegistry::Register("WindowInfo", &WindowInfo::FromParams);
    engine::ComponentRegistry::Register("LangProxy", &LangProxy::FromParams);
    engine::ComponentRegistry::Register("RewardPlusProxy", &RewardPlusProxy::FromParams);
    engine::ComponentRegistry::Register("RewardPlusBtnProxy", &RewardPlusBtnProxy::FromParams);
    engine::ComponentRegistry::Register("TutorialProxy", &TutorialProxy::FromParams);
    engine::ComponentRegistry::Register("FingerGuideProxy", &FingerGuideProxy::FromParams);
    // Here the name comes from the type itself: BattleWindow is registered as "BattleWindow", the
    // same name OpenWindow<BattleWindow>() asks for. Renaming a window class therefore also
    // changes the name its layout has to use.
    RegisterWindowClass<BattleWindow>();
    RegisterWindowClass<ChangePlaneWindow>();
    RegisterWindowClass<FlyRewardWindow>();
    RegisterWindowClass<GuideWindow>();
    RegisterWindowClass<LanguageWindow>();
    RegisterWindowClass<LoadingWindow>();
    RegisterWindowClass<MsgTipWindow>();
    RegisterWindowClass<NewPlaneWindow>();
    RegisterWindowClass<OfflineWindow>();
    RegisterWindowClass<ResetFloorWindow>();
    RegisterWindowClass<SaveCodeWindow>();
    RegisterWindowClass<SettingWindow>();
    RegisterWindowClass<SponsorCardWindow>();
    RegisterWindowClass<TopDataWindow>();
    RegisterWindowClass<UpgradeLineWindow>();
    RegisterWindowClass<UpgradeWindow>();
    RegisterWindowClass<WorldWindow>();
    RegisterWindowClass<SpinWindow>();
    RegisterWindowClass<TipGiftWindow>();
    RegisterWindowClass<TipGuideWindow>();
    RegisterWindowClass<GoldItemWindow>();
    RegisterWindowClass<ShopWindow>();
    RegisterWindowClass<AchievementWindow>();
    RegisterWindowClass<CEOWindow>();
    RegisterWindowClass<MissionWindow>();
    RegisterWindowClass<RateWindow>();
    RegisterWindowClass<ResetGameWindow>();
    RegisterWindowClass<MapWindow>();
    RegisterWindowClass<LevelInfoWindow>();
}
