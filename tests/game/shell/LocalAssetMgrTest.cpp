#include "shell/LocalAssetMgr.h"

#include <gtest/gtest.h>

#include "support/GameFixture.h"

using LocalAssetMgrTest = EngineFixture;

// Each kind of resource names its own path in the line it logs when missing.
TEST_F(LocalAssetMgrTest, MissingResourcesLogTheirPath) {
    auto& assets = LocalAssetMgr::Instance();
    engine::LogCapture log;
    bool called = false;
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
