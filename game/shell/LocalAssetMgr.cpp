/*
 * Builds a resource path from a fixed prefix and a short name, asks the engine's Resources for it
 * and hands the result on. A miss is logged with the full path and passed back as an empty result,
 * so callers must check what they receive. Nothing is cached here.
 */
#include "shell/LocalAssetMgr.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {

// Shared by the three template loaders; `failure` is the log text put directly before the path, so
// it must end with its own space.
std::shared_ptr<const engine::Template> LoadTemplate(const std::string& path,
                                                     const std::string& failure) {
    auto loaded = engine::Resources::Current().LoadTemplate(path);
    if (!loaded) engine::Log::Error(failure + path);
    return loaded;
}

}  // namespace

void LocalAssetMgr::Load_RefData(const std::string& name, const TextCallback& callback) {
    std::string path = std::string(basic_refdata) + name;
    auto text = engine::Resources::Current().LoadText(path);
    if (!text) engine::Log::Error("Failed Load_RefData from " + path);
    // An empty callback is allowed; the load and its error line still happen.
    if (callback) callback(text);
}

std::shared_ptr<const engine::Template> LocalAssetMgr::Load_UI(const std::string& name) {
    return LoadTemplate(std::string(basic_ui) + "Win_" + name, "Failed UIPrb_Local from ");
}

// `name` may include folders: ObjectPool passes "fx/Boom" for a grouped prefab, which loads
// "Prefab/fx/Boom".
std::shared_ptr<const engine::Template> LocalAssetMgr::Load_Prefab(const std::string& name) {
    return LoadTemplate("Prefab/" + name, "Failed Load_UIPrefab from ");
}

std::shared_ptr<const engine::Template> LocalAssetMgr::Load_UIPrefab(const std::string& name) {
    return LoadTemplate(std::string(basic_ui) + "Prefab/" + name, "Failed Load_UIPrefab from ");
}

std::shared_ptr<const engine::Sprite> LocalAssetMgr::Load_UISprite(const std::string& atlas,
                                                                   const std::string& name) {
    std::string path = "Atlas/" + atlas + "/" + name;
    auto sprite = engine::Resources::Current().LoadAsset<engine::Sprite>(path);
    if (!sprite) engine::Log::Error("Load_UISprite: sprite = " + path + ", failed!");
    return sprite;
}

std::shared_ptr<const engine::AudioClip> LocalAssetMgr::Load_Music(const std::string& name) {
    std::string path = std::string(basic_music) + name;
    auto clip = engine::Resources::Current().LoadAsset<engine::AudioClip>(path);
    if (!clip) engine::Log::Error("Failed Load_Music from " + path);
    return clip;
}
