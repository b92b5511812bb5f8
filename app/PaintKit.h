#pragma once
// Shared helpers of the game's painters: sprite-id parsing, the colour table with one shape
// per colour, tinting, and shapes that the primitive drawing lacks (ellipses, arcs, fans for
// star-shaped outlines, hit-point pips).

#include <string>
#include <vector>

#include "engine/Draw2D.h"
#include "engine/Vector.h"

namespace app {

class PaintKit {
public:
    static constexpr float kPi = 3.14159265358979f;

    // "block:BOX:RED:2" -> {"block", "BOX", "RED", "2"}.
    static std::vector<std::string> Split(const std::string& id);

    static engine::Color ColourOf(const std::string& name);  // unknown names: a neutral grey
    static engine::Color Mul(engine::Color c, engine::Color t) { return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a}; }
    static engine::Color Shade(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
    static engine::Color WithAlpha(engine::Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

    static std::vector<engine::Vec2> RegularPolygon(engine::Vec2 c, float r, int n, float startDeg);
    static std::vector<engine::Vec2> Ellipse(engine::Vec2 c, float rx, float ry, int n = 28);
    // A closed outline that every point of which the centre sees (stars, blobs), filled.
    static void Fan(engine::Draw2D& d, engine::Vec2 centre, const std::vector<engine::Vec2>& outline,
                    engine::Color c);
    // An arc of a circle from a0 to a1 degrees (counter-clockwise, screen y down).
    static void Arc(engine::Draw2D& d, engine::Vec2 c, float r, float a0, float a1, float thickness,
                    engine::Color col, int segments = 14);
    static engine::Vec2 OnCircle(engine::Vec2 c, float r, float deg);

    // The colour's own shape: circle, triangle, square, diamond, hexagon or star.
    static void ColourShape(engine::Draw2D& d, const std::string& colour, engine::Vec2 c, float r,
                            engine::Color fill);
    // Up to five white pips along the bottom for hit points above one.
    static void HpPips(engine::Draw2D& d, engine::Vec2 c, float size, int hp, float alpha);
};

}  // namespace app
