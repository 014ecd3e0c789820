/*
 * Chooses the assets folder at run time; an empty variable counts as unset.
 */
#include "AssetsDir.h"

#include <cstdlib>

std::string DefaultAssetsDir() {
    if (const char* dir = std::getenv("FLIGHTDECK_ASSETS"); dir && *dir) return dir;
#ifdef FLIGHTDECK_ASSETS_DIR
    return FLIGHTDECK_ASSETS_DIR;
#else
    return "assets";
#endif
}
