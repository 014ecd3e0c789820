#pragma once
#include <string>

// The assets folder: FLIGHTDECK_ASSETS in the environment, else the one this build was made from.
std::string DefaultAssetsDir();
