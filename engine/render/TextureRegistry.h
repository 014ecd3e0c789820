#pragma once
#include <functional>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

// Textures as CPU images with ids. Producers (the icon rasteriser, the glyph cache) write pixels
// and mark them changed; the renderer uploads what changed before drawing. Id 0 is "no texture"
// (plain colour).
class TextureRegistry {
  public:
    static int Create(Image image, bool smooth = true);
    // A texture of `width` x `height` whose pixels `paint` gives on their first read (Get), so
    // that a program that never draws never paints. An image of another size from `paint` is
    // replaced by a transparent one of the promised size.
    static int Create(int width, int height, std::function<Image()> paint, bool smooth = true);
    // Paints a texture made with a painter that has not run yet.
    static Image& Get(int id);
    static bool Exists(int id);
    // False while a texture's painter has not run.
    static bool Painted(int id);
    static bool Smooth(int id);
    // Call after writing pixels; the renderer uploads the texture again.
    static void MarkChanged(int id);
    // Increases whenever a texture changes; the renderer compares per texture.
    static unsigned Version(int id);
    static int Count();
    // Forgets every texture and every painter that has not run; ids start again at 1.
    static void Reset();
    // Increases with every Reset, so that the renderer knows its uploads are stale.
    static unsigned Generation() { return generation_; }

  private:
    struct Entry {
        Image image;  // before painting: the promised size and no pixels
        std::function<Image()> paint;
        bool smooth;
        unsigned version;
    };
    static inline std::vector<Entry> entries_;
    static inline unsigned generation_ = 0;
};

}  // namespace engine
