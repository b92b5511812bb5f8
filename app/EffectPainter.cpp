/*
 * Draws effect sprites from plain circles, rings and polygons, choosing the shape by the sprite
 * id. Paint tests the id's prefix or full text in turn and either draws directly or passes on to a
 * helper; ids that carry a colour end in a digit, which ColourOf reads and Hue turns into a
 * colour. Sizes scale with the shorter side of the sprite, and the tint contributes only its
 * alpha.
 */
#include "app/EffectPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/PaintKit.h"

namespace app {

using engine::Color;
using engine::Draw2D;
using engine::PaintArgs;
using engine::Vec2;

namespace {

// An index outside the table is clamped to its ends, and the entry's own alpha is replaced by the
// one given.
Color Hue(int colour, float alpha) {
    static const Color kHues[] = {{0.95f, 0.3f, 0.3f, 1}, {1, 0.88f, 0.25f, 1}, {0.4f, 0.85f, 0.35f, 1},
                                  {0.3f, 0.6f, 1, 1},     {0.75f, 0.4f, 0.95f, 1}, {1, 0.6f, 0.2f, 1},
                                  {1, 0.95f, 0.85f, 1}};
    Color c = kHues[std::clamp(colour, 0, 6)];
    c.a = alpha;
    return c;
}

// Reads just the one character after the last colon: "effect:pop:3" gives 3, "effect:pop:9" is
// clamped to 6, and an id ending in the colon gives 6, the pale default.
int ColourOf(const std::string& id) {
    const auto at = id.rfind(':');
    if (at == std::string::npos || at + 1 >= id.size()) return 6;
    return std::clamp(id[at + 1] - '0', 0, 6);
}

void Rocket(Draw2D& d, const PaintArgs& a, int colour) {
    const Vec2 c = a.center;
    const float s = std::min(std::abs(a.size.x), a.size.y);
    // The rocket points along +x of its own turn.
    const float dir = a.rotation;
    // The nose lies half a side ahead and the two tail corners 150 degrees to either side of it.
    // The flame dots trail behind, the farther one reaching 0.8 of a side from the centre, outside
    // the sprite's own square.
    const Vec2 nose = PaintKit::OnCircle(c, s * 0.5f, dir);
    const Vec2 tailL = PaintKit::OnCircle(c, s * 0.35f, dir + 150), tailR = PaintKit::OnCircle(c, s * 0.35f, dir - 150);
    d.FillPolygon({nose, tailL, tailR}, Hue(colour, a.tint.a));
    d.FillCircle(PaintKit::OnCircle(c, s * 0.45f, dir + 180), s * 0.16f, {1, 0.85f, 0.4f, 0.8f * a.tint.a});
    d.FillCircle(PaintKit::OnCircle(c, s * 0.7f, dir + 180), s * 0.1f, {1, 0.6f, 0.2f, 0.5f * a.tint.a});
}

void Spray(Draw2D& d, const PaintArgs& a, Color c, int pieces, float radius, float dot) {
    for (int i = 0; i < pieces; ++i) {
        // Even steps round the circle: 8 pieces sit 45 degrees apart, all shifted by the sprite's
        // turn.
        const float deg = 360.0f * static_cast<float>(i) / static_cast<float>(pieces) + a.rotation;
        d.FillCircle(PaintKit::OnCircle(a.center, radius, deg), dot, c);
    }
}

void Cursor(Draw2D& d, const PaintArgs& a, const std::string& kind) {
    const Vec2 c = a.center;
    const float s = std::min(a.size.x, a.size.y);
    const Color ring{1, 1, 1, 0.9f * a.tint.a};
    d.Ring(c, s * 0.48f, s * 0.06f, ring);
    if (kind == "hammer") {
        d.FillRect({c.x, c.y + s * 0.1f}, {s * 0.1f, s * 0.5f}, {0.6f, 0.4f, 0.2f, a.tint.a});
        // Drawn after the handle, whose top end it covers.
        d.FillRect({c.x, c.y - s * 0.18f}, {s * 0.45f, s * 0.2f}, {0.75f, 0.75f, 0.8f, a.tint.a});
    } else if (kind == "cross") {
        d.FillRect(c, {s * 0.8f, s * 0.1f}, ring);
        d.FillRect(c, {s * 0.1f, s * 0.8f}, ring);
    } else if (kind == "bomb") {
        d.FillCircle(c, s * 0.25f, {0.15f, 0.15f, 0.2f, a.tint.a});
        d.FillCircle({c.x + s * 0.15f, c.y - s * 0.22f}, s * 0.06f, {1, 0.7f, 0.2f, a.tint.a});
    } else {
        // Any other kind gets six dots in the first six hues.
        for (int i = 0; i < 6; ++i)
            d.FillCircle(PaintKit::OnCircle(c, s * 0.25f, 60.0f * i), s * 0.08f, Hue(i, a.tint.a));
    }
}

}  // namespace

void EffectPainter::Paint(Draw2D& d, const std::string& id, const PaintArgs& a) {
    const Vec2 c = a.center;
    const float s = std::min(std::abs(a.size.x), a.size.y);
    const float alpha = a.tint.a;
    if (id.rfind("effect:rocket:", 0) == 0) return Rocket(d, a, ColourOf(id));
    if (id.rfind("effect:pop:", 0) == 0) return Spray(d, a, Hue(ColourOf(id), alpha), 8, s * 0.35f, s * 0.08f);
    // The line is kept at least one pixel wide: at a side of 10 the factor alone would give 0.6.
    if (id.rfind("effect:ring:", 0) == 0) return d.Ring(c, s * 0.45f, std::max(1.0f, s * 0.06f), Hue(ColourOf(id), alpha));
    if (id == "effect:bigbomb") {
        d.FillCircle(c, s * 0.45f, {1, 0.75f, 0.3f, 0.35f * alpha});
        d.Ring(c, s * 0.45f, std::max(1.0f, s * 0.05f), {1, 0.95f, 0.7f, alpha});
        return;
    }
    if (id == "effect:shock") return d.Ring(c, s * 0.45f, std::max(1.0f, s * 0.04f), {1, 1, 1, 0.8f * alpha});
    if (id == "effect:doublerainbow" || id == "effect:rainbowring") {
        // Six rings with radii from 0.45 down to 0.2 of a side, one hue each.
        for (int i = 0; i < 6; ++i)
            d.Ring(c, s * (0.45f - 0.05f * static_cast<float>(i)), std::max(1.0f, s * 0.03f), Hue(i, alpha));
        return;
    }
    if (id == "effect:spark") return Spray(d, a, {1, 1, 0.85f, alpha}, 6, s * 0.3f, s * 0.07f);
    if (id == "effect:star") {
        std::vector<Vec2> star;
        // Even points are the tips and odd ones the notches, starting from the top tip.
        for (int i = 0; i < 10; ++i) star.push_back(PaintKit::OnCircle(c, (i % 2 ? 0.2f : 0.48f) * s, 90 + 36.0f * i));
        // The star is concave, so it is filled as triangles from the centre. This pass joins each
        // tip to the notch after it, the next to the notch before; for tip 0 that is point 9.
        for (int i = 0; i < 10; i += 2) d.FillPolygon({c, star[i], star[(i + 1) % 10]}, {1, 0.85f, 0.2f, alpha});
        for (int i = 0; i < 10; i += 2) d.FillPolygon({c, star[(i + 9) % 10], star[i]}, {1, 0.85f, 0.2f, alpha});
        return;
    }
    if (id == "effect:arrow") {
        // Points up before its turn.
        d.FillPolygon({PaintKit::OnCircle(c, s * 0.5f, a.rotation + 90),
                       PaintKit::OnCircle(c, s * 0.45f, a.rotation + 220),
                       PaintKit::OnCircle(c, s * 0.45f, a.rotation - 40)},
                      {1, 1, 0.6f, 0.95f * alpha});
        return;
    }
    // 14 is the length of "effect:cursor:", which leaves just the kind.
    if (id.rfind("effect:cursor:", 0) == 0) return Cursor(d, a, id.substr(14));
    // An unknown effect still shows as a faint dot.
    d.FillCircle(c, s * 0.15f, {1, 1, 1, 0.5f * alpha});
}

void EffectPainter::Register() { engine::SpritePainters::Register("effect", &EffectPainter::Paint); }

}  // namespace app
