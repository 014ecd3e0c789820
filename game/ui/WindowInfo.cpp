/*
 * Builds a WindowInfo from a layout's JSON parameters, one Read for each field.
 */
#include "ui/WindowInfo.h"

#include <nlohmann/json.hpp>

#include "engine/resources/JsonParams.h"

std::unique_ptr<engine::Component> WindowInfo::FromParams(const nlohmann::json& params) {
    using engine::params::Read;
    auto info = std::make_unique<WindowInfo>();
    // The keys are part of the layout format: renaming one here cuts the field off from layouts
    // that already use it.
    Read(params, "windowType", info->windowType);
    Read(params, "openAnimType", info->openAnimType);
    Read(params, "closeAnimType", info->closeAnimType);
    Read(params, "animTime", info->animTime);
    Read(params, "closeOnEmpty", info->closeOnEmpty);
    Read(params, "mask", info->mask);
    Read(params, "defaultPos", info->defaultPos);
    Read(params, "openPos", info->openPos);
    Read(params, "group", info->group);
    return info;
}
