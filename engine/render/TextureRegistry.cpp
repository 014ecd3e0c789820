/*
 * Stores images in a vector where a texture's id is its index plus one, so ids stay dense and 0 is
 * free for "no texture". Pixels may come later from a painter, which Get runs on the first read.
 * Version counts changes to one texture, and the generation tells apart ids from before and after
 * a Reset.
 */
#include "engine/render/TextureRegistry.h"

#include <utility>

namespace engine {

int TextureRegistry::Create(Image image, bool smooth) {
    entries_.push_back({std::move(image), nullptr, smooth, 1});
    return static_cast<int>(entries_.size());
}

int TextureRegistry::Create(int width, int height, std::function<Image()> paint, bool smooth) {
    Image promised;
    promised.width = width;
    promised.height = height;
    entries_.push_back({std::move(promised), std::move(paint), smooth, 1});
    return static_cast<int>(entries_.size());
}

bool TextureRegistry::Exists(int id) {
    return id > 0 && id <= static_cast<int>(entries_.size());
}

// The reference to an entry's image holds only until the next Create or Reset, which may move or
// destroy the entries.
Image& TextureRegistry::Get(int id) {
    static Image empty;
    if (!Exists(id)) return empty;
    auto index = static_cast<std::size_t>(id - 1);
    if (entries_[index].paint) {
        // Taken out first: a painter that reads textures, makes new ones or resets the registry
        // never runs twice and never writes through a stale entry.
        auto paint = std::exchange(entries_[index].paint, nullptr);
        unsigned generation = generation_;
        Image image = paint();
        // After a reset the index may name another texture or none, so the painted image is
        // dropped.
        if (generation != generation_) return empty;
        // Looked up only now, because a painter that creates textures can make the vector
        // reallocate.
        Image& promised = entries_[index].image;
        if (image.width == promised.width && image.height == promised.height)
            promised = std::move(image);
        else
            promised = Image(promised.width, promised.height);
    }
    return entries_[index].image;
}

bool TextureRegistry::Painted(int id) {
    return Exists(id) && !entries_[static_cast<std::size_t>(id - 1)].paint;
}

bool TextureRegistry::Smooth(int id) {
    return Exists(id) && entries_[static_cast<std::size_t>(id - 1)].smooth;
}

void TextureRegistry::MarkChanged(int id) {
    if (Exists(id)) ++entries_[static_cast<std::size_t>(id - 1)].version;
}

// Live textures start at version 1, so 0 means an unknown id.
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
