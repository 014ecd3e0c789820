#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Reads a whole file; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& out);

// A whole file's bytes, there for as long as something holds them. Mapped into memory where the
// platform maps files, so that its pages are read only when first touched (a large font costs
// what its glyphs use), else read.
class FileBytes {
  public:
    // nullptr when the file cannot be opened.
    static std::shared_ptr<const FileBytes> Open(const std::string& path);
    ~FileBytes();
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    std::string_view View() const { return view_; }

  private:
    FileBytes() = default;
    void* mapped_ = nullptr;
    std::string read_;
    std::string_view view_;
};

}  // namespace engine
