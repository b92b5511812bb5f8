/*
 * Draws the board's cells, arrows, obstacles and effects from plain shapes, choosing the picture
 * by the sprite id. Register ties id prefixes to four paint functions, each of which tests the id
 * from branch to branch and returns after the first match, so the order of overlapping prefixes
 * matters. Sizes are fractions of the shorter side of the target rectangle unless a shape has to
 * fill both axes. Later shapes cover earlier ones, which is how frames, rims and outlines are
 * made. No state is kept between calls.
 */
#include "app/BoardPainter.h"

#include <algorithm>
#include <cmath>

#include "app/ObstaclePainter.h"
#include "app/PaintKit.h"

namespace app {

using engine::Color;
using engine::Draw2D;
using engine::PaintArgs;
using engine::Vec2;
using K = PaintKit;

namespace {

// rfind with start position 0 can match only at the beginning, so it does not search the rest of
// the string.
bool Starts(const std::string& id, const char* prefix) { return id.rfind(prefix, 0) == 0; }

// A screen direction (y down) turned by an object's rotation (degrees, counter-clockwise).
Vec2 Turn(Vec2 v, float deg) {
    // Because y points down, the signs differ from the usual rotation formula. Down, {0, 1},
    // turned by 90 degrees gives c = 0 and s = 1, hence {1, 0}: right, which is counter-clockwise
    // on the screen.
    const float r = deg * K::kPi / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

// Tells whether a rotation is nearer to a quarter turn than to 0 or 180 degrees. The sine is 1 in
// size at 90 and 270 and about 0 at 0 and 180, so the wide threshold absorbs rounding in the
// angle.
bool Across(float deg) { return std::fabs(std::sin(deg * K::kPi / 180.0f)) > 0.7f; }

// A chevron with its tip at `tip`, pointing along `dir` (unit, screen).
void Chevron(Draw2D& d, Vec2 tip, Vec2 dir, float size, float thickness, Color c) {
    // The normal has the length of `dir`, so each arm goes equally far back and sideways, 45
    // degrees off the axis. A direction that is not of unit length would scale the whole chevron.
    const Vec2 n{-dir.y, dir.x};
    const Vec2 back = tip - dir * size;
    d.Line(back + n * size, tip, thickness, c);
    d.Line(back - n * size, tip, thickness, c);
    // Rounds the joint, where the square ends of the two arms would otherwise leave a notch.
    d.FillCircle(tip, thickness / 2, c);
}

// A rope run from `from` to `to`: a thick strand with its twist marked.
void Strand(Draw2D& d, Vec2 from, Vec2 to, float thickness, Color tint) {
    d.Line(from, to, thickness, K::Mul({0.88f, 0.74f, 0.45f, 1}, tint));
    // One fifth of the run; the marks sit in the middle of each fifth, at 10, 30, 50, 70 and 90
    // percent of the way.
    const Vec2 step = (to - from) * 0.2f;
    // The perpendicular of `step` is rescaled to 0.4 of the thickness, so a mark spans 0.8 of the
    // strand and stays inside it. The lower bound avoids a division by zero when both ends
    // coincide.
    const Vec2 n = Vec2{-step.y, step.x} * (thickness / std::max(step.Length(), 0.001f) * 0.4f);
    for (int i = 0; i < 5; ++i) {
        const Vec2 at = from + step * (static_cast<float>(i) + 0.5f);
        d.Line(at - n, at + n, thickness * 0.25f, K::Mul({0.6f, 0.45f, 0.25f, 1}, tint));
    }
}

// Draws one cell's panel of a big object. The coloured and the directional kinds are tested by
// prefix first; any other part id gets the wooden panel at the end.
void PaintPart(Draw2D& d, const std::string& id, const PaintArgs& a) {
    const Vec2 c = a.center;
    const float s = std::min(a.size.x, a.size.y);
    const Color t = a.tint;
    if (Starts(id, "BigSideColorPart")) {
        const auto p = K::Split(id);
        // An id without a colour field is treated as NONE, which keeps the framed panel but leaves
        // out the shape.
        const std::string colour = p.size() > 1 ? p[1] : "NONE";
        const Color hue = K::Mul(K::ColourOf(colour), t);
        // A stone panel framed in its colour, the colour's shape inlaid in white.
        d.FillRoundRect(c, {s * 0.86f, s * 0.86f}, s * 0.08f, hue);
        // The smaller stone square covers the middle of the coloured one, leaving a coloured
        // border of 0.09 s on each side.
        d.FillRoundRect(c, {s * 0.68f, s * 0.68f}, s * 0.06f, K::Mul({0.32f, 0.32f, 0.36f, 1}, t));
        if (colour != "NONE") {
            K::ColourShape(d, colour, c, s * 0.22f, K::Mul({1, 1, 1, 1}, t));
            // The same shape again at 0.15 s over the white one at 0.22 s, so that white remains
            // only as an outline.
            K::ColourShape(d, colour, c, s * 0.15f, hue);
        }
        return;
    }
    if (Starts(id, "BigSideDirectionPart")) {
        const Color steel = K::Mul({0.55f, 0.68f, 0.85f, 1}, t);
        d.FillRoundRect(c, {s * 0.86f, s * 0.86f}, s * 0.08f, steel);
        for (int i = 0; i < 4; ++i) {
            // Quarter turns of the down vector give down, right, up and left, so the four chevrons
            // point outward from the centre.
            const Vec2 dir = Turn({0, 1}, 90.0f * static_cast<float>(i));
            Chevron(d, c + dir * (s * 0.34f), dir, s * 0.1f, s * 0.045f, K::Mul({1, 1, 1, 0.9f}, t));
        }
        return;
    }
    // A plain big object's panel: planks with a nail.
    const Color wood = K::Mul({0.80f, 0.56f, 0.30f, 1}, t);
    d.FillRect(c, {s * 0.84f, s * 0.84f}, wood);
    for (float y : {-0.15f, 0.15f}) d.Line({c.x - s * 0.42f, c.y + y * s}, {c.x + s * 0.42f, c.y + y * s}, s * 0.035f, K::Shade(wood, 0.6f));
    d.FillCircle(c, s * 0.05f, K::Shade(wood, 0.5f));
}

}  // namespace

void BoardPainter::PaintTile(Draw2D& d, const std::string& id, const PaintArgs& a) {
    const auto p = K::Split(id);  // tile:KIND
    if (p.size() < 2) return;
    const std::string& kind = p[1];
    const float s = std::min(a.size.x, a.size.y);
    Color fill = kind == "VOID"     ? Color{0, 0, 0, 0}
                 : kind == "START"  ? Color{0.25f, 0.35f, 0.55f, 0.9f}
                 : kind == "END"    ? Color{0.30f, 0.22f, 0.40f, 0.9f}
                 : kind == "LADDER" ? Color{0.35f, 0.30f, 0.20f, 0.9f}
                                    : Color{0.20f, 0.24f, 0.36f, 0.9f};
    fill = K::Mul(fill, a.tint);
    // The test comes after tinting, so it stops both a VOID cell, whose own alpha is 0, and a tile
    // that is faded out completely.
    if (fill.a <= 0) return;
    // Slightly smaller than the cell, so a thin gap of 0.02 s separates neighbouring tiles.
    d.FillRect(a.center, {s * 0.98f, s * 0.98f}, fill);
    // Three rungs at -0.25, 0 and 0.25 s from the centre. They take only the alpha of the tint, so
    // they fade with the tile but keep their own colour.
    if (kind == "LADDER")
        for (int i = -1; i <= 1; ++i)
            d.Line({a.center.x - s * 0.3f, a.center.y + static_cast<float>(i) * s * 0.25f},
                   {a.center.x + s * 0.3f, a.center.y + static_cast<float>(i) * s * 0.25f}, s * 0.05f, {0.8f, 0.7f, 0.5f, a.tint.a});
}

void BoardPainter::PaintGravity(Draw2D& d, const std::string& id, const PaintArgs& a) {
    const auto p = K::Split(id);  // gravity:DIRECTION
    if (p.size() < 2) return;
    const std::string& dir = p[1];
    if (dir == "NONE") return;
    // Angles run counter-clockwise from the right, with UP at 90. The last value, 315, serves
    // DOWN_RIGHT and also any name not listed before it.
    float deg = dir == "UP" ? 90 : dir == "LEFT" ? 180 : dir == "RIGHT" ? 0 : dir == "DOWN" ? 270
              : dir == "UP_LEFT" ? 135 : dir == "UP_RIGHT" ? 45 : dir == "DOWN_LEFT" ? 225 : 315;
    deg += a.rotation;  // the arrow's object is turned toward the cell's drop direction
    // Drawn over the pieces: a pair of see-through chevrons, so the piece under them shows.
    const float s = std::min(a.size.x, a.size.y);
    // A point on the unit circle round the origin doubles as the unit direction that Chevron
    // needs.
    const Vec2 f = K::OnCircle({0, 0}, 1, deg);
    const Color outline = K::Mul({0.05f, 0.05f, 0.1f, 0.55f}, a.tint);
    const Color col = K::Mul({1, 1, 1, 0.85f}, a.tint);
    // Each arm reaches 0.16 s back from its tip, so the two chevrons cover about -0.14 to 0.02 s
    // and 0.10 to 0.26 s along the arrow and do not run into one another.
    for (float at : {0.02f, 0.26f}) {
        // The dark stroke goes first and is wider, 0.11 s against 0.065 s, so it shows as a rim of
        // roughly 0.02 s around the light one.
        Chevron(d, a.center + f * (at * s), f, s * 0.16f, s * 0.11f, outline);
        Chevron(d, a.center + f * (at * s), f, s * 0.16f, s * 0.065f, col);
    }
}

// Draws the border, the hint and the small effects. Most branches use only the alpha of the tint,
// so these sprites fade but are not recoloured; the chameleon's ring takes the full tint.
void BoardPainter::PaintEffect(Draw2D& d, const std::string& id, const PaintArgs& a) {
    const Vec2 c = a.center;
    const float s = std::min(a.size.x, a.size.y);
    const Color white{1, 1, 1, a.tint.a};
    if (Starts(id, "TileLine")) {
        // Border of the board: edges 0-3 (up, left, right, down), corners 4-7.
        const int i = id.size() > 8 ? id[8] - '0' : 0;
        const float cell = a.size.x;  // the line object sits on the cell's edge at cell scale
        const Color line{0.85f, 0.88f, 0.95f, 0.9f * a.tint.a};
        if (i == 0 || i == 3) d.FillRect(c, {cell * 0.8f, cell * 0.04f}, line);
        else if (i == 1 || i == 2) d.FillRect(c, {cell * 0.04f, cell * 0.8f}, line);
        else d.FillCircle(c, cell * 0.03f, line);
        return;
    }
    if (id == "hint:edge") {
        // Fills the given rectangle on both axes, so the caller's size alone decides how long and
        // how thick the edge is.
        d.FillRect(c, a.size, {1, 1, 0.6f, 0.95f * a.tint.a});
        return;
    }
    if (id == "fx:missile" || id == "CoinBoxCoin") {
        const bool coin = id == "CoinBoxCoin";
        d.FillCircle(c, s * (coin ? 0.42f : 0.3f), {1, 0.8f, 0.25f, a.tint.a});
        if (coin) d.Ring(c, s * 0.3f, s * 0.06f, {0.8f, 0.55f, 0.1f, a.tint.a});
        else d.FillCircle(c, s * 0.15f, white);
        return;
    }
    if (id == "fx:burst" || id == "ChangeItem" || id == "WhiteSmoke") {
        d.Ring(c, s * 0.4f, s * 0.08f, {1, 1, 1, 0.7f * a.tint.a});
        return;
    }
    if (id == "RelicArrow") {
        // Where relics are collected: a double gold chevron along the drop direction, outlined
        // so it never reads as a yellow piece.
        const Vec2 dir = Turn({0, 1}, a.rotation);
        // The tips lie 0.12 s apart, less than the 0.14 s depth of a chevron, so the pair reads as
        // one nested arrow.
        for (float at : {-0.06f, 0.06f}) {
            Chevron(d, c + dir * (at * s), dir, s * 0.14f, s * 0.1f, {0.25f, 0.15f, 0.05f, 0.9f * a.tint.a});
            Chevron(d, c + dir * (at * s), dir, s * 0.14f, s * 0.055f, {1, 0.85f, 0.45f, a.tint.a});
        }
        return;
    }
    if (id == "Duck") {
        const Color body{1, 0.86f, 0.3f, a.tint.a};
        // The body lies below the centre and the head above it to the right, since y grows
        // downward; the beak starts inside the head's circle so no gap opens between them.
        d.FillPolygon(K::Ellipse({c.x, c.y + s * 0.12f}, s * 0.3f, s * 0.18f, 18), body);
        d.FillCircle({c.x + s * 0.16f, c.y - s * 0.12f}, s * 0.14f, body);
        d.FillPolygon({{c.x + s * 0.28f, c.y - s * 0.14f}, {c.x + s * 0.42f, c.y - s * 0.1f}, {c.x + s * 0.28f, c.y - s * 0.06f}},
                      {1, 0.5f, 0.1f, a.tint.a});
        d.FillCircle({c.x + s * 0.19f, c.y - s * 0.15f}, s * 0.03f, {0.1f, 0.1f, 0.1f, a.tint.a});
        return;
    }
    if (id == "ActiniariaCore") {
        d.FillCircle(c, s * 0.16f, {0.62f, 0.18f, 0.42f, a.tint.a});
        d.FillCircle(c, s * 0.07f, {1, 0.7f, 0.85f, a.tint.a});
        return;
    }
    if (id == "ChameleonBase") {
        // Behind a chameleon: a ring of every colour, its sign of changing colour.
        const char* ring[] = {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"};
        // Each colour has a 60 degree sector but is drawn 5 degrees short at both ends: the first
        // runs from 5 to 55, leaving gaps of 10 degrees.
        for (int i = 0; i < 6; ++i)
            K::Arc(d, c, s * 0.44f, 60.0f * static_cast<float>(i) + 5, 60.0f * static_cast<float>(i + 1) - 5, s * 0.07f,
                   K::Mul(K::ColourOf(ring[i]), a.tint), 6);
        return;
    }
    if (Starts(id, "Gear")) {
        ObstaclePainter::Paint(d, "GEAR", "NONE", 1, a);
        return;
    }
    // Everything else: a soft mark, never a block-sized white square.
    d.FillCircle(c, s * 0.15f, {1, 1, 1, 0.5f * a.tint.a});
}

void BoardPainter::PaintObject(Draw2D& d, const std::string& id, const PaintArgs& a) {
    const Vec2 c = a.center;
    const float s = std::min(a.size.x, a.size.y);
    const Color t = a.tint;
    // Has to come before the plain BigSide test, because part ids begin with the same prefix and
    // would otherwise be drawn as frames.
    if (Starts(id, "BigSide") && id.find("Part") != std::string::npos) return PaintPart(d, id, a);
    if (Starts(id, "BigSide")) {
        // The frame of a 2 x 2 object; its parts draw their own panels over it.
        const bool colour = Starts(id, "BigSideColor"), way = Starts(id, "BigSideDirection");
        const Color frame = way ? Color{0.3f, 0.42f, 0.6f, 1} : colour ? Color{0.42f, 0.4f, 0.46f, 1} : Color{0.5f, 0.36f, 0.22f, 1};
        // Uses the full size on both axes, so the frame follows a rectangle that is not square;
        // the darker inner panel leaves a rim of 4 percent on each side.
        d.FillRoundRect(c, a.size * 0.96f, s * 0.06f, K::Mul(frame, t));
        d.FillRoundRect(c, a.size * 0.88f, s * 0.05f, K::Shade(K::Mul(frame, t), 0.5f));
        return;
    }
    if (id == "Tablet") {
        d.FillRoundRect(c, a.size * 0.95f, s * 0.08f, K::Mul({0.62f, 0.6f, 0.55f, 0.75f}, t));
        for (float y : {-0.25f, 0.0f, 0.25f})
            d.Line({c.x - a.size.x * 0.3f, c.y + y * a.size.y}, {c.x + a.size.x * 0.3f, c.y + y * a.size.y}, s * 0.04f,
                   K::Mul({0.4f, 0.38f, 0.34f, 0.8f}, t));
        return;
    }
    // The cast drops whatever the call gives back, so that it can stand in the return of a void
    // function.
    if (id == "ObBombCreator") return (void)ObstaclePainter::Paint(d, "CREATOR_BOMB", "NONE", 1, a);
    if (id == "LavaCreator") return (void)ObstaclePainter::Paint(d, "CREATOR_LAVA", "NONE", 1, a);
    if (id == "Gear") {
        // The ring of a 3 x 3 gear, under the pieces of its eight ring cells.
        const float r = s * 0.42f;
        const Color steel = K::Mul({0.6f, 0.62f, 0.68f, 0.85f}, t);
        // Sixteen teeth, one every 22.5 degrees. Each is 10 degrees wide at the ring and 6 at its
        // outer edge, which gives the taper.
        for (int i = 0; i < 16; ++i) {
            const float deg = 22.5f * static_cast<float>(i);
            d.FillPolygon({K::OnCircle(c, r, deg - 5), K::OnCircle(c, r + s * 0.06f, deg - 3),
                           K::OnCircle(c, r + s * 0.06f, deg + 3), K::OnCircle(c, r, deg + 5)},
                          steel);
        }
        d.Ring(c, r - s * 0.12f, s * 0.24f, K::Mul({0.45f, 0.47f, 0.52f, 0.6f}, t));
        return;
    }
    if (id == "GearCore" || id == "GearClockwise" || id == "GearCounterClockwise") {
        d.FillCircle(c, s * 0.34f, K::Mul({0.4f, 0.42f, 0.48f, 1}, t));
        d.FillCircle(c, s * 0.1f, K::Mul({0.25f, 0.26f, 0.3f, 1}, t));
        // The plain core is just the hub; the two turning kinds go on to add an arc in white over
        // it.
        if (id == "GearCore") return;
        const bool cw = id == "GearClockwise";
        const Color w = K::Mul({1, 1, 1, 0.95f}, t);
        K::Arc(d, c, s * 0.23f, cw ? 120 : 60, cw ? -150 : 330, s * 0.05f, w);
        const float tipDeg = cw ? -150 : 330;
        const Vec2 tip = K::OnCircle(c, s * 0.23f, tipDeg);
        const Vec2 along = Turn({cw ? 1.0f : -1.0f, 0}, tipDeg + 90);
        Chevron(d, tip, along, s * 0.08f, s * 0.05f, w);
        return;
    }
    if (id == "TunnelEntrance" || id == "TunnelExit") {
        // A dark mouth across the cell's side; a chevron shows pieces going in or coming out.
        // Both are drawn with their cell on the object's upper side: pieces go down into an
        // entrance and come up out of an exit.
        const bool in = id == "TunnelEntrance";
        const Vec2 down = Turn({0, 1}, a.rotation);
        // At rotation 0 the mouth lies flat, 0.8 s wide and 0.18 s high; after a quarter turn
        // width and height change places, since the shapes themselves are drawn unrotated.
        const Vec2 size = Across(a.rotation) ? Vec2{s * 0.18f, s * 0.8f} : Vec2{s * 0.8f, s * 0.18f};
        d.FillRoundRect(c, size, s * 0.08f, K::Mul({0.04f, 0.04f, 0.07f, 0.95f}, t));
        d.FrameRect(c, size, s * 0.03f, K::Mul({0.6f, 0.8f, 1, 0.9f}, t));
        // The entrance's chevron runs from 0.08 s above the centre to 0.02 s below it and stays
        // within the mouth. The exit's starts 0.14 s above and ends at 0.24 s, clear of the mouth
        // on the cell's side.
        const Vec2 tip = in ? c + down * (s * 0.02f) : c - down * (s * 0.24f);
        Chevron(d, tip, in ? down : down * -1.0f, s * 0.1f, s * 0.05f, K::Mul({0.6f, 0.8f, 1, 1}, t));
        return;
    }
    if (id == "Barricade") {
        // A brick wall along the cell's side (its object stands on the edge).
        const bool across = Across(a.rotation);
        // The reverse of the tunnel mouths: at rotation 0 the wall stands upright, and a quarter
        // turn lays it flat.
        const Vec2 size = across ? Vec2{s * 0.84f, s * 0.14f} : Vec2{s * 0.14f, s * 0.84f};
        d.FillRect(c, size + Vec2{s * 0.03f, s * 0.03f}, K::Mul({0.3f, 0.12f, 0.08f, 1}, t));
        d.FillRect(c, size, K::Mul({0.72f, 0.3f, 0.2f, 1}, t));
        // Five joints, 0.17 s apart, reach 0.34 s from the centre and so stay inside the wall's
        // half length of 0.42 s. Each is as long as the wall is thick.
        for (int i = -2; i <= 2; ++i) {
            const Vec2 at = across ? Vec2{c.x + static_cast<float>(i) * s * 0.17f, c.y} : Vec2{c.x, c.y + static_cast<float>(i) * s * 0.17f};
            const Vec2 half = across ? Vec2{0, s * 0.07f} : Vec2{s * 0.07f, 0};
            d.Line(at - half, at + half, s * 0.02f, K::Mul({0.9f, 0.85f, 0.75f, 1}, t));
        }
        return;
    }
    if (id == "Connection") {
        d.FillCircle(c, s * 0.24f, K::Mul({0.55f, 0.38f, 0.22f, 1}, t));
        d.FillCircle(c, s * 0.16f, K::Mul({0.7f, 0.5f, 0.3f, 1}, t));
        return;
    }
    // The post above is matched by its whole id, so the Hp ids get past it. The digit is not read:
    // ConnectionHp1 to ConnectionHp4 share this picture.
    if (Starts(id, "ConnectionHp")) {
        d.Ring(c, s * 0.36f, s * 0.14f, K::Mul({0.88f, 0.74f, 0.45f, 1}, t));
        return;
    }
    if (Starts(id, "Rope")) {
        // Half a rope, from the post toward one side of the cell.
        const bool across = id == "RopeLeft" || id == "RopeRight";
        // The strand fills the sprite's own length, so left and right look alike and differ only
        // in where the sprite is placed; the same holds for up and down.
        const Vec2 half = across ? Vec2{a.size.x * 0.5f, 0} : Vec2{0, a.size.y * 0.5f};
        Strand(d, c - half, c + half, s * 0.2f, t);
        return;
    }
    d.FillCircle(c, s * 0.15f, {1, 1, 1, 0.5f * t.a});
}

void BoardPainter::Register() {
    engine::SpritePainters::Register("tile", &BoardPainter::PaintTile);
    engine::SpritePainters::Register("gravity", &BoardPainter::PaintGravity);
    // "hint" and "fx" stand for ids that go on after the prefix, such as "hint:edge". FishTrail
    // and RainbowAnim have no branch of their own in PaintEffect and end at its soft dot.
    for (const char* id : {"TileLine0", "TileLine1", "TileLine2", "TileLine3", "TileLine4", "TileLine5", "TileLine6",
                           "TileLine7", "hint", "fx", "RelicArrow", "ChangeItem", "WhiteSmoke", "FishTrail", "RainbowAnim",
                           "ActiniariaCore", "ChameleonBase", "CoinBoxCoin", "Duck"})
        engine::SpritePainters::Register(id, &BoardPainter::PaintEffect);
    // An id added here also needs a branch in PaintObject, or it shows as the faint dot at that
    // function's end.
    for (const char* id : {"BigSide", "BigSidePart", "BigSideColor", "BigSideColorPart", "BigSideDirection",
                           "BigSideDirectionPart", "Tablet", "ObBombCreator", "LavaCreator", "Connection", "ConnectionHp1",
                           "ConnectionHp2", "ConnectionHp3", "ConnectionHp4", "Gear", "GearCore", "GearClockwise",
                           "GearCounterClockwise", "TunnelEntrance", "TunnelExit", "Barricade", "RopeUp", "RopeDown",
                           "RopeLeft", "RopeRight"})
        engine::SpritePainters::Register(id, &BoardPainter::PaintObject);
}

}  // namespace app
