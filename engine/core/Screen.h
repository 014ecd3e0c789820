#pragma once

namespace engine {

// The drawing surface in pixels, set by the window backend (a fixed phone size when headless).
class Screen {
  public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    // Physical pixels per layout pixel (2 or 3 on phones).
    static float PixelRatio() { return pixelRatio_; }
    static float Aspect() { return height_ > 0 ? static_cast<float>(width_) / height_ : 1.0f; }
    static void Set(int width, int height, float pixelRatio = 1.0f) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
        pixelRatio_ = pixelRatio > 0 ? pixelRatio : 1.0f;
    }

  private:
    static inline int width_ = 750;
    static inline int height_ = 1624;
    static inline float pixelRatio_ = 1.0f;
};

}  // namespace engine
