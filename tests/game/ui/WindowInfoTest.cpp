/*
 * Checks how a window's settings are read from the JSON parameters of a layout: absent fields keep
 * their defaults, valid ones are taken over, and unsuitable ones are logged and skipped. Each test
 * parses a small JSON text through one helper and inspects the resulting object directly, without
 * an engine or a window.
 */
#include "ui/WindowInfo.h"

#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace {

std::unique_ptr<WindowInfo> Read(const char* params) {
    auto component = WindowInfo::FromParams(nlohmann::json::parse(params));
    // Ownership passes from the returned pointer to one of the concrete type. The downcast is
    // unchecked and relies on FromParams making a WindowInfo.
    return std::unique_ptr<WindowInfo>(static_cast<WindowInfo*>(component.release()));
}

}  // namespace

TEST(WindowInfo, AnUnauthoredFieldKeepsItsDefault) {
    auto info = Read("{}");
    EXPECT_EQ(info->windowType, WindowType::Normal);
    EXPECT_EQ(info->openAnimType, OpenAnimType::None);
    EXPECT_EQ(info->closeAnimType, OpenAnimType::None);
    EXPECT_FLOAT_EQ(info->animTime, 0.3f);
    EXPECT_FALSE(info->closeOnEmpty);
    EXPECT_FALSE(info->mask);
    EXPECT_EQ(info->defaultPos, engine::Vec3(0.0f));
    EXPECT_EQ(info->openPos, engine::Vec3(0.0f));
    EXPECT_EQ(info->group, 0);
}

TEST(WindowInfo, LayoutsSetEveryFieldAndEnumerationsByName) {
    // Each value differs from its default, so a field the reader ignored would fail its check
    // below.
    auto info = Read(R"({"windowType": "Modal", "openAnimType": "Position",
        "closeAnimType": "ScaleAndAlpha", "animTime": 0.5, "closeOnEmpty": true, "mask": true,
        "defaultPos": [0, -900, 0], "openPos": [1, 2, 3], "group": 4})");
    EXPECT_EQ(info->windowType, WindowType::Modal);
    EXPECT_EQ(info->openAnimType, OpenAnimType::Position);
    EXPECT_EQ(info->closeAnimType, OpenAnimType::ScaleAndAlpha);
    EXPECT_FLOAT_EQ(info->animTime, 0.5f);
    EXPECT_TRUE(info->closeOnEmpty);
    EXPECT_TRUE(info->mask);
    EXPECT_EQ(info->defaultPos, engine::Vec3(0, -900, 0));
    EXPECT_EQ(info->openPos, engine::Vec3(1, 2, 3));
    EXPECT_EQ(info->group, 4);
}

TEST(WindowInfo, AValueOfTheWrongShapeIsLoggedAndKeepsTheDefault) {
    engine::LogCapture log;
    // Three kinds of mismatch: an unknown name, a number where a name is expected, and text where
    // a number is expected. Reading goes on after each of them.
    auto info = Read(R"({"windowType": "Middle", "openAnimType": 2, "animTime": "slow"})");
    EXPECT_EQ(info->windowType, WindowType::Normal);
    EXPECT_EQ(info->openAnimType, OpenAnimType::None);
    EXPECT_FLOAT_EQ(info->animTime, 0.3f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Template parameter windowType has no value \"Middle\""));
    // One warning for each of the three fields, so a bad value neither hides the next one nor is
    // reported twice.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
}
