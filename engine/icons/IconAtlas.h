#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/resources/Sprite.h"

namespace engine {

// Icons drawn from their vector descriptions, "<assets>/Atlas/<atlas>/<name>.json", into one
// texture per atlas (more when it is large). An atlas is painted whole the first time one of its
// sprites is asked for. Sprite sizes and borders are in icon units, whatever the texture density.
class IconAtlases {
  public:
    static IconAtlases& Instance();

    // The sprite at "Atlas/<atlas>/<name>" (the atlas may have slashes: "Atlas/UI/rank/ranking1"),
    // or nullptr when there is no such icon. Reads from `assetsRoot`.
    std::shared_ptr<const Sprite> Load(const std::string& assetsRoot, std::string_view path);

    // Texture pixels per icon unit; 0 (the default) picks one from the screen when an atlas is
    // painted: the screen's device pixels per interface unit rounded up to a half, between 1
    // and 3.
    void SetDensity(float density) { density_ = density; }
    float Density() const;

    void Reset();

  private:
    struct Atlas {
        std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
    };
    IconAtlases() = default;
    Atlas Build(const std::string& assetsRoot, const std::string& atlas) const;

    std::map<std::string, Atlas, std::less<>> atlases_;
    float density_ = 0;
};

// Packs images into as few textures as it can (square, power-of-two sides up to `maxSide`), with
// a gap of repeated edge pixels around each. Returns, per image, its texture and its pixel
// rectangle (x, y from the top-left, width, height).
struct PackedImage {
    int page = 0;
    int x = 0, y = 0;
};
std::vector<Image> PackImages(const std::vector<Image>& images, int maxSide,
                              std::vector<PackedImage>& placed);

}  // namespace engine
