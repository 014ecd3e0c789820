#pragma once
#include <string>

// For screenshots of the windows: switches to the language `code` (when 0 or above) and opens
// the window `name` with something to show: SettingWindow, LanguageWindow (over the settings),
// SaveCodeWindow (the export), MsgTipWindow (a refusal), UpgradeLineWindow (the workers, or
// "UpgradeLineWindow/Runway" for the flyways), UpgradeWindow and WorldWindow (with some gold),
// ChangePlaneWindow (an epic plane for the first strip, the top bar and deck window hidden as
// the boat visit hides them), NewPlaneWindow (the second strip's plane), OfflineWindow (five
// minutes of the first strip's income), SponsorCardWindow, FlyRewardWindow (free cash),
// FlyReward (the flying reward on the deck), MapWindow (the campaign map, three levels won),
// MapGuide (the first arrival at the map, with the battle guide), LevelInfoWindow (the third
// level's window, two won), Battle (that level's battle under way), "Battle/Boss" (the fifth
// level's, with its boss), RateWindow and ResetGameWindow (over a bought strip), or any other
// window by name. The windows that need a bought strip or gold get them on the fresh save.
void ShowForScreenshot(const std::string& name, int code);
