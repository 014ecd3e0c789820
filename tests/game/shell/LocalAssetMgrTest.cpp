/*
 * Checks how the asset loader behaves when a resource is missing and when an atlas sprite exists.
 * Failed loads must give null or an empty optional and log an error with the full path they tried.
 * Found sprites must point at a texture with visible pixels, which is read back through the
 * texture registry.
 */
#include "shell/LocalAssetMgr.h"

#include <gtest/gtest.h>

#include "engine/render/TextureRegistry.h"
#include "support/GameFixture.h"

using LocalAssetMgrTest = EngineFixture;

// Each kind of resource names its own path in the line it logs when missing.
TEST_F(LocalAssetMgrTest, MissingResourcesLogTheirPath) {
    auto& assets = LocalAssetMgr::Instance();
    engine::LogCapture log;
    bool called = false;
    // The callback sets a local, and the check follows straight after the call, so the load must
    // call back before it returns, even on failure.
    assets.Load_RefData("nosuch", [&](const std::optional<std::string>& text) {
        called = true;
        EXPECT_FALSE(text.has_value());
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(assets.Load_UI("NoWindow"), nullptr);
    EXPECT_EQ(assets.Load_Prefab("Item/nothing"), nullptr);
    EXPECT_EQ(assets.Load_UIPrefab("nothing"), nullptr);
    EXPECT_EQ(assets.Load_UISprite("UI", "nothing"), nullptr);
    EXPECT_EQ(assets.Load_Music("nothing"), nullptr);
    for (const char* line :
         {"Failed Load_RefData from refdata/nosuch", "Failed UIPrb_Local from ui/Win_NoWindow",
          "Failed Load_UIPrefab from Prefab/Item/nothing",
          "Failed Load_UIPrefab from ui/Prefab/nothing",
          "Load_UISprite: sprite = Atlas/UI/nothing, failed!",
          "Failed Load_Music from Sound/nothing"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, line)) << line;
}

// The game's icons are painted into the atlas by the engine's rasteriser.
TEST_F(LocalAssetMgrTest, LoadUISpriteGivesAPaintedSprite) {
    engine::LogCapture log;
    for (const char* name : {"coin_02", "diamond_11"}) {
        auto sprite = LocalAssetMgr::Instance().Load_UISprite("UI", name);
        ASSERT_TRUE(sprite) << name;
        ASSERT_NE(sprite->texture, 0) << name;
        const engine::Image& page = engine::TextureRegistry::Get(sprite->texture);
        // The uv holds two opposite corners, so their average is the sprite's centre: 0.25 and
        // 0.75 on a 512-pixel page give pixel 256.
        float u = (sprite->uv.x + sprite->uv.z) * 0.5f, v = (sprite->uv.y + sprite->uv.w) * 0.5f;
        const std::uint8_t* middle =
            page.Pixel(static_cast<int>(u * page.width), static_cast<int>(v * page.height));
        EXPECT_GT(middle[3], 200) << name;  // painted, not empty
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
