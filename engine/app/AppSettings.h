#pragma once
#include <string>

namespace engine {

// What the program running the engine calls itself; the engine names no program of its own.
struct AppSettings {
    std::string title;           // the desktop window's title
    std::string saveFolderName;  // the save's folder in the user's data folder
    std::string saveFormat;      // the first line of its save files
};

// $XDG_DATA_HOME/<saveFolderName>, else ~/.local/share/<saveFolderName>, else
// <saveFolderName>-save in the working folder. Empty without a folder name: the preference
// store then stays in memory.
std::string DefaultSaveDirectory(const AppSettings& settings);

}  // namespace engine
