/*
 * Provides the local text exchange, with a clipboard in memory and files written beside the saves,
 * and holds the one exchange in use.
 */
#include "engine/services/TextExchange.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

namespace engine {
namespace {

std::unique_ptr<TextExchange>& Installed() {
    static std::unique_ptr<TextExchange> exchange;
    return exchange;
}

}  // namespace

bool TextExchange::SetClipboard(const std::string& text) {
    clipboard_ = text;
    return true;
}

std::string TextExchange::GetClipboard() {
    return clipboard_;
}

std::string TextExchange::OfferFile(const std::string& fileName, const std::string& text) {
    std::string directory = PrefStore::HasCurrent() ? PrefStore::Current().Directory() : "";
    // Without a store, or with one that lives in memory only, there is no folder to write to.
    if (directory.empty()) return {};
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    std::string path = (std::filesystem::path(directory) / fileName).string();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing writes out what is still buffered, so the check must come after it to notice a full
    // disk.
    file.close();
    if (!file) {
        Log::Error("Cannot write " + path);
        return {};
    }
    return path;
}

TextExchange& TextExchange::Current() {
    auto& installed = Installed();
    // After Install(nullptr) this makes a fresh exchange, whose clipboard starts empty.
    if (!installed) installed = std::make_unique<TextExchange>();
    return *installed;
}

void TextExchange::Install(std::unique_ptr<TextExchange> exchange) {
    Installed() = std::move(exchange);
}

}  // namespace engine
