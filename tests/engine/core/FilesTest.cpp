#include "engine/core/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;

namespace {

std::string WriteTemporary(const std::string& name, const std::string& bytes) {
    std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

}  // namespace

// A mapped file shows every byte (zeros included) and stays readable after the file is gone;
// an empty file is empty, a missing one nothing.
TEST(FileBytes, HoldsTheWholeFileAndOutlivesIt) {
    std::string bytes("head\0middle\xff", 12);
    for (int i = 0; i < 70000; ++i)
        bytes.push_back(static_cast<char>(i % 251));
    std::string path = WriteTemporary("flightdeck-filebytes-test.bin", bytes);
    auto file = FileBytes::Open(path);
    ASSERT_NE(file, nullptr);
    std::filesystem::remove(path);
    EXPECT_EQ(file->View(), bytes);

    std::string empty = WriteTemporary("flightdeck-filebytes-empty.bin", "");
    auto none = FileBytes::Open(empty);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->View().empty());
    std::filesystem::remove(empty);

    EXPECT_EQ(FileBytes::Open(path), nullptr);
}
