/*
 * Loads icons described in JSON as sprites on shared atlas textures, and checks where they are
 * placed and how they are painted. The fixture writes a small tree of icon files into a temporary
 * folder, sets the density and loads through the one IconAtlases instance. Load yields a sprite
 * with a texture id and a uv rectangle; TextureRegistry::Get then hands out the page whose pixels
 * are compared. Two further tests cover the page packing alone and the game's own icon files.
 */
#include "engine/icons/IconAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Files.h"
#include "engine/icons/IconDescription.h"
#include "engine/icons/IconRasterizer.h"
#include "engine/render/TextureRegistry.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class IconAtlasTest : public ::testing::Test {
  protected:
    IconAtlasTest() {
        // The instance outlives a single test, so atlases from an earlier one are dropped before
        // the density and the files are set up.
        IconAtlases::Instance().Reset();
        IconAtlases::Instance().SetDensity(2.0f);
        std::filesystem::create_directories(root.Path() + "/Atlas/Test/deeper");
        Write("Atlas/Test/red.json", R"({"size": [16, 8], "border": [2, 2, 2, 2],
            "shapes": [{"type": "rect", "min": [0, 0], "max": [16, 8], "fill": "#FF0000"}]})");
        Write(
            "Atlas/Test/blue.json",
            R"({"size": [8, 8], "shapes": [{"type": "circle", "center": [4, 4], "radius": 4, "fill": "#0000FF"}]})");
        Write(
            "Atlas/Test/deeper/green.json",
            R"({"size": [8, 8], "shapes": [{"type": "rect", "min": [0, 0], "max": [8, 8], "fill": "#00FF00"}]})");
    }
    ~IconAtlasTest() override {
        // Runs before root is destroyed, since members go after the destructor's body. The next
        // test then finds neither these atlases nor this density.
        IconAtlases::Instance().Reset();
        IconAtlases::Instance().SetDensity(0);
    }
    void Write(const std::string& path, const std::string& text) {
        WriteTextFile(root.Path() + "/" + path, text);
    }
    std::shared_ptr<const Sprite> Load(std::string_view path) {
        return IconAtlases::Instance().Load(root.Path(), path);
    }

    TempDir root;
};

// The pixel at the middle of a sprite's uv rectangle.
const std::uint8_t* MiddlePixel(const Sprite& sprite) {
    const Image& page = TextureRegistry::Get(sprite.texture);
    // Averaging opposite edges gives the middle whichever is larger, which matters for v: uv.y is
    // the bottom edge and uv.w the top.
    float u = (sprite.uv.x + sprite.uv.z) * 0.5f, v = (sprite.uv.y + sprite.uv.w) * 0.5f;
    return page.Pixel(static_cast<int>(u * page.width), static_cast<int>(v * page.height));
}

}  // namespace

TEST_F(IconAtlasTest, IconsOfAnAtlasShareOneTexture) {
    auto red = Load("Atlas/Test/red");
    auto blue = Load("Atlas/Test/blue");
    ASSERT_TRUE(red && blue);
    EXPECT_EQ(red->texture, blue->texture);
    EXPECT_NE(red->texture, 0);
    EXPECT_EQ(red->size, Vec2(16, 8));
    EXPECT_EQ(red->border, Vec4(2));
    EXPECT_EQ(red->path, "Atlas/Test/red");
    EXPECT_EQ(MiddlePixel(*red)[0], 255);
    EXPECT_EQ(MiddlePixel(*blue)[2], 255);
    // Density 2: the uv rectangle spans 32 x 16 texels; v grows down the page.
    const Image& page = TextureRegistry::Get(red->texture);
    // 16 units at density 2 make 32 texels, and 8 make 16. The height is y minus w because the
    // bottom edge has the larger v.
    EXPECT_NEAR((red->uv.z - red->uv.x) * page.width, 32, 1e-3);
    EXPECT_NEAR((red->uv.y - red->uv.w) * page.height, 16, 1e-3);
    // Compares pointers: a second load returns the same sprite object.
    EXPECT_EQ(Load("Atlas/Test/red"), red);

    // A folder below is an atlas of its own.
    auto green = Load("Atlas/Test/deeper/green");
    ASSERT_TRUE(green);
    EXPECT_NE(green->texture, red->texture);
}

