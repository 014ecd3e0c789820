/*
 * Reads JSON text into a tree of TemplateNode values and builds live scene nodes from such a tree.
 * Parse hands the document to ReadNode, which recurses through the children and pulls in other
 * templates through the current Resources. Instantiate and InstantiatePart pass a finished tree to
 * BuildBatch, which creates the nodes in the current Scene within one create batch. The template
 * itself is left unchanged by building, so it can be built from repeatedly.
 */
#include "engine/resources/Template.h"

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/JsonParams.h"
#include "engine/resources/JsonParse.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Gives the first match, so a node with two components of one type has just the first changed. The
// pointer aims into the node's vector and is good until that vector grows.
TemplateNode::ComponentDescription* ComponentOfType(TemplateNode& node, const std::string& type) {
    for (auto& component : node.components)
        if (component.type == type) return &component;
    return nullptr;
}

TemplateNode* ChildNamed(TemplateNode& node, const std::string& name) {
    for (auto& child : node.children)
        if (child.name == name) return &child;
    return nullptr;
}

// Only a JSON true counts: a child with "merge": 1 or "merge": "true" is read as an ordinary new
// child.
bool IsMerge(const nlohmann::json& child) {
    if (!child.is_object()) return false;
    auto merge = child.find("merge");
    return merge != child.end() && merge->is_boolean() && merge->get<bool>();
}

// Reads one node; a child that names another template is expanded where it stands. Over an
// expanded template (or a child merged into), a component of a type the node already has sets
// that component's parameters, and a child marked "merge" changes the child of its name.
// The document is taken apart: its components' parameters are moved into the node.
bool ReadNode(nlohmann::json& json, TemplateNode& node, std::string& error, int depth,
              bool over = false) {
    if (!json.is_object()) {
        error = "a node is not an object";
        return false;
    }
    // The root is depth 0, so children are read down to depth 64 and the next level fails. Parse
    // starts from 0 for each text, so the levels of an included template are not added to this
    // count.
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
        // The loaded template is shared and const, so the node takes a copy it may change. The
        // copy replaces the whole node and must come before the reads below, which put this
        // document's own values on top.
        node = included->RootNode();
        over = true;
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
        for (auto& desc : *it) {
            if (!desc.is_object() || !desc.contains("type") || !desc["type"].is_string()) {
                error = "a component of " + node.name + " has no type";
                return false;
            }
            // Copied out before the description itself is moved into the node's parameters below.
            std::string type = desc["type"].get<std::string>();
            if (auto* existing = over ? ComponentOfType(node, type) : nullptr) {
                // The update replaces whole top-level keys. Over {"size": 2, "color": {"r": 1,
                // "g": 0}}, the entry {"color": {"r": 0}} keeps size 2 but leaves color as {"r":
                // 0}, without g.
                existing->params.update(desc);
                continue;
            }
            node.components.push_back({std::move(type), std::move(desc)});
        }
    }
    if (auto it = json.find("children"); it != json.end()) {
        if (!it->is_array()) {
            error = "\"children\" of " + node.name + " is not a list";
            return false;
        }
        for (auto& childJson : *it) {
            if (over && IsMerge(childJson)) {
                std::string name;
                params::Read(childJson, "name", name);
                TemplateNode* target = ChildNamed(node, name);
                if (!target) {
                    error = node.name + " has no child " + name + " to merge into";
                    return false;
                }
                // The target sits in this node's children, and the recursion changes the target's
                // own lists, so the pointer stays good. Passing true lets components and merge
                // children of the target be changed in turn.
                if (!ReadNode(childJson, *target, error, depth + 1, true)) return false;
                continue;
            }
            TemplateNode child;
            if (!ReadNode(childJson, child, error, depth + 1)) return false;
            node.children.push_back(std::move(child));
        }
    }
    return true;
}

// Creates the parent before its children. Transform, layer and active state are set before
// components are attached, so a component finds them in place. A description for which the
// registry makes nothing is skipped, and the node is still built.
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

// Every component's OnCreate runs once the whole tree exists.
Node* BuildBatch(const TemplateNode& desc, Node* parent) {
    Scene& scene = Scene::Current();
    scene.BeginCreateBatch();
    Node* root = Build(desc, parent);
    scene.EndCreateBatch();
    return root;
}

}  // namespace

std::shared_ptr<Template> Template::Parse(const std::string& path, std::string_view json,
                                          std::string& error) {
    // ReadNode moves parts out of this document, so it is local to the call. On failure the
    // half-filled result is dropped.
    nlohmann::json document;
    if (!ParseJson(json, document)) {
        error = "not valid JSON";
        return nullptr;
    }
    auto result = std::make_shared<Template>();
    result->path_ = path;
    if (!ReadNode(document, result->root_, error, 0)) return nullptr;
    return result;
}

Node* Template::Instantiate(Node* parent) const {
    return BuildBatch(root_, parent);
}

// Follows names from the root, taking the first child that matches at each level. Empty parts are
// skipped: "a//b" gives "a", then an empty part, then "b", the same as "a/b". An empty path builds
// the whole template.
Node* Template::InstantiatePart(std::string_view path, Node* parent) const {
    const TemplateNode* node = &root_;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty()) continue;
        const TemplateNode* next = nullptr;
        for (const auto& child : node->children)
            if (child.name == name) {
                next = &child;
                break;
            }
        if (!next) return nullptr;
        node = next;
    }
    // The nodes between the root and this one are not built, so its local transform applies
    // directly under the given parent.
    return BuildBatch(*node, parent);
}

}  // namespace engine
