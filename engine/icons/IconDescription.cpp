/*
 * Turns an icon's JSON into shapes and answers the geometric questions needed to paint them.
 * ParseIcon reads the icon's size and border, then has ReadShape fill in one shape per entry, with
 * ReadPaint for its colours. Afterwards Bounds tells where a shape can have paint, SignedDistance
 * how far a point is from its edge, and At which colour a paint has there. These queries do not
 * check their data again: they rely on the point counts and the sorted colour stops that reading
 * has ensured.
 */
#include "engine/icons/IconDescription.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/JsonParams.h"

namespace engine {
namespace {

using nlohmann::json;
constexpr float kPi = 3.14159265358979f;

// The number or pair under `key`, `fallback` when there is none.
template <typename T>
T Field(const json& object, const char* key, T fallback) {
    params::Read(object, key, fallback);
    return fallback;
}

// A bad colour costs a warning and not the icon: reading goes on with what it has.
Vec4 ReadColor(const std::string& text) {
    Vec4 color(0.0f);
    if (!params::ParseHexColor(text, color))
        Log::Warning("Icon colour is not \"#RRGGBB[AA]\": \"" + text + "\"");
    return color;
}

// A string is a solid colour and an object a gradient, where "linear" wins if "radial" is there
// too. Anything else stays Kind::None, which paints nothing.
IconPaint ReadPaint(const json& value) {
    IconPaint paint;
    if (value.is_string()) {
        paint.kind = IconPaint::Kind::Solid;
        paint.color = ReadColor(value.get<std::string>());
        return paint;
    }
    if (!value.is_object()) return paint;
    const json* gradient = nullptr;
    if (auto it = value.find("linear"); it != value.end() && it->is_object()) {
        paint.kind = IconPaint::Kind::Linear;
        gradient = &*it;
        paint.from = Field(*gradient, "from", Vec2(0.0f));
        paint.to = Field(*gradient, "to", Vec2(0.0f, 1.0f));
    } else if (auto radial = value.find("radial"); radial != value.end() && radial->is_object()) {
        paint.kind = IconPaint::Kind::Radial;
        gradient = &*radial;
        paint.from = Field(*gradient, "center", Vec2(0.0f));
        // The radius is stored as a point on the circle: centre (10, 10) and radius 5 give (15,
        // 10). At recovers it as the distance between the two.
        paint.to = paint.from + Vec2(Field(*gradient, "radius", 1.0f), 0.0f);
    } else {
        return paint;
    }
    if (auto stops = gradient->find("stops"); stops != gradient->end() && stops->is_array())
        for (const auto& stop : *stops)
            if (stop.is_array() && stop.size() == 2 && stop[0].is_number() && stop[1].is_string())
                paint.stops.emplace_back(stop[0].get<float>(),
                                         ReadColor(stop[1].get<std::string>()));
    // At searches the stops in ascending order, whatever order the file has them in.
    std::sort(paint.stops.begin(), paint.stops.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // A gradient without a usable stop has no colour to give, so it must count as invisible; the
    // default stroke width depends on that.
    if (paint.stops.empty()) paint.kind = IconPaint::Kind::None;
    return paint;
}

std::vector<Vec2> ReadPoints(const json& value) {
    std::vector<Vec2> points;
    if (!value.is_array()) return points;
    for (const auto& point : value) {
        Vec2 read(0.0f);
        params::ToVector2(point, read);
        points.push_back(read);
    }
    return points;
}

// Stars and regular polygons are authored by their radii and become plain polygons.
std::vector<Vec2> RegularPoints(Vec2 center, float outer, float inner, int corners,
                                float rotation) {
    std::vector<Vec2> points;
    // An inner radius above zero makes a star, with twice the points, alternating between outer
    // and inner radius.
    bool star = inner > 0;
    int count = star ? corners * 2 : corners;
    for (int i = 0; i < count; ++i) {
        // The first point is straight up and the rest follow counter-clockwise. A five-pointed
        // star has 10 points in steps of 36 degrees: 90 on the outer radius, 126 on the inner, 162
        // on the outer again.
        float angle = (90.0f + rotation) * kPi / 180.0f +
                      2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
        float radius = star && (i % 2 == 1) ? inner : outer;
        points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

// False means that the shape is to be dropped; `shape` may be partly filled by then.
bool ReadShape(const json& value, IconShape& shape) {
    std::string type = value.value("type", "");
    shape.center = Field(value, "center", Vec2(0.0f));
    if (type == "circle") {
        shape.kind = IconShape::Kind::Circle;
        shape.radii = Vec2(Field(value, "radius", 1.0f));
    } else if (type == "ellipse") {
        shape.kind = IconShape::Kind::Ellipse;
        shape.radii = Field(value, "radii", Vec2(1.0f));
    } else if (type == "rect") {
        shape.kind = IconShape::Kind::Rect;
        // With a size the rectangle is laid around the centre: centre (32, 32) and size (20, 10)
        // give corners (22, 27) and (42, 37). Without one, the corners are read directly and the
        // centre has no effect.
        if (value.contains("size")) {
            Vec2 half = Field(value, "size", Vec2(1.0f)) * 0.5f;
            shape.min = shape.center - half;
            shape.max = shape.center + half;
        } else {
            shape.min = Field(value, "min", Vec2(0.0f));
            shape.max = Field(value, "max", Vec2(1.0f));
        }
        shape.cornerRadius = Field(value, "radius", 0.0f);
    } else if (type == "polygon" || type == "star" || type == "regular") {
        shape.kind = IconShape::Kind::Polygon;
        if (type == "polygon") {
            shape.points = ReadPoints(value.value("points", json::array()));
        } else {
            // The count is read as a float and cut to a whole number, so 5.7 gives 5. The lower
            // limit of 3 means that generated outlines pass the check below.
            int corners = std::clamp(
                static_cast<int>(Field(value, type == "star" ? "points" : "sides", 5.0f)), 3, 64);
            shape.points = RegularPoints(shape.center, Field(value, "radius", 1.0f),
                                         type == "star" ? Field(value, "innerRadius", 0.5f) : 0.0f,
                                         corners, Field(value, "rotation", 0.0f));
        }
        // Fewer than three points enclose no area. An empty list must not get through either,
        // since Bounds reads the first point unconditionally.
        if (shape.points.size() < 3) return false;
    } else if (type == "polyline") {
        shape.kind = IconShape::Kind::Polyline;
        shape.points = ReadPoints(value.value("points", json::array()));
        shape.closed = value.value("closed", false);
        shape.lineWidth = Field(value, "width", 1.0f);
        // A line needs two points to have a segment to measure from.
        if (shape.points.size() < 2) return false;
    } else if (type == "arc") {
        shape.kind = IconShape::Kind::Arc;
        shape.radii = Vec2(Field(value, "radius", 1.0f));
        shape.startAngle = Field(value, "from", 0.0f);
        shape.endAngle = Field(value, "to", 360.0f);
        shape.lineWidth = Field(value, "width", 1.0f);
    } else {
        Log::Warning("Icon shape type unknown: \"" + type + "\"");
        return false;
    }
    if (auto fill = value.find("fill"); fill != value.end()) shape.fill = ReadPaint(*fill);
    // Read after "fill", so "color" wins when both are given.
    if (auto color = value.find("color"); color != value.end()) shape.fill = ReadPaint(*color);
    if (auto stroke = value.find("stroke"); stroke != value.end())
        shape.stroke = ReadPaint(*stroke);
    // Must come after the stroke is read: a visible stroke without a width gets 1 unit, and no
    // stroke gets 0.
    shape.strokeWidth = Field(value, "strokeWidth", shape.stroke.Visible() ? 1.0f : 0.0f);
    shape.opacity = std::clamp(Field(value, "opacity", 1.0f), 0.0f, 1.0f);
    return true;
}

// Projects p onto the line and clamps to the segment. From (0, 0) to (10, 0), the point (13, 4)
// projects to t = 1.3, is held at 1, and lies 5 away. A segment of no length counts as the point
// a.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float length2 = glm::dot(ab, ab);
    float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + t * ab));
}

}  // namespace

Vec4 IconPaint::At(Vec2 point) const {
    if (kind == Kind::Solid) return color;
    if (kind == Kind::None || stops.empty()) return Vec4(0.0f);
    float t = 0;
    if (kind == Kind::Linear) {
        Vec2 axis = to - from;
        float length2 = glm::dot(axis, axis);
        // Share of the way along the axis; sideways position does not matter. From (0, 0) to (0,
        // 64), the point (20, 16) gives 0.25. Values outside 0 to 1 are left as they are, and the
        // end stops hold their colour beyond.
        t = length2 > 0 ? glm::dot(point - from, axis) / length2 : 0.0f;
    } else {
        float radius = glm::length(to - from);
        t = radius > 0 ? glm::length(point - from) / radius : 0.0f;
    }
    if (t <= stops.front().first) return stops.front().second;
    // The first stop at or past t closes the interval around it. Between stops at 0.2 and 0.6, t =
    // 0.3 gives f = 0.25, a quarter of the way to the later colour.
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            float span = stops[i].first - stops[i - 1].first;
            float f = span > 0 ? (t - stops[i - 1].first) / span : 1.0f;
            return glm::mix(stops[i - 1].second, stops[i].second, f);
        }
    return stops.back().second;
}