// Loading lays an atlas out; its pixels are painted when first read, at the density it was laid
// out with, each icon exactly as the rasteriser paints it with its edge repeated into the gap.
TEST_F(IconAtlasTest, PixelsArePaintedOnFirstReadAsTheRasteriserPaintsThem) {
    // At density 1.5 this size comes to 10.95 x 8.4 texels, so the icon does not end on a whole
    // pixel; the sprite must still report 7.3 x 5.6.
    const std::string odd = R"({"size": [7.3, 5.6], "shapes": [
        {"type": "circle", "center": [3, 3], "radius": 2.6, "fill": "#3080F0", "stroke": "#FFFFFF",
         "strokeWidth": 0.5},
        {"type": "rect", "min": [0, 0], "max": [7.3, 1], "fill": "#20C040"}]})";
    Write("Atlas/Test/odd.json", odd);
    IconAtlases::Instance().SetDensity(1.5f);
    auto sprite = Load("Atlas/Test/odd");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->size, Vec2(7.3f, 5.6f));
    // Must come before TextureRegistry::Get below, which triggers the painting.
    EXPECT_FALSE(TextureRegistry::Painted(sprite->texture));

    // Changed between layout and painting on purpose: the pixels must still match an image made at
    // 1.5.
    IconAtlases::Instance().SetDensity(3.0f);
    const Image& page = TextureRegistry::Get(sprite->texture);
    IconDescription icon;
    std::string error;
    ASSERT_TRUE(ParseIcon(odd, icon, error)) << error;
    Image expected = RasterizeIcon(icon, 1.5f);
    // Rounded because uv times page size may land just below the whole texel, and a plain cast
    // would then be one off. The top comes from uv.w.
    int left = static_cast<int>(std::lround(sprite->uv.x * page.width));
    int top = static_cast<int>(std::lround(sprite->uv.w * page.height));
    EXPECT_NEAR((sprite->uv.z - sprite->uv.x) * page.width, expected.width, 1e-3);
    EXPECT_NEAR((sprite->uv.y - sprite->uv.w) * page.height, expected.height, 1e-3);
    for (int y = -2; y < expected.height + 2; ++y)
        for (int x = -2; x < expected.width + 2; ++x) {
            // Clamping turns the two texels outside each side into the nearest edge pixel, which
            // is what the gap must hold.
            const std::uint8_t* want = expected.Pixel(std::clamp(x, 0, expected.width - 1),
                                                      std::clamp(y, 0, expected.height - 1));
            const std::uint8_t* got = page.Pixel(left + x, top + y);
            ASSERT_TRUE(std::equal(want, want + 4, got)) << "at " << x << ", " << y;
        }
}

TEST_F(IconAtlasTest, MissingAndUnsafePathsGiveNothing) {
    EXPECT_EQ(Load("Atlas/Test/purple"), nullptr);
    EXPECT_EQ(Load("Atlas/Nowhere/red"), nullptr);
    // Would lead to the existing red icon if resolved, so it is the ".." itself that is refused.
    EXPECT_EQ(Load("Atlas/Test/../Test/red"), nullptr);
    EXPECT_EQ(Load("Sound/red"), nullptr);
    EXPECT_EQ(Load("Atlas/red"), nullptr);
}

TEST(PlaceImages, FillsPagesAndLeavesOutWhatCannotFit) {
    std::vector<PixelSize> sizes(20, PixelSize{30, 30});
    sizes.push_back(PixelSize{300, 10});
    std::vector<PackedImage> placed;
    std::vector<int> sides = PlaceImages(sizes, 128, placed);
    // Only three squares of 34 fit side by side in 128 (102 texels), so a page takes nine.
    EXPECT_GE(sides.size(), 2u);  // 20 squares of 34 texels need more than one 128 page
    // The image 300 wide is larger than a page; it is marked with page -1 and the others are still
    // placed.
    EXPECT_EQ(placed.back().page, -1);
    // Stops before the last entry, whose page of -1 must not be used as an index into sides.
    for (std::size_t i = 0; i + 1 < placed.size(); ++i) {
        EXPECT_GE(placed[i].page, 0);
        EXPECT_LE(placed[i].x + 30, sides[static_cast<std::size_t>(placed[i].page)]);
    }
}

// Every authored icon reads cleanly.
TEST(GameIcons, EveryIconParses) {
    std::string atlasRoot = std::string(FLIGHTDECK_ASSETS_DIR) + "/Atlas";
    int icons = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(atlasRoot)) {
        if (entry.path().extension() != ".json") continue;
        std::string text, error;
        IconDescription icon;
        ASSERT_TRUE(ReadWholeFile(entry.path().string(), text));
        EXPECT_TRUE(ParseIcon(text, icon, error)) << entry.path() << ": " << error;
        EXPECT_FALSE(icon.shapes.empty()) << entry.path();
        ++icons;
    }
    // Without this an empty folder would pass with nothing checked.
    EXPECT_GT(icons, 0);
}
