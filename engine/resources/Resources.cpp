/*
 * Loads text, JSON and templates from below one root folder, and keeps templates and other made
 * assets cached by path. File lookups go through FileFor, which vets the path, adds the extension
 * and confirms the file exists. One instance can be published with SetCurrent for code that has no
 * reference of its own.
 */
#include "engine/resources/Resources.h"

#include <sys/stat.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Not owned: whoever sets it must keep the object alive while it is current.
Resources* current = nullptr;

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Asset paths come from tables and layouts: keep them inside the asset folder.
bool IsSafeAssetPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    size_t start = 0;
    // Only a whole part equal to ".." is refused, so "a/../b" fails and "a..b" passes. The <= lets
    // a path ending in a slash finish with an empty part.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    // A zero byte would end the name early in stat's C string, cutting off the extension.
    return path.find('\0') == std::string_view::npos;
}

}  // namespace

Resources::Resources(std::string root) : root_(std::move(root)) {}

// Needs a current instance; HasCurrent tells whether there is one.
Resources& Resources::Current() {
    return *current;
}
bool Resources::HasCurrent() {
    return current != nullptr;
}
void Resources::SetCurrent(Resources* resources) {
    current = resources;
}

std::optional<std::string> Resources::FileFor(std::string_view path,
                                              std::string_view extension) const {
    if (!IsSafeAssetPath(path)) return std::nullopt;
    std::string file = root_ + "/" + std::string(path) + std::string(extension);
    if (IsRegularFile(file)) return file;
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    auto file = FileFor(path, ".txt");
    std::string text;
    if (!file || !ReadWholeFile(*file, text)) return std::nullopt;
    return text;
}

std::optional<std::string> Resources::LoadJsonText(std::string_view path) const {
    auto file = FileFor(path, ".json");
    std::string text;
    if (!file || !ReadWholeFile(*file, text)) return std::nullopt;
    return text;
}

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    auto text = LoadJsonText(path);
    // Failures are not cached, here or for malformed text, so the next call tries the file again.
    if (!text) return nullptr;
    std::string error;
    auto parsed = Template::Parse(std::string(path), *text, error);
    if (!parsed) {
        Log::Error("Template " + std::string(path) + " is malformed: " + error);
        return nullptr;
    }
    templates_.emplace(std::string(path), parsed);
    return parsed;
}

Resources::AnyAsset Resources::LoadAnyAsset(std::type_index type, std::string_view path,
                                            AnyAsset (*blank)(std::string_view path)) {
    // Each type has its own cache, so one path can stand for assets of several types. A type
    // without a `make` function falls back to `blank`, provided the path has a .json file.
    MadeAssets& assets = made_[type];
    if (auto it = assets.cache.find(path); it != assets.cache.end()) return it->second;
    AnyAsset asset;
    if (assets.make)
        asset = assets.make(path);
    else if (FileFor(path, ".json"))
        asset = blank(path);
    if (asset) assets.cache.emplace(std::string(path), asset);
    return asset;
}

void Resources::ClearCache() {
    templates_.clear();
    // Only the caches are emptied; the `make` functions stay, so assets can be made anew.
    // Templates already handed out live on through their shared pointers.
    for (auto& [type, assets] : made_)
        assets.cache.clear();
}

}  // namespace engine
