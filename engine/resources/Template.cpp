#include "engine/resources/Template.h"

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/JsonParams.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Reads one node; a child that names another template is expanded where it stands.
bool ReadNode(const nlohmann::json& json, TemplateNode& node, std::string& error, int depth) {
    if (!json.is_object()) {
        error = "a node is not an object";
        return false;
    }
    if (depth > 64) {
        error = "templates nest too deep";
        return false;
    }
    if (auto it = json.find("template"); it != json.end() && it->is_string()) {
        auto included = Resources::Current().LoadTemplate(it->get<std::string>());
        if (!included) {
            error = "missing included template " + it->get<std::string>();
            return false;
        }
        node = included->RootNode();
    }
    params::Read(json, "name", node.name);
    params::Read(json, "active", node.active);
    params::Read(json, "tag", node.tag);
    params::Read(json, "layer", node.layer);
    params::Read(json, "position", node.position);
    params::Read(json, "rotation", node.rotation);
    params::Read(json, "scale", node.scale);
    if (auto it = json.find("components"); it != json.end()) {
        if (!it->is_array()) {
            error = "\"components\" of " + node.name + " is not a list";
            return false;
        }
        for (const auto& desc : *it) {
            if (!desc.is_object() || !desc.contains("type") || !desc["type"].is_string()) {
                error = "a component of " + node.name + " has no type";
                return false;
            }
            node.components.push_back({desc["type"].get<std::string>(), desc});
        }
    }
    if (auto it = json.find("children"); it != json.end()) {
        if (!it->is_array()) {
            error = "\"children\" of " + node.name + " is not a list";
            return false;
        }
        for (const auto& childJson : *it) {
            TemplateNode child;
            if (!ReadNode(childJson, child, error, depth + 1)) return false;
            node.children.push_back(std::move(child));
        }
    }
    return true;
}

Node* Build(const TemplateNode& desc, Node* parent) {
    Node* node = Scene::Current().CreateNode(desc.name, parent);
    node->SetTag(desc.tag);
    node->SetLayer(desc.layer);
    node->SetLocalPosition(desc.position);
    node->SetLocalEulerAngles(desc.rotation);
    node->SetLocalScale(desc.scale);
    if (!desc.active) node->SetActive(false);
    for (const auto& component : desc.components)
        if (auto made = ComponentRegistry::Create(component.type, component.params))
            node->AttachComponent(std::move(made));
    for (const auto& child : desc.children)
        Build(child, node);
    return node;
}

}  // namespace

std::shared_ptr<Template> Template::Parse(const std::string& path, std::string_view json,
                                          std::string& error) {
    nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded()) {
        error = "not valid JSON";
        return nullptr;
    }
    auto result = std::make_shared<Template>();
    result->path_ = path;
    if (!ReadNode(document, result->root_, error, 0)) return nullptr;
    return result;
}

Node* Template::Instantiate(Node* parent) const {
    Scene& scene = Scene::Current();
    scene.BeginCreateBatch();
    Node* root = Build(root_, parent);
    scene.EndCreateBatch();
    return root;
}

}  // namespace engine
