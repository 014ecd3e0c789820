/*
 * Builds icon atlases on demand and keeps them by assets root and atlas name. Load looks up or
 * builds an atlas; Build reads the descriptions, measures them, has PlaceImages lay them out, and
 * registers a texture per page with a callback that paints later. The callbacks share one
 * AtlasPainting, so the first page to be read paints the others too. Names, icons, sizes and
 * places are parallel lists: one index means the same icon in them all, so none may be reordered
 * or shortened alone.
 */
#include "engine/icons/IconAtlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/icons/IconDescription.h"
#include "engine/icons/IconRasterizer.h"
#include "engine/render/TextureRegistry.h"

namespace engine {
namespace {

// Padding in pixels on each side of an image, so that neighbours are at least 4 pixels apart and
// texture filtering at an edge does not pick up another icon.
constexpr int kGap = 2;
// Width of the screen in interface units, which Density divides into its width in pixels.
constexpr float kReferenceWidth = 750.0f;

// True only when every rectangle fits. Positions and was_packed flags are written into `rects`
// even when some do not, which PlaceImages uses on its last attempt. One node per pixel of width
// lets the packer work without rounding widths up.
bool TryPack(std::vector<stbrp_rect>& rects, int side) {
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(side));
    stbrp_context context{};
    stbrp_init_target(&context, side, side, nodes.data(), side);
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

// Copies `image` in at (x, y) and repeats its outermost pixels into the gap around it.
void Blit(Image& page, const Image& image, int x, int y) {
    for (int row = -kGap; row < image.height + kGap; ++row)
        for (int column = -kGap; column < image.width + kGap; ++column) {
            int tx = x + column, ty = y + row;
            if (tx < 0 || ty < 0 || tx >= page.width || ty >= page.height) continue;
            // Clamping makes the gap repeat the edge: columns -2 and -1 both read column 0.
            const std::uint8_t* source = image.Pixel(std::clamp(column, 0, image.width - 1),
                                                     std::clamp(row, 0, image.height - 1));
            std::copy(source, source + 4, page.Pixel(tx, ty));
        }
}

// An atlas's icons with their places, painted into its pages by whichever page's painter runs
// first; each page is handed over once.
class AtlasPainting {
  public:
    AtlasPainting(std::vector<IconDescription> icons, std::vector<PackedImage> placed,
                  std::vector<int> sides, float density)
        : icons_(std::move(icons)),
          placed_(std::move(placed)),
          sides_(std::move(sides)),
          density_(density) {}

    // The page is moved out, so its pixels are not kept here after the texture has taken them.
    Image TakePage(std::size_t page) {
        if (!painted_) Paint();
        return std::move(pages_[page]);
    }

  private:
    void Paint() {
        std::vector<Image> images(icons_.size());
        // Icons without a place are not drawn; their empty images are skipped again when the pages
        // are copied.
        for (std::size_t i = 0; i < icons_.size(); ++i)
            if (placed_[i].page >= 0) images[i] = RasterizeIcon(icons_[i], density_);
        pages_ = CopyPlacedImages(images, placed_, sides_);
        // The descriptions are no longer needed once the pages exist. painted_ has to stop a
        // second run, which would find no icons to draw.
        icons_.clear();
        painted_ = true;
    }

