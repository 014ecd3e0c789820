#include "ui/WindowInfo.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/JsonParams.h"

namespace {

template <typename E>
void ReadEnum(const nlohmann::json& params, const char* key, E& value) {
    std::string name = engine::params::String(params, key, EnumName(value));
    if (!TryParseEnum(name, value))
        engine::Log::Warning("WindowInfo parameter " + std::string(key) + " has no value \"" +
                             name + "\"");
}

}  // namespace

std::unique_ptr<engine::Component> WindowInfo::FromParams(const nlohmann::json& params) {
    namespace p = engine::params;
    auto info = std::make_unique<WindowInfo>();
    ReadEnum(params, "windowType", info->windowType);
    ReadEnum(params, "openAnimType", info->openAnimType);
    ReadEnum(params, "closeAnimType", info->closeAnimType);
    info->animTime = p::Float(params, "animTime", info->animTime);
    info->closeOnEmpty = p::Bool(params, "closeOnEmpty", info->closeOnEmpty);
    info->mask = p::Bool(params, "mask", info->mask);
    info->defaultPos = p::Vector3(params, "defaultPos", info->defaultPos);
    info->openPos = p::Vector3(params, "openPos", info->openPos);
    info->group = p::Int(params, "group", info->group);
    return info;
}
