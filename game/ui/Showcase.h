#pragma once
#include <string>

// For screenshots of the windows: switches to the language `code` (when 0 or above) and opens
// the window `name` with something to show: SettingWindow, LanguageWindow (over the settings),
// SaveCodeWindow (the export), MsgTipWindow (a refusal), OfflineWindow (five minutes of the
// first strip's income), SponsorCardWindow, FlyRewardWindow (free cash), FlyReward (the flying
// reward on the deck), or any other window by name.
void ShowForScreenshot(const std::string& name, int code);
