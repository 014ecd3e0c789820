/*
 * Collects the text keys that layouts and list files use and picks the placeholders out of a text.
 * LayoutKeys walks a folder, loads each JSON file as a template through the current resources,
 * which must be set beforehand, and passes its root to ScanNode, which descends the tree and
 * appends to one shared list. ListedKeys and Placeholders work on their own, on a file and a
 * string, and report trouble through an output flag.
 */
#include "TextKeys.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace text_keys {
namespace {

// A parameter that is absent or not a string reads as empty, so a wrong type in a layout does not
// throw.
std::string StringParam(const nlohmann::json& component, const char* name) {
    auto it = component.find(name);
    return it != component.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void ScanNode(const engine::TemplateNode& node, const std::string& file,
              std::vector<LayoutKey>& keys) {
    // Both are gathered from all components before they are used, because the Text component may
    // come after the LangProxy.
    const nlohmann::json* proxy = nullptr;
    std::string authored;
    for (const auto& component : node.components) {
        if (component.type == "LangProxy") proxy = &component.params;
        if (component.type == "Text") authored = StringParam(component.params, "text");
    }
    if (proxy) {
        std::string key = StringParam(*proxy, "key");
        // When both are empty the entry is still added, so that the caller can report the file.
        keys.push_back({file, key.empty() ? authored : key});
    }
    for (const auto& child : node.children)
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
            // Runs over the digits: in "a{12}b" close starts at 2 and stops at 4, on the closing
            // brace, and the piece is "{12}". No digits, the end of the text or another character
            // makes the brace stray.
            size_t close = i + 1;
            while (close < text.size() && text[close] >= '0' && text[close] <= '9')
                ++close;
            if (close == i + 1 || close >= text.size() || text[close] != '}') {
                stray = true;
                // Scanning resumes right behind the stray brace, so "{{0}" still yields "{0}".
                continue;
            }
            found.push_back(text.substr(i, close - i + 1));
            // Jumps to the closing brace, which would otherwise be taken for a stray one.
            i = close;
        } else if (c == '}') {
            stray = true;
        }
    }
    return found;
}

std::vector<LayoutKey> LayoutKeys(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<LayoutKey> keys;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return keys;
    engine::Resources& resources = engine::Resources::Current();
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Templates are loaded by their path below the resource root, with forward slashes and no
        // extension: ui/Shop.json becomes "ui/Shop".
        fs::path relative = fs::relative(entry.path(), resources.Root(), error);
        std::string path = relative.replace_extension().generic_string();
        engine::LogCapture quiet;
        auto layout = resources.LoadTemplate(path);
        if (!layout) {
            keys.push_back({entry.path().string(), "<not a template>"});
            continue;
        }
        ScanNode(layout->RootNode(), entry.path().string(), keys);
    }
    return keys;
}

std::vector<std::string> ListedKeys(const std::string& path, bool& found) {
    std::vector<std::string> keys;
    std::ifstream in(path);
    // Taken before the loop, because the last getline leaves the stream in a failed state even
    // when the file was there.
    found = static_cast<bool>(in);
    std::string line;
    while (std::getline(in, line)) {
        // getline removes only the line feed, so a Windows line end would leave a carriage return
        // in the key and make blank lines look filled.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        keys.push_back(line);
    }
    return keys;
}

}  // namespace text_keys
