/*
 * Draws board pieces from ids of the form block:KIND:COLOUR:HP. PaintBlock splits the id and sends
 * it down one of three paths: normal pieces are drawn on the spot, specials go to PaintSpecial,
 * and other kinds are offered to ObstaclePainter, with a small dot if it declines. Mission icons
 * are rewritten as block ids and take the same route, so both look alike. RegisterAll ties the
 * painters to their id prefixes and has to run before such ids can be drawn through
 * SpritePainters.
 */
#include "app/PiecePainter.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/BoardPainter.h"
#include "app/BoosterPainter.h"
#include "app/ObstaclePainter.h"
#include "app/PaintKit.h"
#include "app/TutorialPainter.h"

namespace app {

using engine::Color;
using engine::Draw2D;
using engine::PaintArgs;
using engine::Vec2;
using K = PaintKit;

namespace {

constexpr float kPi = PaintKit::kPi;

// The colour bomb and the fish have silhouettes of their own and return early; the other kinds
// start from the colour's shape and lay a white or dark mark over it. A kind that matches no
// branch shows the bare colour shape.
void PaintSpecial(Draw2D& d, const std::string& kind, const std::string& colour, Vec2 c, float s,
                  Color tint) {
    const float r = s * 0.36f;
    const Color base = K::Mul(K::ColourOf(colour), tint);
    // Takes just the alpha of the tint, so the marks stay white under a coloured tint but still
    // fade with the piece.
    const Color white{1, 1, 1, tint.a};
    if (kind == "COLOR_BOMB") {
        const char* ring[] = {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"};
        for (int i = 0; i < 6; ++i) {
            // Each wedge is a triangle covering 60 degrees, so the six together form a hexagon,
            // one wedge per colour.
            float a0 = i * 60.0f * kPi / 180, a1 = (i + 1) * 60.0f * kPi / 180;
            d.FillPolygon({c, {c.x + std::cos(a0) * r * 1.1f, c.y - std::sin(a0) * r * 1.1f},
                           {c.x + std::cos(a1) * r * 1.1f, c.y - std::sin(a1) * r * 1.1f}},
                          K::Mul(K::ColourOf(ring[i]), tint));
        }
        d.FillCircle(c, r * 0.4f, {0.1f, 0.1f, 0.1f, tint.a});
        return;
    }
    if (kind == "FISH") {
        d.FillPolygon({{c.x - r, c.y}, {c.x - r * 0.2f, c.y - r * 0.6f}, {c.x + r * 0.5f, c.y - r * 0.3f},
                       {c.x + r * 0.5f, c.y + r * 0.3f}, {c.x - r * 0.2f, c.y + r * 0.6f}},
                      base);
        // The tail starts at 0.4 r, inside the body that ends at 0.5 r, so no gap shows between
        // them.
        d.FillPolygon({{c.x + r * 0.4f, c.y}, {c.x + r * 1.1f, c.y - r * 0.5f}, {c.x + r * 1.1f, c.y + r * 0.5f}},
                      base);
        d.FillCircle({c.x - r * 0.45f, c.y - r * 0.1f}, r * 0.12f, white);
        return;
    }
    K::ColourShape(d, colour, c, r, base);
    if (kind == "HORIZONTAL") {
        d.Line({c.x - r, c.y}, {c.x + r, c.y}, s * 0.09f, white);
        d.FillPolygon({{c.x - r * 1.15f, c.y}, {c.x - r * 0.7f, c.y - r * 0.35f}, {c.x - r * 0.7f, c.y + r * 0.35f}}, white);
        d.FillPolygon({{c.x + r * 1.15f, c.y}, {c.x + r * 0.7f, c.y - r * 0.35f}, {c.x + r * 0.7f, c.y + r * 0.35f}}, white);
    } else if (kind == "VERTICAL") {
        d.Line({c.x, c.y - r}, {c.x, c.y + r}, s * 0.09f, white);
        d.FillPolygon({{c.x, c.y - r * 1.15f}, {c.x - r * 0.35f, c.y - r * 0.7f}, {c.x + r * 0.35f, c.y - r * 0.7f}}, white);
        d.FillPolygon({{c.x, c.y + r * 1.15f}, {c.x - r * 0.35f, c.y + r * 0.7f}, {c.x + r * 0.35f, c.y + r * 0.7f}}, white);
    } else if (kind == "RHOMBUS") {
        d.Ring(c, r * 0.7f, s * 0.07f, white);
        d.FillCircle(c, r * 0.25f, white);
    } else if (kind == "X") {
        d.Line({c.x - r * 0.7f, c.y - r * 0.7f}, {c.x + r * 0.7f, c.y + r * 0.7f}, s * 0.09f, white);
        d.Line({c.x - r * 0.7f, c.y + r * 0.7f}, {c.x + r * 0.7f, c.y - r * 0.7f}, s * 0.09f, white);
    } else if (kind == "BOOSTER_ASTERISK" || kind == "BOOSTER_GREATBOMB") {
        d.FillCircle(c, r * 0.9f, {0.15f, 0.15f, 0.18f, tint.a});
        d.Text(kind == "BOOSTER_ASTERISK" ? "*" : "B", c, s * 0.45f, white);
    }
}

}  // namespace

void PiecePainter::PaintBlock(Draw2D& d, const std::string& id, const PaintArgs& a) {
    const auto p = K::Split(id);  // block:KIND:COLOUR:HP
    // Ids lacking any of the four fields draw nothing; this check also guards the indexing below.
    if (p.size() < 4) return;
    const std::string& kind = p[1];
    const std::string& colour = p[2];
    const int hp = std::atoi(p[3].c_str());
    const Vec2 c = a.center;
    // The shorter side sets the scale, so normal and special pieces keep their proportions in a
    // cell that is not square.
    const float s = std::min(a.size.x, a.size.y);
    if (kind == "NORMAL") {
        const float r = s * 0.36f;
        // Shadow, piece and highlight are drawn back to front; the shadow and highlight reuse the
        // colour's shape and scale their alpha by the tint's, so they fade together.
        K::ColourShape(d, colour, {c.x + s * 0.03f, c.y + s * 0.04f}, r, {0, 0, 0, 0.25f * a.tint.a});
        K::ColourShape(d, colour, c, r, K::Mul(K::ColourOf(colour), a.tint));
        K::ColourShape(d, colour, {c.x - r * 0.15f, c.y - r * 0.2f}, r * 0.35f, {1, 1, 1, 0.35f * a.tint.a});
        return;
    }
    // Keep this list in step with the branches of PaintSpecial: a special left out here goes to
    // ObstaclePainter instead.
    if (kind == "HORIZONTAL" || kind == "VERTICAL" || kind == "RHOMBUS" || kind == "X" ||
        kind == "COLOR_BOMB" || kind == "FISH" || kind == "BOOSTER_ASTERISK" ||
        kind == "BOOSTER_GREATBOMB") {
        PaintSpecial(d, kind, colour, c, s, a.tint);
        return;
    }
    if (ObstaclePainter::Paint(d, kind, colour, hp, a)) return;
    // A kind without a picture of its own: a small mark, never a block-sized square.
    d.FillCircle(c, s * 0.12f, {1, 1, 1, 0.6f * a.tint.a});
}

void PiecePainter::PaintMission(Draw2D& d, const std::string& id, const PaintArgs& a) {
    // For example, mission:FISH becomes block:FISH:NONE:1. NONE is no known colour, so it gives
    // the neutral grey, and the hit point of 1 fills the fourth field that PaintBlock requires.
    const auto p = K::Split(id);  // mission:KIND
    if (p.size() < 2) return;
    // The kind's own picture; a mission counts pieces of every colour, so coloured kinds show
    // without one of their own.
    PaintBlock(d, "block:" + p[1] + ":NONE:1", a);
}

void PiecePainter::RegisterAll() {
    engine::SpritePainters::Register("block", &PiecePainter::PaintBlock);
    engine::SpritePainters::Register("mission", &PiecePainter::PaintMission);
    BoardPainter::Register();
    BoosterPainter::Register();
    TutorialPainter::Register();
}

}  // namespace app