    std::vector<IconDescription> icons_;
    std::vector<PackedImage> placed_;
    std::vector<int> sides_;
    float density_;
    std::vector<Image> pages_;
    bool painted_ = false;
};

}  // namespace

// Works in rounds, one page to a round: it tries growing squares until the waiting images fit
// together, and at the largest side takes what fits and carries the rest over to the next round.
std::vector<int> PlaceImages(const std::vector<PixelSize>& sizes, int maxSide,
                             std::vector<PackedImage>& placed) {
    placed.assign(sizes.size(), PackedImage{});
    std::vector<int> sides;
    std::vector<std::size_t> waiting;
    // On a 2048 page the gaps leave room for an image side of at most 2044 pixels.
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // An image larger than a whole page never fits: it is left out.
        if (sizes[i].width + 2 * kGap > maxSide || sizes[i].height + 2 * kGap > maxSide)
            placed[i].page = -1;
        else
            waiting.push_back(i);
    }
    while (!waiting.empty()) {
        std::vector<stbrp_rect> rects;
        for (std::size_t index : waiting) {
            stbrp_rect rect{};
            // The id carries the index into `sizes`, which ties a packed rectangle back to its
            // image.
            rect.id = static_cast<int>(index);
            rect.w = sizes[index].width + 2 * kGap;
            rect.h = sizes[index].height + 2 * kGap;
            rects.push_back(rect);
        }
        // A lone image 100 pixels square needs 104 with its gaps, so 64 fails and 128 is taken.
        int side = 64;
        while (side < maxSide && !TryPack(rects, side))
            side *= 2;
        // The loop stops before trying maxSide itself, so that attempt is made here, and a partial
        // result is accepted.
        if (side >= maxSide) {
            for (auto& rect : rects)
                rect.was_packed = 0;
            TryPack(rects, maxSide);
        }
        // The page being filled is not in `sides` yet, so the current size of `sides` is its
        // index. The packed corner includes the gap; the image's own pixels start kGap further in.
        std::vector<std::size_t> left;
        for (const auto& rect : rects) {
            auto index = static_cast<std::size_t>(rect.id);
            if (!rect.was_packed)
                left.push_back(index);
            else
                placed[index] = {static_cast<int>(sides.size()), rect.x + kGap, rect.y + kGap};
        }
        // An image larger than a whole page never fits: leave it out rather than loop.
        if (left.size() == waiting.size()) {
            for (std::size_t index : left)
                placed[index].page = -1;
            break;
        }
        // Added only once the round has placed something, so no page is left empty.
        sides.push_back(side);
        waiting = std::move(left);
    }
    return sides;
}

std::vector<Image> CopyPlacedImages(const std::vector<Image>& images,
                                    const std::vector<PackedImage>& placed,
                                    const std::vector<int>& sides) {
    std::vector<Image> pages;
    for (int side : sides)
        pages.emplace_back(side, side);
    for (std::size_t i = 0; i < images.size(); ++i)
        if (placed[i].page >= 0)
            Blit(pages[static_cast<std::size_t>(placed[i].page)], images[i], placed[i].x,
                 placed[i].y);
    return pages;
}

IconAtlases& IconAtlases::Instance() {
    static IconAtlases atlases;
    return atlases;
}

// Sprites already handed out live on through their shared pointers. The next Load reads the files
// again and makes new textures, at the density of that time.
void IconAtlases::Reset() {
    atlases_.clear();
}

float IconAtlases::Density() const {
    if (density_ > 0) return density_;
    // Screen sizes are device pixels.
    float pixelsPerUnit = static_cast<float>(Screen::Width()) / kReferenceWidth;
    // A screen 1170 pixels wide has 1.56 per unit; doubled, rounded up to 4 and halved, that gives
    // a density of 2.
    return std::clamp(std::ceil(pixelsPerUnit * 2.0f) / 2.0f, 1.0f, 3.0f);
}

