#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// How a shape is coloured: one colour or a gradient between colour stops.
struct IconPaint {
    enum class Kind { None, Solid, Linear, Radial };
    Kind kind = Kind::None;
    Vec4 color{0.0f};
    Vec2 from{0.0f};  // linear: start; radial: centre
    Vec2 to{0.0f};    // linear: end; radial: a point on the outer circle
    std::vector<std::pair<float, Vec4>> stops;

    bool Visible() const { return kind != Kind::None; }
    Vec4 At(Vec2 point) const;
};

// One shape of an icon, in icon units with y up and the origin at the bottom left.
struct IconShape {
    enum class Kind { Circle, Ellipse, Rect, Polygon, Polyline, Arc };
    Kind kind = Kind::Circle;
    Vec2 center{0.0f};
    Vec2 radii{0.0f};           // circle: radius in x; ellipse: both radii; arc: radius in x
    Vec2 min{0.0f}, max{0.0f};  // rect
    float cornerRadius = 0;     // rect
    std::vector<Vec2> points;   // polygon, polyline
    bool closed = false;        // polyline
    float startAngle = 0, endAngle = 360;  // arc, degrees counter-clockwise from +x
    float lineWidth = 0;                   // polyline, arc: drawn with `fill`
    IconPaint fill;
    IconPaint stroke;  // outline centred on the edge of a filled shape
    float strokeWidth = 0;
    float opacity = 1;

    // Negative inside, in units.
    float SignedDistance(Vec2 point) const;
    // Box that holds every painted point.
    void Bounds(Vec2& low, Vec2& high) const;
};

struct IconDescription {
    Vec2 size{64.0f};
    Vec4 border{0.0f};  // nine-slice borders in units: left, bottom, right, top
    std::vector<IconShape> shapes;
};

// Reads an icon's JSON (see engine/templates.md, "Icons"). False with a reason when it is not
// one; shapes of unknown kinds are skipped with a warning.
bool ParseIcon(std::string_view json, IconDescription& out, std::string& error);

}  // namespace engine
