#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"

namespace engine {

// Finds authored assets by path below one folder. A path names an asset without its file
// extension ("refdata/world", "ui/Win_TopDataWindow", "Atlas/UI/coin_02"); text tables end in
// .txt, everything else is JSON. Parsed templates are cached.
class Resources {
  public:
    explicit Resources(std::string root);

    static Resources& Current();
    static bool HasCurrent();
    static void SetCurrent(Resources* resources);

    const std::string& Root() const { return root_; }
    // The file behind a path, or nothing when there is none.
    std::optional<std::string> FileFor(std::string_view path, std::string_view extension) const;

    std::optional<std::string> LoadText(std::string_view path) const;
    // The JSON document behind a path (icons, sound recipes, settings), or nothing.
    std::optional<std::string> LoadJsonText(std::string_view path) const;
    // The template behind a path; nullptr (and an error line saying why) when it is missing or
    // malformed. A missing file alone logs nothing: callers log their own line.
    std::shared_ptr<const Template> LoadTemplate(std::string_view path);
    // Sprites ("Atlas/<atlas>/<name>") and clips ("Sound/<name>") are made by providers the
    // engine installs (the icon rasteriser, the synthesiser); nullptr when missing.
    using SpriteProvider = std::function<std::shared_ptr<const Sprite>(std::string_view path)>;
    using ClipProvider = std::function<std::shared_ptr<const AudioClip>(std::string_view path)>;
    void SetSpriteProvider(SpriteProvider provider) { spriteProvider_ = std::move(provider); }
    void SetClipProvider(ClipProvider provider) { clipProvider_ = std::move(provider); }
    std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
    std::shared_ptr<const AudioClip> LoadClip(std::string_view path);

    void ClearCache();

  private:
    std::string root_;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    SpriteProvider spriteProvider_;
    ClipProvider clipProvider_;
};

}  // namespace engine
