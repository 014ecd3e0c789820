#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/icons/IconRasterizer.h"
#include "engine/render/Image.h"
#include "engine/resources/Sprite.h"

namespace engine {

// Icons drawn from their vector descriptions, "<assets>/Atlas/<atlas>/<name>.json", into one
// texture per atlas (more when it is large). The first time one of its sprites is asked for, an
// atlas is read and laid out: every sprite's size, border, texture and uv are known at once. Its
// pixels are painted, all its textures together, when one of them is first read (drawn). Sprite
// sizes and borders are in icon units, whatever the texture density.
class IconAtlases {
  public:
    static IconAtlases& Instance();

    // The sprite at "Atlas/<atlas>/<name>" (the atlas may have slashes: "Atlas/UI/rank/ranking1"),
    // or nullptr when there is no such icon. Reads from `assetsRoot`.
    std::shared_ptr<const Sprite> Load(const std::string& assetsRoot, std::string_view path);

    // Texture pixels per icon unit; 0 (the default) picks one from the screen when an atlas is
    // laid out: the screen's device pixels per interface unit rounded up to a half, between 1
    // and 3. An atlas is painted at the density it was laid out with.
    void SetDensity(float density) { density_ = density; }
    float Density() const;

    // Forgets every atlas; textures already made stay valid in the texture registry.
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

// Places rectangles of `sizes` on as few textures as it can (square, power-of-two sides up to
// `maxSide`), with a gap around each. Gives, per rectangle, its page and the top-left corner of
// its pixels (page -1 when it is larger than a whole page); returns the side of each page.
struct PackedImage {
    int page = 0;
    int x = 0, y = 0;
};
std::vector<int> PlaceImages(const std::vector<PixelSize>& sizes, int maxSide,
                             std::vector<PackedImage>& placed);
// Copies `images` to the places PlaceImages gave them on pages of `sides`, repeating each
// image's outermost pixels into the gap around it.
std::vector<Image> CopyPlacedImages(const std::vector<Image>& images,
                                    const std::vector<PackedImage>& placed,
                                    const std::vector<int>& sides);

}  // namespace engine