float IconShape::SignedDistance(Vec2 p) const {
    switch (kind) {
        case Kind::Circle:
            return glm::length(p - center) - radii.x;
        case Kind::Ellipse: {
            // A close estimate that is exact on the axes and on the curve.
            Vec2 q = (p - center) / radii;
            // k0 is 1 on the curve, and k1 scales the result back to units. With radii (20, 10)
            // and a point 40 to the right of the centre, k0 = 2 and k1 = 0.1, which gives 20. At
            // the centre k1 is 0, so the shorter radius is returned instead of dividing.
            float k0 = glm::length(q);
            float k1 = glm::length(q / radii);
            return k1 > 0 ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, radii.y);
        }
        case Kind::Rect: {
            Vec2 half = (max - min) * 0.5f;
            // A corner cannot be rounder than half the shorter side.
            float radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
            // By symmetry one corner serves for all four, and q is measured from the centre of its
            // rounding circle. With half size (20, 10), radius 4 and a point (22, 14) from the
            // middle, q is (6, 8) and the distance 10 - 4 = 6. Inside, the larger negative
            // component of q takes over.
            Vec2 q = glm::abs(p - (min + max) * 0.5f) - half + Vec2(radius);
            return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) -
                   radius;
        }
        case Kind::Polygon: {
            float distance = 1e9f;
            int winding = 0;
            // j trails i by one and starts at the last point, so the closing edge is included.
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                Vec2 a = points[j], b = points[i];
                distance = std::min(distance, SegmentDistance(p, a, b));
                float cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
                // Counts edges crossing a ray from p towards +x, upward ones as plus and downward
                // ones as minus. Taking in only one end of an edge's height keeps a corner shared
                // by two edges from counting twice. Any total but zero is inside, so the points
                // may run either way round and the middle of a self-crossing star is filled.
                if (a.y <= p.y && b.y > p.y && cross > 0) ++winding;
                if (a.y > p.y && b.y <= p.y && cross < 0) --winding;
            }
            return winding != 0 ? -distance : distance;
        }
        case Kind::Polyline: {
            float distance = 1e9f;
            for (std::size_t i = 1; i < points.size(); ++i)
                distance = std::min(distance, SegmentDistance(p, points[i - 1], points[i]));
            if (closed)
                distance = std::min(distance, SegmentDistance(p, points.back(), points.front()));
            // Half the width on each side of the line; distance to a segment also makes the ends
            // round.
            return distance - lineWidth * 0.5f;
        }
        case Kind::Arc: {
            Vec2 d = p - center;
            float angle = std::atan2(d.y, d.x) * 180.0f / kPi;
            float sweep = endAngle - startAngle;
            // An arc from 350 to 10 has a sweep of -340, which becomes 20, so it runs through 0
            // and not the long way back.
            if (sweep < 0) sweep = std::fmod(sweep, 360.0f) + 360.0f;
            // How far the point lies counter-clockwise from the start. fmod keeps the sign of its
            // argument, and adding 720 keeps that from being negative for starts up to 540. For a
            // start of 350, a point at 5 degrees gives 375, then 15.
            float along = std::fmod(angle - startAngle + 720.0f, 360.0f);
            float distance;
            if (sweep >= 360.0f || along <= sweep) {
                distance = std::abs(glm::length(d) - radii.x);
            } else {
                auto end = [&](float degrees) {
                    float r = degrees * kPi / 180.0f;
                    return center + radii.x * Vec2(std::cos(r), std::sin(r));
                };
                // Beyond the sweep the nearer end point counts, which gives the arc round ends.
                distance =
                    std::min(glm::length(p - end(startAngle)), glm::length(p - end(endAngle)));
            }
            return distance - lineWidth * 0.5f;
        }
    }
    return 1e9f;
}

