#pragma once
#include <vector>

#include "engine/render/Image.h"

namespace engine {

// Textures as CPU images with ids. Producers (the icon rasteriser, the glyph cache) write pixels
// and mark them changed; the renderer uploads what changed before drawing. Id 0 is "no texture"
// (plain colour).
class TextureRegistry {
  public:
    static int Create(Image image, bool smooth = true);
    static Image& Get(int id);
    static bool Exists(int id);
    static bool Smooth(int id);
    // Call after writing pixels; the renderer uploads the texture again.
    static void MarkChanged(int id);
    // Increases whenever a texture changes; the renderer compares per texture.
    static unsigned Version(int id);
    static int Count();
    // Forgets every texture; ids start again at 1.
    static void Reset();
    // Increases with every Reset, so that the renderer knows its uploads are stale.
    static unsigned Generation() { return generation_; }

  private:
    struct Entry {
        Image image;
        bool smooth;
        unsigned version;
    };
    static inline std::vector<Entry> entries_;
    static inline unsigned generation_ = 0;
};

}  // namespace engine
