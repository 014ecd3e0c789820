/*
 * Makes and removes a uniquely named scratch folder, and reads and writes whole files as raw
 * bytes.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "flightdeck-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer.
    char* made = mkdtemp(pattern.data());
    path_ = made ? made : pattern;
}

TempDir::~TempDir() {
    // Given an error code, remove_all reports a file system failure there instead of throwing out
    // of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void WriteTextFile(const std::string& path, const std::string& text) {
    // An ofstream creates the file but not its folders.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}
