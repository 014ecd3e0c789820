#include "engine/render/TextureRegistry.h"

namespace engine {

int TextureRegistry::Create(Image image, bool smooth) {
    entries_.push_back({std::move(image), smooth, 1});
    return static_cast<int>(entries_.size());
}

bool TextureRegistry::Exists(int id) {
    return id > 0 && id <= static_cast<int>(entries_.size());
}

Image& TextureRegistry::Get(int id) {
    static Image empty;
    return Exists(id) ? entries_[static_cast<std::size_t>(id - 1)].image : empty;
}

bool TextureRegistry::Smooth(int id) {
    return Exists(id) && entries_[static_cast<std::size_t>(id - 1)].smooth;
}

void TextureRegistry::MarkChanged(int id) {
    if (Exists(id)) ++entries_[static_cast<std::size_t>(id - 1)].version;
}

unsigned TextureRegistry::Version(int id) {
    return Exists(id) ? entries_[static_cast<std::size_t>(id - 1)].version : 0;
}

int TextureRegistry::Count() {
    return static_cast<int>(entries_.size());
}

void TextureRegistry::Reset() {
    entries_.clear();
    ++generation_;
}

}  // namespace engine
