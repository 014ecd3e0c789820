/*
 * Parses icon descriptions and paints them into RGBA images, then compares single pixels with
 * values worked out by hand. Paint wraps a list of shapes into a whole icon, parses it and
 * rasterises it; Alpha and Red pick channels from the result. A pixel (x, y) is judged at its
 * centre, which at density 1 on a 10 x 10 icon is the point (x + 0.5, 9.5 - y). The last test
 * stays with the parser and the warnings it logs.
 */
#include "engine/icons/IconRasterizer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

using namespace engine;

namespace {

Image Paint(const std::string& shapes, float density = 1.0f, const char* size = "[10, 10]") {
    IconDescription icon;
    std::string error;
    // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this function
    // has to return an Image.
    EXPECT_TRUE(ParseIcon(std::string("{\"size\": ") + size + ", \"shapes\": [" + shapes + "]}",
                          icon, error))
        << error;
    return RasterizeIcon(icon, density);
}

int Alpha(const Image& image, int x, int y) {
    return image.Pixel(x, y)[3];
}
int Red(const Image& image, int x, int y) {
    return image.Pixel(x, y)[0];
}

}  // namespace

// Rows run from the top: pixel row r covers icon y from 10 - r - 1 to 10 - r.
TEST(IconRasterizer, ACirclesEdgeIsAntialiased) {
    Image image =
        Paint(R"({"type": "circle", "center": [5.5, 5.5], "radius": 3, "fill": "#FF0000"})");
    ASSERT_EQ(image.width, 10);
    // The centre of pixel (5, 4) is the point (5.5, 5.5), the middle of the circle.
    EXPECT_EQ(Alpha(image, 5, 4), 255);
    EXPECT_EQ(Red(image, 5, 4), 255);
    EXPECT_EQ(image.Pixel(5, 4)[1], 0);
    EXPECT_EQ(Alpha(image, 0, 0), 0);
    EXPECT_NEAR(Alpha(image, 8, 4), 128, 2);  // its centre lies on the circle
    // Transparent pixels next to the shape carry its colour, so filtering does not darken it.
    EXPECT_EQ(Red(image, 9, 4), 255);

    Image sharp =
        Paint(R"({"type": "circle", "center": [5.5, 5.5], "radius": 3, "fill": "#FF0000"})", 2.0f);
    EXPECT_EQ(sharp.width, 20);
    // At density 2 a pixel is half a unit wide: (11, 8) has its centre at (5.75, 5.75), well
    // inside, while (3, 3) lies at (1.75, 8.25), about 4.65 from the middle and so beyond the
    // radius of 3.
    EXPECT_EQ(Alpha(sharp, 11, 8), 255);
    EXPECT_EQ(Alpha(sharp, 3, 3), 0);
}

TEST(IconRasterizer, ShapesPaintInOrderWithStrokesAndGradients) {
    struct Case {
        const char* name;
        std::string shapes;
        int x, y;
        int red, alpha;  // red -1: a transparent pixel's colour does not matter
    };
    const std::string square =
        R"({"type": "rect", "min": [0, 0], "max": [10, 10], "fill": "#FF0000"})";
    // Blue with alpha 0x80 covers 128/255, leaving 127 of the red. The linear gradient is read at
    // pixel centres: 0.05 x 255 is about 13 and 0.95 x 255 about 242. In the radial one, pixel (4,
    // 4) lies 0.71 from the centre, 0.14 of the radius 5, so 0.86 x 255 gives 219. The ring covers
    // distances 3 to 5; pixel (1, 4) is at 3.54. The cut corner pixel is 4.95 from the corner
    // arc's centre, beyond its radius 4.
    const Case cases[] = {
        {"later shapes cover earlier ones",
         square + R"(, {"type": "rect", "min": [0, 0], "max": [5, 10], "fill": "#0000FF"})", 2, 5,
         0, 255},
        {"outside the cover",
         square + R"(, {"type": "rect", "min": [0, 0], "max": [5, 10], "fill": "#0000FF"})", 7, 5,
         255, 255},
        {"half transparent over red",
         square + R"(, {"type": "rect", "min": [0, 0], "max": [10, 10], "fill": "#0000FF80"})", 5,
         5, 127, 255},
        {"ring has a hole",
         R"({"type": "circle", "center": [5, 5], "radius": 4, "stroke": "#FF0000", "strokeWidth": 2})",
         4, 4, -1, 0},
        {"ring itself",
         R"({"type": "circle", "center": [5, 5], "radius": 4, "stroke": "#FF0000", "strokeWidth": 2})",
         1, 4, 255, 255},
        {"gradient start",
         R"({"type": "rect", "min": [0, 0], "max": [10, 10], "fill": {"linear": {"from": [0, 0], "to": [10, 0], "stops": [[0, "#000000"], [1, "#FF0000"]]}}})",
         0, 5, 13, 255},
        {"gradient end",
         R"({"type": "rect", "min": [0, 0], "max": [10, 10], "fill": {"linear": {"from": [0, 0], "to": [10, 0], "stops": [[0, "#000000"], [1, "#FF0000"]]}}})",
         9, 5, 242, 255},
        {"radial, 0.14 of the way out",
         R"({"type": "rect", "min": [0, 0], "max": [10, 10], "fill": {"radial": {"center": [5, 5], "radius": 5, "stops": [[0, "#FF0000"], [1, "#000000"]]}}})",
         4, 4, 219, 255},
        {"triangle inside",
         R"({"type": "polygon", "points": [[0, 0], [10, 0], [0, 10]], "fill": "#FF0000"})", 2, 7,
         255, 255},
        {"triangle outside",
         R"({"type": "polygon", "points": [[0, 0], [10, 0], [0, 10]], "fill": "#FF0000"})", 8, 2,
         -1, 0},
        {"line",
         R"({"type": "polyline", "points": [[0, 5], [10, 5]], "width": 2, "color": "#FF0000"})", 5,
         4, 255, 255},
        {"beside the line",
         R"({"type": "polyline", "points": [[0, 5], [10, 5]], "width": 2, "color": "#FF0000"})", 5,
         1, -1, 0},
        {"rounded corner cut",
         R"({"type": "rect", "min": [0, 0], "max": [10, 10], "radius": 4, "fill": "#FF0000"})", 0,
         0, -1, 0},
        {"opacity",
         R"({"type": "rect", "min": [0, 0], "max": [10, 10], "fill": "#FF0000", "opacity": 0.5})",
         5, 5, 255, 128},
    };
    for (const auto& c : cases) {
        Image image = Paint(c.shapes);
        if (c.red >= 0) {
            EXPECT_NEAR(Red(image, c.x, c.y), c.red, 2) << c.name;
        }
        // The tolerance of 2 leaves room for rounding in blending and coverage.
        EXPECT_NEAR(Alpha(image, c.x, c.y), c.alpha, 2) << c.name;
    }
}

TEST(IconDescription, BadIconsAreRefusedOrSkippedWithAReason) {
    IconDescription icon;
    std::string error;
    EXPECT_FALSE(ParseIcon("{not json", icon, error));
    EXPECT_FALSE(error.empty());
    // Well-formed JSON, but an icon without a shapes list is refused too.
    EXPECT_FALSE(ParseIcon(R"({"size": [10, 10]})", icon, error));

    // Has to exist before the parse whose warnings it is to collect.
    LogCapture log;
    // A shape that cannot be used costs only itself: the parse succeeds and keeps the rest.
    ASSERT_TRUE(ParseIcon(R"({"size": [10, 10], "border": [1, 2, 3, 4], "shapes": [
        {"type": "blob"}, {"type": "polygon", "points": [[0, 0]]},
        {"type": "star", "center": [5, 5], "radius": 5, "points": 5, "fill": "not a colour"}]})",
                          icon, error));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "blob"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"not a colour\""));
    ASSERT_EQ(icon.shapes.size(), 1u);  // the star; the one-point polygon is no shape
    // Five tips and the five inner corners between them.
    EXPECT_EQ(icon.shapes[0].points.size(), 10u);
    EXPECT_EQ(icon.border, Vec4(1, 2, 3, 4));
    // An unreadable colour becomes fully transparent and the shape stays.
    EXPECT_EQ(icon.shapes[0].fill.color, Vec4(0.0f));
}
