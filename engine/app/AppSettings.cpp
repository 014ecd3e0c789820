/*
 * Picks the save folder from the environment, treating a variable that is set but empty like one
 * that is missing.
 */
#include "engine/app/AppSettings.h"

#include <cstdlib>

namespace engine {

std::string DefaultSaveDirectory(const AppSettings& settings) {
    const std::string& name = settings.saveFolderName;
    if (name.empty()) return "";
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/" + name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/" + name;
    return name + "-save";
}

}  // namespace engine
