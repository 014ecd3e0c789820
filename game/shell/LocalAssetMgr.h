#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "shell/Singleton.h"

// Turns short asset names into resource paths and loads them, logging a fixed line when a
// resource is missing.
class LocalAssetMgr : public Singleton<LocalAssetMgr> {
  public:
    static constexpr const char* basic_ui = "ui/";
    static constexpr const char* basic_refdata = "refdata/";
    static constexpr const char* basic_music = "Sound/";

    using TextCallback = std::function<void(const std::optional<std::string>& text)>;

    // "refdata/" + name; the callback runs at once, with nothing when the table is missing.
    void Load_RefData(const std::string& name, const TextCallback& callback);
    // "ui/Win_" + name.
    std::shared_ptr<const engine::Template> Load_UI(const std::string& name);
    // "Prefab/" + name.
    std::shared_ptr<const engine::Template> Load_Prefab(const std::string& name);
    // "ui/Prefab/" + name.
    std::shared_ptr<const engine::Template> Load_UIPrefab(const std::string& name);
    // "Atlas/{0}/{1}".
    std::shared_ptr<const engine::Sprite> Load_UISprite(const std::string& atlas,
                                                        const std::string& name);
    // "Sound/" + name.
    std::shared_ptr<const engine::AudioClip> Load_Music(const std::string& name);
};
