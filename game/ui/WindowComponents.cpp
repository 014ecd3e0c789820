#include "ui/WindowComponents.h"

#include "ui/BattleWindow.h"
#include "ui/ChangePlaneWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/ResetFloorWindow.h"
#include "ui/TopDataWindow.h"
#include "ui/UpgradeLineWindow.h"
#include "ui/WindowInfo.h"

void RegisterWindowComponents() {
    engine::ComponentRegistry::Register("WindowInfo", &WindowInfo::FromParams);
    RegisterWindowClass<BattleWindow>();
    RegisterWindowClass<ChangePlaneWindow>();
    RegisterWindowClass<MsgTipWindow>();
    RegisterWindowClass<ResetFloorWindow>();
    RegisterWindowClass<TopDataWindow>();
    RegisterWindowClass<UpgradeLineWindow>();
}
