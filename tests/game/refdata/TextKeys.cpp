#include "TextKeys.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace text_keys {
namespace {

std::string StringParam(const nlohmann::json& component, const char* name) {
    auto it = component.find(name);
    return it != component.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void ScanNode(const nlohmann::json& node, const std::string& file, std::vector<LayoutKey>& keys) {
    if (!node.is_object()) return;
    auto components = node.find("components");
    if (components != node.end() && components->is_array()) {
        const nlohmann::json* proxy = nullptr;
        std::string authored;
        for (const auto& component : *components) {
            if (!component.is_object()) continue;
            std::string type = StringParam(component, "type");
            if (type == "LangProxy") proxy = &component;
            if (type == "Text") authored = StringParam(component, "text");
        }
        if (proxy) {
            std::string key = StringParam(*proxy, "key");
            keys.push_back({file, key.empty() ? authored : key});
        }
    }
    auto children = node.find("children");
    if (children != node.end() && children->is_array())
        for (const auto& child : *children)
            ScanNode(child, file, keys);
}

}  // namespace

std::vector<std::string> Placeholders(const std::string& text, bool& stray) {
    std::vector<std::string> found;
    stray = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            found.push_back("\\n");
            ++i;
        } else if (c == '{') {
            size_t close = i + 1;
            while (close < text.size() && text[close] >= '0' && text[close] <= '9')
                ++close;
            if (close == i + 1 || close >= text.size() || text[close] != '}') {
                stray = true;
                continue;
            }
            found.push_back(text.substr(i, close - i + 1));
            i = close;
        } else if (c == '}') {
            stray = true;
        }
    }
    return found;
}

std::vector<LayoutKey> LayoutKeys(const std::string& folder) {
    std::vector<LayoutKey> keys;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
        if (document.is_discarded()) {
            keys.push_back({entry.path().string(), "<not JSON>"});
            continue;
        }
        ScanNode(document, entry.path().string(), keys);
    }
    return keys;
}

std::vector<std::string> ListedKeys(const std::string& path, bool& found) {
    std::vector<std::string> keys;
    std::ifstream in(path);
    found = static_cast<bool>(in);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        keys.push_back(line);
    }
    return keys;
}

}  // namespace text_keys