void IconShape::Bounds(Vec2& low, Vec2& high) const {
    switch (kind) {
        case Kind::Circle:
        case Kind::Ellipse:
        case Kind::Arc:
            // An arc takes the box of its full circle, which may be larger than needed but never
            // cuts it.
            low = center - Vec2(radii.x, kind == Kind::Ellipse ? radii.y : radii.x);
            high = center + Vec2(radii.x, kind == Kind::Ellipse ? radii.y : radii.x);
            break;
        case Kind::Rect:
            low = min;
            high = max;
            break;
        case Kind::Polygon:
        case Kind::Polyline:
            low = high = points.front();
            for (Vec2 point : points) {
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
            break;
    }
    // Half of a line or outline lies outside the bare geometry: a stroke of 4 adds 2 units on each
    // side.
    float grow = std::max(lineWidth, strokeWidth) * 0.5f;
    low -= Vec2(grow);
    high += Vec2(grow);
}

bool ParseIcon(std::string_view text, IconDescription& out, std::string& error) {
    // The last argument turns exceptions off; bad syntax comes back as a discarded value.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "not a JSON object";
        return false;
    }
    out = IconDescription{};
    // A size below 1 is raised to 1, so the icon always has an area.
    out.size = glm::max(Field(document, "size", Vec2(64.0f)), Vec2(1.0f));
    // Anything but a list of four leaves the border at zero, and an entry that is not a number
    // counts as 0.
    if (auto border = document.find("border");
        border != document.end() && border->is_array() && border->size() == 4) {
        for (int i = 0; i < 4; ++i)
            out.border[i] = (*border)[static_cast<std::size_t>(i)].is_number()
                                ? (*border)[static_cast<std::size_t>(i)].get<float>()
                                : 0.0f;
    }
    auto shapes = document.find("shapes");
    if (shapes == document.end() || !shapes->is_array()) {
        error = "no \"shapes\" list";
        return false;
    }
    // File order is kept. Unusable entries are passed over, so an icon can succeed with no shapes
    // at all.
    for (const auto& value : *shapes) {
        if (!value.is_object()) continue;
        IconShape shape;
        if (ReadShape(value, shape)) out.shapes.push_back(std::move(shape));
    }
    return true;
}

}  // namespace engine
