#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class Node;

// Makes components named in templates. A factory builds the component from its parameters; the
// template instantiator attaches it to its node.
class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>(const nlohmann::json& params)>;

    static void Register(std::string type, Factory factory);
    static bool Has(std::string_view type);
    // nullptr (and a warning) when the type is unknown.
    static std::unique_ptr<Component> Create(std::string_view type, const nlohmann::json& params);
};

}  // namespace engine
