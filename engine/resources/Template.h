#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

class Node;

// A parsed scene-object template: a tree of named nodes with transforms and components.
struct TemplateNode {
    std::string name;
    bool active = true;
    std::string tag = "Untagged";
    int layer = 0;
    Vec3 position{0.0f};
    Vec3 rotation{0.0f};  // Euler degrees
    Vec3 scale{1.0f};
    struct ComponentDescription {
        std::string type;
        nlohmann::json params;
    };
    std::vector<ComponentDescription> components;
    std::vector<TemplateNode> children;
};

class Template {
  public:
    // Parses the JSON text; on failure returns nullptr and sets `error`.
    static std::shared_ptr<Template> Parse(const std::string& path, std::string_view json,
                                           std::string& error);

    const std::string& Path() const { return path_; }
    const TemplateNode& RootNode() const { return root_; }

    // Builds the tree under `parent` (a scene root when nullptr). Every component's OnCreate runs
    // once the whole tree exists, then the tree is enabled.
    Node* Instantiate(Node* parent) const;
    // Builds only the node at `path` below the root ("a/b/c", by names) and its subtree, as
    // Instantiate does; nullptr when there is no such node. Layouts use it to make more of a
    // piece they carry.
    Node* InstantiatePart(std::string_view path, Node* parent) const;

  private:
    std::string path_;
    TemplateNode root_;
};

}  // namespace engine
