/*
 * Checks that textures can be registered with a size and a painter function, and that the painter
 * runs only when the pixels are first read. The registry is reached through static calls and
 * shared by the whole process, so the fixture resets it around each test. The second test covers
 * resets before and during painting.
 */
#include "engine/render/TextureRegistry.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// All four channels get the same byte, so a check can read any channel of any pixel.
Image Filled(int width, int height, std::uint8_t value) {
    Image image(width, height);
    std::fill(image.rgba.begin(), image.rgba.end(), value);
    return image;
}

class TextureRegistryTest : public ::testing::Test {
  protected:
    // Resetting on both sides keeps ids and painters from leaking between tests.
    TextureRegistryTest() { TextureRegistry::Reset(); }
    ~TextureRegistryTest() override { TextureRegistry::Reset(); }
};

}  // namespace

TEST_F(TextureRegistryTest, APainterRunsOnceOnTheFirstReadOfThePixels) {
    int runs = 0;
    int id = TextureRegistry::Create(
        4, 2, [&runs] { return ++runs, Filled(4, 2, 7); }, false);
    // Everything but the pixels is known without painting.
    EXPECT_TRUE(TextureRegistry::Exists(id));
    EXPECT_FALSE(TextureRegistry::Smooth(id));
    EXPECT_EQ(TextureRegistry::Version(id), 1u);
    EXPECT_FALSE(TextureRegistry::Painted(id));
    EXPECT_EQ(runs, 0);

    const Image& image = TextureRegistry::Get(id);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(TextureRegistry::Painted(id));
    ASSERT_EQ(image.width, 4);
    ASSERT_EQ(image.height, 2);
    // Pixel (3, 1) is the last one of a 4 by 2 image, so this also shows that the fill reached the
    // end.
    EXPECT_EQ(image.Pixel(3, 1)[2], 7);
    TextureRegistry::Get(id);
    EXPECT_EQ(runs, 1);

    // A painter that breaks its promise of a size leaves a transparent image of that size.
    int wrong = TextureRegistry::Create(8, 8, [] { return Filled(2, 2, 9); });
    const Image& blank = TextureRegistry::Get(wrong);
    EXPECT_EQ(blank.width, 8);
    EXPECT_EQ(blank.rgba, std::vector<std::uint8_t>(8 * 8 * 4, 0));
}

TEST_F(TextureRegistryTest, ResetDropsPaintersThatHaveNotRun) {
    bool ran = false;
    int id = TextureRegistry::Create(2, 2, [&ran] { return ran = true, Filled(2, 2, 1); });
    TextureRegistry::Reset();
    EXPECT_FALSE(TextureRegistry::Exists(id));
    int fresh = TextureRegistry::Create(Filled(2, 2, 5));
    ASSERT_EQ(fresh, id) << "ids start again";
    // The new image has the id of the dropped painter. Reading 5 and not 1 shows that the old
    // painter is no longer tied to that id.
    EXPECT_EQ(TextureRegistry::Get(fresh).Pixel(0, 0)[0], 5);
    EXPECT_FALSE(ran);

    // A painter that resets the registry while it runs writes nowhere.
    int resetting = TextureRegistry::Create(2, 2, [] {
        TextureRegistry::Reset();
        return Filled(2, 2, 3);
    });
    // The reset removed the entry being painted, so the read gives an empty image instead of the 2
    // by 2 one the painter returned.
    EXPECT_TRUE(TextureRegistry::Get(resetting).rgba.empty());
    EXPECT_EQ(TextureRegistry::Count(), 0);
}
