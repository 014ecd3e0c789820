#include "ui/WindowComponents.h"

#include "ui/BattleWindow.h"
#include "ui/ChangePlaneWindow.h"
#include "ui/LangProxy.h"
#include "ui/LanguageWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/NewPlaneWindow.h"
#include "ui/ResetFloorWindow.h"
#include "ui/SaveCodeWindow.h"
#include "ui/SettingWindow.h"
#include "ui/TopDataWindow.h"
#include "ui/UpgradeLineWindow.h"
#include "ui/UpgradeWindow.h"
#include "ui/WindowInfo.h"
#include "ui/WorldWindow.h"

void RegisterWindowComponents() {
    engine::ComponentRegistry::Register("WindowInfo", &WindowInfo::FromParams);
    engine::ComponentRegistry::Register("LangProxy", &LangProxy::FromParams);
    RegisterWindowClass<BattleWindow>();
    RegisterWindowClass<ChangePlaneWindow>();
    RegisterWindowClass<LanguageWindow>();
    RegisterWindowClass<MsgTipWindow>();
    RegisterWindowClass<NewPlaneWindow>();
    RegisterWindowClass<ResetFloorWindow>();
    RegisterWindowClass<SaveCodeWindow>();
    RegisterWindowClass<SettingWindow>();
    RegisterWindowClass<TopDataWindow>();
    RegisterWindowClass<UpgradeLineWindow>();
    RegisterWindowClass<UpgradeWindow>();
    RegisterWindowClass<WorldWindow>();
}