std::shared_ptr<const Sprite> IconAtlases::Load(const std::string& assetsRoot,
                                                std::string_view path) {
    constexpr std::string_view kPrefix = "Atlas/";
    // The last slash parts atlas from icon: "Atlas/UI/rank/ranking1" gives "UI/rank" and
    // "ranking1". In "Atlas/ranking1" the only slash belongs to the prefix, so there is no atlas
    // name and the result is nullptr.
    auto slash = path.rfind('/');
    if (path.substr(0, kPrefix.size()) != kPrefix || slash == std::string_view::npos ||
        slash < kPrefix.size())
        return nullptr;
    std::string atlas(path.substr(kPrefix.size(), slash - kPrefix.size()));
    std::string_view name = path.substr(slash + 1);
    // Two dots could lead up and out of the Atlas folder.
    if (atlas.find("..") != std::string::npos) return nullptr;
    // The line break keeps root and atlas apart, so that different pairs do not run together into
    // one key.
    std::string key = assetsRoot + "\n" + atlas;
    auto it = atlases_.find(key);
    // An atlas that turns out empty is stored as well, so a missing folder is not searched again
    // until Reset.
    if (it == atlases_.end()) it = atlases_.emplace(key, Build(assetsRoot, atlas)).first;
    auto sprite = it->second.sprites.find(name);
    return sprite == it->second.sprites.end() ? nullptr : sprite->second;
}

IconAtlases::Atlas IconAtlases::Build(const std::string& assetsRoot,
                                      const std::string& atlas) const {
    Atlas result;
    std::filesystem::path folder = std::filesystem::path(assetsRoot) / "Atlas" / atlas;
    std::error_code error;
    std::vector<std::string> names;
    // A missing folder sets the error code instead of throwing, and leaves the list empty.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        if (it->is_regular_file(error) && it->path().extension() == ".json")
            names.push_back(it->path().stem().string());
    // Directory order is unspecified; sorting makes the layout repeatable.
    std::sort(names.begin(), names.end());

    // Read once, so that the sizes measured now and the pixels painted later agree even if the
    // density is changed in between.
    float density = Density();
    std::vector<IconDescription> icons;
    std::vector<PixelSize> sizes;
    for (const auto& name : names) {
        std::string text, reason;
        IconDescription icon;
        if (!ReadWholeFile((folder / (name + ".json")).string(), text) ||
            !ParseIcon(text, icon, reason)) {
            Log::Error("Icon Atlas/" + atlas + "/" + name + " is malformed: " + reason);
            // A malformed icon still gets a sprite, blank and of the default size. Resetting it
            // drops whatever a failed parse had already filled in.
            icon = IconDescription{};
        }
        sizes.push_back(RasterSize(icon, density));
        icons.push_back(std::move(icon));
    }

    std::vector<PackedImage> placed;
    std::vector<int> sides = PlaceImages(sizes, 2048, placed);
    // The lists are copied, not moved, because the sprites below still read them. The callbacks
    // hold the shared pointer and so keep the painting alive after Build returns.
    auto painting = std::make_shared<AtlasPainting>(icons, placed, sides, density);
    std::vector<int> textures;
    for (std::size_t page = 0; page < sides.size(); ++page)
        textures.push_back(TextureRegistry::Create(
            sides[page], sides[page], [painting, page] { return painting->TakePage(page); }, true));
    for (std::size_t i = 0; i < names.size(); ++i) {
        // No sprite is made, so Load gives nullptr for this name.
        if (placed[i].page < 0) {
            Log::Error("Icon Atlas/" + atlas + "/" + names[i] + " is too large for a texture");
            continue;
        }
        auto page = static_cast<std::size_t>(placed[i].page);
        auto sprite = std::make_shared<Sprite>();
        sprite->path = "Atlas/" + atlas + "/" + names[i];
        sprite->texture = textures[page];
        float side = static_cast<float>(sides[page]);
        float x = static_cast<float>(placed[i].x), y = static_cast<float>(placed[i].y);
        float w = static_cast<float>(sizes[i].width), h = static_cast<float>(sizes[i].height);
        // Order is left, bottom, right, top, with v growing downwards: a 60 by 60 image at (2, 2)
        // on a 64 page gives 0.03125, 0.96875, 0.96875, 0.03125.
        sprite->uv = Vec4(x / side, (y + h) / side, (x + w) / side, y / side);
        sprite->size = icons[i].size;
        sprite->border = icons[i].border;
        result.sprites.emplace(names[i], std::move(sprite));
    }
    return result;
}

}  // namespace engine
