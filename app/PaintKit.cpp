/*
 * Turns sprite ids, colour names and simple geometry into what the painters draw with. It keeps no
 * state: the point helpers return outlines, and the drawing helpers pass fills and lines straight
 * to the Draw2D they are given. Angles are in degrees, with 0 to the right and 90 at the top of
 * the screen. Colour names are looked up separately for hue and for shape, so a new colour needs a
 * branch in both ColourOf and ColourShape.
 */
#include "app/PaintKit.h"

#include <cmath>
#include <sstream>

namespace app {

using engine::Color;
using engine::Draw2D;
using engine::Vec2;

// An empty field between two colons is kept as an empty part, but a trailing colon adds none and
// an empty id gives no parts, so callers check the count before indexing.
std::vector<std::string> PaintKit::Split(const std::string& id) {
    std::vector<std::string> parts;
    std::stringstream ss(id);
    std::string p;
    while (std::getline(ss, p, ':')) parts.push_back(p);
    return parts;
}

Color PaintKit::ColourOf(const std::string& name) {
    if (name == "RED") return {0.90f, 0.20f, 0.22f, 1};
    if (name == "YELLOW") return {0.98f, 0.84f, 0.18f, 1};
    if (name == "GREEN") return {0.25f, 0.78f, 0.30f, 1};
    if (name == "BLUE") return {0.22f, 0.48f, 0.95f, 1};
    if (name == "PURPLE") return {0.64f, 0.32f, 0.88f, 1};
    if (name == "ORANGE") return {1.00f, 0.55f, 0.12f, 1};
    return {0.75f, 0.75f, 0.78f, 1};
}

// The sine is subtracted because screen y grows downwards; this makes growing angles run
// counter-clockwise.
Vec2 PaintKit::OnCircle(Vec2 c, float r, float deg) {
    const float a = deg * kPi / 180.0f;
    return {c.x + std::cos(a) * r, c.y - std::sin(a) * r};
}

std::vector<Vec2> PaintKit::RegularPolygon(Vec2 c, float r, int n, float startDeg) {
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) pts.push_back(OnCircle(c, r, startDeg + 360.0f * static_cast<float>(i) / static_cast<float>(n)));
    return pts;
}

std::vector<Vec2> PaintKit::Ellipse(Vec2 c, float rx, float ry, int n) {
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({c.x + std::cos(a) * rx, c.y - std::sin(a) * ry});
    }
    return pts;
}

void PaintKit::Fan(Draw2D& d, Vec2 centre, const std::vector<Vec2>& outline, Color c) {
    const size_t n = outline.size();
    // The modulo joins the last point back to the first; an empty outline skips the loop, so it
    // never divides by zero.
    for (size_t i = 0; i < n; ++i) d.FillPolygon({centre, outline[i], outline[(i + 1) % n]}, c);
}

void PaintKit::Arc(Draw2D& d, Vec2 c, float r, float a0, float a1, float thickness, Color col, int segments) {
    Vec2 prev = OnCircle(c, r, a0);
    for (int i = 1; i <= segments; ++i) {
        const Vec2 next = OnCircle(c, r, a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(segments));
        d.Line(prev, next, thickness, col);
        prev = next;
    }
}

void PaintKit::ColourShape(Draw2D& d, const std::string& colour, Vec2 c, float r, Color fill) {
    if (colour == "RED") {
        d.FillCircle(c, r, fill);
    } else if (colour == "YELLOW") {
        // Moved down a little because a triangle's centre lies nearer its base than its tip.
        d.FillPolygon(RegularPolygon({c.x, c.y + r * 0.12f}, r * 1.1f, 3, 90), fill);
    } else if (colour == "GREEN") {
        d.FillRoundRect(c, {r * 1.7f, r * 1.7f}, r * 0.25f, fill);
    } else if (colour == "BLUE") {
        d.FillPolygon(RegularPolygon(c, r * 1.1f, 4, 90), fill);
    } else if (colour == "PURPLE") {
        d.FillPolygon(RegularPolygon(c, r, 6, 0), fill);
    } else if (colour == "ORANGE") {
        std::vector<Vec2> star;
        for (int i = 0; i < 10; ++i) star.push_back(OnCircle(c, (i % 2 == 0) ? r * 1.1f : r * 0.5f, 90 + 36.0f * static_cast<float>(i)));
        Fan(d, c, star, fill);
    } else {
        d.FillRoundRect(c, {r * 1.7f, r * 1.7f}, r * 0.5f, fill);
    }
}

void PaintKit::HpPips(Draw2D& d, Vec2 c, float size, int hp, float alpha) {
    if (hp <= 1) return;
    const float pip = size * 0.06f;
    const int n = hp < 5 ? hp : 5;
    // Centres the row: at size 100 with 3 hit points a pip is 6 and the step 15.6, so pips sit at
    // -15.6, 0 and 15.6.
    const float start = c.x - pip * 2.6f * static_cast<float>(n - 1) / 2;
    for (int i = 0; i < n; ++i) {
        const Vec2 at{start + static_cast<float>(i) * pip * 2.6f, c.y + size * 0.36f};
        d.FillCircle(at, pip * 1.35f, {0.1f, 0.1f, 0.12f, 0.8f * alpha});
        d.FillCircle(at, pip, {1, 1, 1, 0.95f * alpha});
    }
}

}  // namespace app
