/*
 * Draws one picture for each kind of board obstacle out of plain shapes such as discs, rectangles,
 * lines and polygons. Paint looks the kind up in a table of painter functions, packs the drawing
 * target, cell, tint, colour and hit points into a Pen and hands it over; a painter then works
 * purely from that Pen and keeps nothing between calls. Positions and sizes are fractions of the
 * cell's shorter side, so a picture scales with its cell. Shapes are laid from back to front,
 * which makes the order of calls inside a painter part of the picture. Looks lists combinations of
 * kind, colour and hit points that give different pictures, and its kinds must match the keys of
 * the painter table.
 */
#include "app/ObstaclePainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "app/PaintKit.h"

namespace app {

using engine::Color;
using engine::Draw2D;
using engine::PaintArgs;
using engine::Vec2;
using K = PaintKit;

namespace {

// What one picture is drawn with: the cell's centre and size, the tint, the colour and the
// hit points.
struct Pen {
    // Held by reference, so a Pen must not outlive the drawing target. Paint builds one as a
    // temporary that lasts for a single painter call.
    Draw2D& d;
    Vec2 c;
    // The shorter side of the cell. Widths, radii and line thicknesses are multiplied by it, so a
    // picture keeps its proportions at any size.
    float s;
    Color tint;
    // Usually one of the colour names in kRing, or "NONE". TurnBox reads it as a state instead:
    // "RED" means opened.
    std::string colour;
    // Not clamped on the way in, so each painter that reads it decides what out-of-range values
    // do. Rail reads it as the track kind from 1 to 12 rather than as hit points.
    int hp;

    // Colours go through here before they are drawn, so that a tint on the cell reaches the whole
    // picture. A colour drawn without it would stay unchanged while the rest of the piece is
    // tinted.
    Color T(Color c0) const { return K::Mul(c0, tint); }
    // Turns an offset from the centre, in fractions of the cell, into a drawing position. The cell
    // spans -0.5 to 0.5 and y grows downward: with c at (50, 50) and s of 100, At(-0.5, 0.2) is
    // (0, 70).
    Vec2 At(float dx, float dy) const { return {c.x + dx * s, c.y + dy * s}; }
    Color Hue() const { return T(K::ColourOf(colour)); }
    // An empty name counts as no colour, just like "NONE". Painters check this before using Hue,
    // to choose a neutral colour of their own instead.
    bool Coloured() const { return colour != "NONE" && !colour.empty(); }
};

// These two are stored untinted, so they still have to pass through Pen::T where they are used.
const Color kInk{0.08f, 0.07f, 0.06f, 1};
const Color kWhite{1, 1, 1, 1};

// The six colours in turn, for pieces standing for "any colour".
const char* const kRing[] = {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"};

// Each colour gets a 60 degree slot and gives up 4 degrees at both ends, so the first arc runs
// from 4 to 56 and the next from 64 to 116, leaving gaps of 8 degrees. Here r and thickness are
// already in drawing units, not fractions of the cell.
void ColourRing(const Pen& p, float r, float thickness) {
    for (int i = 0; i < 6; ++i)
        K::Arc(p.d, p.c, r, 60.0f * static_cast<float>(i) + 4, 60.0f * static_cast<float>(i + 1) - 4, thickness,
               p.T(K::ColourOf(kRing[i])), 5);
}

// The colour's shape on a white disc, so a coloured obstacle names its colour by shape too.
void ColourBadge(const Pen& p, Vec2 at, float r) {
    // The disc is a fifth larger than r, so a white margin stays visible round the shape or ring
    // drawn on it.
    p.d.FillCircle(at, r * 1.2f, p.T({1, 1, 1, 0.95f}));
    if (p.Coloured()) {
        // The darker, larger copy goes down first and shows as an outline of 0.2 r round the
        // brighter one. Swapping the two lines would hide the bright shape.
        K::ColourShape(p.d, p.colour, at, r * 0.85f, K::Shade(p.Hue(), 0.45f));
        K::ColourShape(p.d, p.colour, at, r * 0.65f, p.Hue());
    } else {
        // ColourRing reads just the target, centre and tint of its Pen, so the size, colour and
        // hit points given here have no effect on the ring. The new Pen is needed to move the
        // centre to the badge.
        ColourRing({p.d, at, r * 2, p.tint, "NONE", 1}, r * 0.8f, r * 0.4f);
    }
}

// --- woods and metals ---------------------------------------------------------------------

void Box(const Pen& p) {
    const Color wood = p.T({0.80f, 0.56f, 0.30f, 1});
    const Color dark = K::Shade(wood, 0.55f);
    // The dark plate is 0.88 of the cell and the wood 0.76, so a dark rim of 0.06 is left on each
    // side. Many painters here make their borders this way, with a smaller shape over a larger
    // one.
    p.d.FillRoundRect(p.c, {p.s * 0.88f, p.s * 0.88f}, p.s * 0.06f, dark);
    p.d.FillRect(p.c, {p.s * 0.76f, p.s * 0.76f}, wood);
    for (float y : {-0.13f, 0.13f}) p.d.Line(p.At(-0.38f, y), p.At(0.38f, y), p.s * 0.035f, dark);
    // The two tests are separate rather than either-or, so the extras add up: three hit points
    // show straps and corners, two show straps alone and one shows the bare crate.
    if (p.hp >= 2)  // strapped
        for (float x : {-0.2f, 0.2f})
            p.d.FillRect(p.At(x, 0), {p.s * 0.09f, p.s * 0.86f}, p.T({0.45f, 0.22f, 0.15f, 1}));
    // One corner triangle is mirrored through the four sign pairs. With sx and sy both -1 its
    // points are (-0.44, -0.44), (-0.2, -0.44) and (-0.44, -0.2), the upper left corner.
    if (p.hp >= 3)  // and with iron corners
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f})
                p.d.FillPolygon({p.At(0.44f * sx, 0.44f * sy), p.At(0.2f * sx, 0.44f * sy), p.At(0.44f * sx, 0.2f * sy)},
                                p.T({0.55f, 0.58f, 0.62f, 1}));
    // Drawn last so that the wood, straps and corners don't cover it. It gets just the alpha of
    // the tint, so it can fade with the piece without taking on the tint's hue.
    K::HpPips(p.d, p.c, p.s, p.hp, p.tint.a);
}

void Oak(const Pen& p) {
    // The cut end of a log: bark round the edge, growth rings inside, one ring per hit point.
    const float r = p.s * 0.43f;
    p.d.FillCircle(p.c, r, p.T({0.36f, 0.22f, 0.12f, 1}));
    p.d.FillCircle(p.c, r * 0.84f, p.T({0.90f, 0.72f, 0.46f, 1}));
    const Color ring = p.T({0.55f, 0.36f, 0.18f, 1});
    // The radii are 0.62, 0.42 and 0.22 of r. The cap at three matters because the step of 0.2
    // would make a fifth ring's radius negative (0.62 - 0.8 = -0.18). Zero hit points draw no
    // ring.
    for (int i = 0; i < std::min(p.hp, 3); ++i) p.d.Ring(p.c, r * (0.62f - 0.2f * static_cast<float>(i)), p.s * 0.03f, ring);
    p.d.FillCircle(p.c, r * 0.08f, ring);
    // The split marks the last hit point, and zero or less looks the same.
    if (p.hp <= 1) p.d.Line(p.At(0.05f, -0.05f), p.At(0.3f, -0.22f), p.s * 0.03f, ring);  // a split
    K::HpPips(p.d, p.c, p.s, p.hp, p.tint.a);
}

// Puts four rivets at equal distance from the centre, one toward each corner. Both numbers are
// fractions of the cell: with s of 100, (0.34, 0.045) gives rivets 34 units out in x and y with a
// radius of 4.5.
void Rivets(const Pen& p, float at, float r) {
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) p.d.FillCircle(p.At(at * sx, at * sy), r * p.s, p.T({0.3f, 0.32f, 0.36f, 1}));
}

void MetalBox(const Pen& p) {
    const Color steel = p.T({0.66f, 0.70f, 0.76f, 1});
    p.d.FillRect(p.c, {p.s * 0.88f, p.s * 0.88f}, K::Shade(steel, 0.6f));
    p.d.FillRect(p.c, {p.s * 0.74f, p.s * 0.74f}, steel);
    // An inner frame is the sign of a second hit point. Losing it leaves the plain plate with its
    // diagonal brace, which is there at any number.
    if (p.hp >= 2) p.d.FrameRect(p.c, {p.s * 0.6f, p.s * 0.6f}, p.s * 0.04f, K::Shade(steel, 0.7f));
    p.d.Line(p.At(-0.32f, 0.32f), p.At(0.32f, -0.32f), p.s * 0.07f, K::Shade(steel, 0.75f));
    Rivets(p, 0.34f, 0.045f);
    K::HpPips(p.d, p.c, p.s, p.hp, p.tint.a);
}

void MetalOak(const Pen& p) {
    // A steel disc bolted round its rim.
    const float r = p.s * 0.43f;
    const Color steel = p.T({0.66f, 0.70f, 0.76f, 1});
    p.d.FillCircle(p.c, r, K::Shade(steel, 0.6f));
    p.d.FillCircle(p.c, r * 0.82f, steel);
    // The bolts sit at 0.91 r, the middle of the rim left between the inner disc at 0.82 r and the
    // edge at r. Starting at 22.5 degrees keeps them off the vertical and horizontal axes.
    for (int i = 0; i < 8; ++i) p.d.FillCircle(K::OnCircle(p.c, r * 0.91f, 22.5f + 45.0f * static_cast<float>(i)), p.s * 0.03f, p.T({0.3f, 0.32f, 0.36f, 1}));
    // One ring per hit point, at 0.55 and 0.33 of r, and no more than two however high the number
    // is.
    for (int i = 0; i < std::min(p.hp, 2); ++i) p.d.Ring(p.c, r * (0.55f - 0.22f * static_cast<float>(i)), p.s * 0.035f, K::Shade(steel, 0.7f));
    K::HpPips(p.d, p.c, p.s, p.hp, p.tint.a);
}

// Open or closed is told by the colour name and not by the hit points, so the RED here never
// becomes a red box. Any other name, including an empty one, draws it closed.
void TurnBox(const Pen& p) {
    // Closed: a slate box with turning arrows. Open (RED): its lid is off and the inside shows.
    const bool open = p.colour == "RED";
    const Color body = p.T(open ? Color{0.62f, 0.52f, 0.70f, 1} : Color{0.36f, 0.34f, 0.46f, 1});
    p.d.FillRoundRect(p.c, {p.s * 0.86f, p.s * 0.86f}, p.s * 0.1f, K::Shade(body, 0.6f));
    p.d.FillRoundRect(p.c, {p.s * 0.74f, p.s * 0.74f}, p.s * 0.08f, body);
    if (open) {
        // The dark square stands for the opening, so it must come after the body and before the
        // arrows, which run round it.
        p.d.FillRoundRect(p.c, {p.s * 0.44f, p.s * 0.44f}, p.s * 0.05f, p.T({0.12f, 0.08f, 0.16f, 1}));
        p.d.FrameRect(p.c, {p.s * 0.86f, p.s * 0.86f}, p.s * 0.04f, p.T({1, 0.6f, 0.2f, 1}));
    }
    const Color arrow = p.T(open ? Color{1, 0.85f, 0.4f, 1} : kWhite);
    const float r = p.s * 0.3f;
    // Two arcs of 140 degrees leave gaps at the left and right, and the arrowheads below fill
    // them.
    K::Arc(p.d, p.c, r, 20, 160, p.s * 0.05f, arrow);
    K::Arc(p.d, p.c, r, 200, 340, p.s * 0.05f, arrow);
    // The head's base straddles the arc's end by 0.08 of the cell on both sides, and its tip lies
    // 25 degrees further on. From 160 that is 185, and from 340 it is 365, written as 5, so both
    // heads point the same way round.
    p.d.FillPolygon({K::OnCircle(p.c, r + p.s * 0.08f, 160), K::OnCircle(p.c, r - p.s * 0.08f, 160), K::OnCircle(p.c, r, 185)}, arrow);
    p.d.FillPolygon({K::OnCircle(p.c, r + p.s * 0.08f, 340), K::OnCircle(p.c, r - p.s * 0.08f, 340), K::OnCircle(p.c, r, 5)}, arrow);
}

void Double(const Pen& p) {
    // Two stacked slabs; the back one is gone at one hit point, leaving a cracked front.
    const Color slab = p.T({0.58f, 0.52f, 0.76f, 1});
    if (p.hp >= 2) {
        // The back slab is shifted up and to the right and the front one down and to the left. The
        // back must be drawn first so that just its edge shows behind the front.
        p.d.FillRoundRect(p.At(0.07f, -0.07f), {p.s * 0.72f, p.s * 0.72f}, p.s * 0.1f, K::Shade(slab, 0.5f));
        p.d.FillRoundRect(p.At(0.07f, -0.07f), {p.s * 0.62f, p.s * 0.62f}, p.s * 0.08f, K::Shade(slab, 0.75f));
    }
    p.d.FillRoundRect(p.At(-0.06f, 0.06f), {p.s * 0.72f, p.s * 0.72f}, p.s * 0.1f, K::Shade(slab, 0.6f));
    p.d.FillRoundRect(p.At(-0.06f, 0.06f), {p.s * 0.62f, p.s * 0.62f}, p.s * 0.08f, slab);
    if (p.hp <= 1) {
        const Color crack = K::Shade(slab, 0.4f);
        // The two strokes share the point (-0.08, 0.05), so they read as one bent crack.
        p.d.Line(p.At(-0.3f, -0.1f), p.At(-0.08f, 0.05f), p.s * 0.035f, crack);
        p.d.Line(p.At(-0.08f, 0.05f), p.At(0.0f, 0.32f), p.s * 0.035f, crack);
    }
    // The number is painted as text instead of pips. Anything from two up reads "2" and anything
    // lower reads "1", in step with the two slab pictures.
    p.d.Text(p.hp >= 2 ? "2" : "1", p.At(-0.06f, 0.06f), p.s * 0.34f, p.T({1, 1, 1, 0.9f}));
}

// --- floors and covers --------------------------------------------------------------------

void Gold(const Pen& p) {
    // A floor of gold bricks under the cell's piece.
    const Color gold = p.T(p.hp >= 2 ? Color{0.86f, 0.62f, 0.12f, 1} : Color{0.98f, 0.80f, 0.26f, 1});
    // Derived from the floor colour, so the joints stay darker than the bricks in both the deep
    // two-hit gold and the bright one-hit gold.
    const Color line = K::Shade(gold, 0.65f);
    p.d.FillRect(p.c, {p.s * 0.98f, p.s * 0.98f}, gold);
    for (float y : {-0.16f, 0.16f}) p.d.Line(p.At(-0.49f, y), p.At(0.49f, y), p.s * 0.03f, line);
    // The upright joints are at -0.25 and 0.25 in the top and bottom courses but at 0 in the
    // middle one. That staggers the bricks, and the joints end at the course lines at -0.16 and
    // 0.16.
    for (float x : {-0.25f, 0.25f}) p.d.Line(p.At(x, -0.49f), p.At(x, -0.16f), p.s * 0.03f, line);
    for (float x : {0.0f}) p.d.Line(p.At(x, -0.16f), p.At(x, 0.16f), p.s * 0.03f, line);
    for (float x : {-0.25f, 0.25f}) p.d.Line(p.At(x, 0.16f), p.At(x, 0.49f), p.s * 0.03f, line);
    if (p.hp >= 2) p.d.FrameRect(p.c, {p.s * 0.9f, p.s * 0.9f}, p.s * 0.04f, line);
}

void Jam(const Pen& p) {
    // Grass: a green floor with tufts along its edges.
    const Color grass = p.T({0.30f, 0.62f, 0.22f, 1});
    p.d.FillRect(p.c, {p.s * 0.98f, p.s * 0.98f}, grass);
    const Color blade = p.T({0.55f, 0.85f, 0.35f, 1});
    for (int i = 0; i < 5; ++i) {
        // Gives centres from -0.4 to 0.4 in steps of 0.2. With blades 0.07 wide to either side the
        // row ends at -0.47 and 0.47, inside the floor's edge at 0.49.
        const float x = -0.4f + 0.2f * static_cast<float>(i);
        p.d.FillPolygon({p.At(x - 0.07f, 0.49f), p.At(x + 0.07f, 0.49f), p.At(x, 0.3f)}, blade);
        // The upper blades are a little shorter than the lower ones and lean 0.03 to the right, so
        // the two rows are not exact mirror images.
        p.d.FillPolygon({p.At(x - 0.07f, -0.49f), p.At(x + 0.07f, -0.49f), p.At(x + 0.03f, -0.32f)}, blade);
    }
}

// The painter table uses this for TABLET_FLOOR; the stone tablet itself is TabletStone.
void Sand(const Pen& p) {
    // Speckled sand; deeper sand (two hit points) is darker with a ripple.
    const Color sand = p.T(p.hp >= 2 ? Color{0.78f, 0.62f, 0.38f, 1} : Color{0.93f, 0.84f, 0.60f, 1});
    p.d.FillRect(p.c, {p.s * 0.98f, p.s * 0.98f}, sand);
    const Color grain = K::Shade(sand, 0.7f);
    // Fixed offsets from the centre, not random ones, so the speckles stay in place from one frame
    // to the next.
    static const float kGrains[][2] = {{-0.35f, -0.3f}, {-0.1f, -0.38f}, {0.2f, -0.28f}, {0.38f, -0.05f}, {-0.3f, 0.05f},
                                       {0.05f, 0.1f},   {0.3f, 0.3f},    {-0.2f, 0.35f}, {0.1f, 0.4f},   {-0.42f, 0.4f}};
    for (const auto& g : kGrains) p.d.FillCircle(p.At(g[0], g[1]), p.s * 0.025f, grain);
    if (p.hp >= 2)
        for (float y : {-0.12f, 0.22f}) {
            // The ripple starts at y without any wave, which fits the curve because the sine at
            // step 0 is 0. Eight segments of 0.1125 then carry it from -0.45 to 0.45.
            Vec2 prev = p.At(-0.45f, y);
            for (int i = 1; i <= 8; ++i) {
                const float x = -0.45f + 0.9f * static_cast<float>(i) / 8;
                const Vec2 next = p.At(x, y + 0.04f * std::sin(static_cast<float>(i) * 1.6f));
                p.d.Line(prev, next, p.s * 0.025f, grain);
                prev = next;
            }
        }
}

void Ice(const Pen& p) {
    // Over the piece: the more hit points, the thicker and more opaque; the last one cracked.
    const float alpha = 0.28f + 0.12f * static_cast<float>(std::min(p.hp, 3));
    // The alpha comes to 0.40, 0.52 and 0.64 for one, two and three hit points and stays at 0.64
    // above that, so the piece under the ice can still be seen.
    p.d.FillRoundRect(p.c, {p.s * 0.92f, p.s * 0.92f}, p.s * 0.08f, p.T({0.72f, 0.92f, 1.0f, alpha}));
    // The frame thickens with the same cap: 0.05, 0.075 and 0.1 of the cell for one, two and three
    // hit points.
    p.d.FrameRect(p.c, {p.s * 0.92f, p.s * 0.92f}, p.s * 0.025f * static_cast<float>(std::min(p.hp, 3) + 1),
                  p.T({0.92f, 0.98f, 1, 0.9f}));
    const Color gleam = p.T({1, 1, 1, 0.85f});
    p.d.Line(p.At(-0.32f, -0.1f), p.At(-0.1f, -0.32f), p.s * 0.045f, gleam);
    p.d.Line(p.At(-0.3f, 0.08f), p.At(0.08f, -0.3f), p.s * 0.03f, gleam);
    if (p.hp <= 1) {
        const Color crack = p.T({1, 1, 1, 0.95f});
        // The three strokes meet at (0.18, 0.12), which makes a branching crack.
        p.d.Line(p.At(0.1f, 0.42f), p.At(0.18f, 0.12f), p.s * 0.025f, crack);
        p.d.Line(p.At(0.18f, 0.12f), p.At(0.05f, -0.05f), p.s * 0.025f, crack);
        p.d.Line(p.At(0.18f, 0.12f), p.At(0.42f, 0.02f), p.s * 0.025f, crack);
    }
    K::HpPips(p.d, p.c, p.s, p.hp, p.tint.a);
}

void Jail(const Pen& p) {
    const Color iron = p.T({0.42f, 0.42f, 0.48f, 0.95f});
    // Five bars from -0.34 to 0.34. Each is a wide dark line with a narrower iron one on top,
    // which leaves a dark edge on both sides; the other order would hide the iron.
    for (int i = -2; i <= 2; ++i) {
        const float x = 0.17f * static_cast<float>(i);
        p.d.Line(p.At(x, -0.44f), p.At(x, 0.44f), p.s * 0.08f, p.T({0.08f, 0.08f, 0.1f, 0.9f}));
        p.d.Line(p.At(x, -0.44f), p.At(x, 0.44f), p.s * 0.045f, iron);
    }
    for (float y : {-0.42f, 0.42f}) p.d.FillRect(p.At(0, y), {p.s * 0.92f, p.s * 0.08f}, iron);
    // The padlock.
    p.d.Ring(p.At(0, 0.16f), p.s * 0.08f, p.s * 0.03f, p.T({0.95f, 0.78f, 0.25f, 1}));
    // The lock body starts at 0.18 and the ring above reaches down to about 0.24, so the body
    // covers the ring's lower part and the rest looks like a shackle. It has to be drawn after the
    // ring.
    p.d.FillRoundRect(p.At(0, 0.26f), {p.s * 0.22f, p.s * 0.16f}, p.s * 0.03f, p.T({0.95f, 0.78f, 0.25f, 1}));
    p.d.FillCircle(p.At(0, 0.26f), p.s * 0.025f, iron);
}

void Bandage(const Pen& p) {
    // Seaweed: wavy strands with leaves over the piece.
    const Color weed = p.T({0.18f, 0.52f, 0.32f, 0.92f});
    const Color leaf = p.T({0.40f, 0.75f, 0.40f, 0.92f});
    for (float x0 : {-0.26f, 0.0f, 0.26f}) {
        Vec2 prev = p.At(x0, 0.46f);
        for (int i = 1; i <= 8; ++i) {
            const float y = 0.46f - 0.9f * static_cast<float>(i) / 8;
            // The x0 * 9 term shifts the wave of each strand: about -2.3, 0 and 2.3 radians for
            // the three. Without it the strands would sway in step and look like copies.
            const Vec2 next = p.At(x0 + 0.07f * std::sin(static_cast<float>(i) * 1.3f + x0 * 9), y);
            p.d.Line(prev, next, p.s * 0.07f, weed);
            // True at steps 1, 4 and 7, so each strand carries three leaves, placed to the right
            // of the strand.
            if (i % 3 == 1) p.d.FillPolygon(K::Ellipse(next + Vec2{p.s * 0.07f, 0}, p.s * 0.07f, p.s * 0.035f, 10), leaf);
            prev = next;
        }
    }
}

void InvisibleBox(const Pen& p) {
    // A dashed outline round a faint box: something hides under it.
    p.d.FillRoundRect(p.c, {p.s * 0.88f, p.s * 0.88f}, p.s * 0.1f, p.T({0.85f, 0.88f, 0.95f, 0.35f}));
    const Color dash = p.T({1, 1, 1, 0.9f});
    for (int i = 0; i < 4; ++i) {
        // The dashes start at -0.34, -0.11, 0.12 and 0.35. Each is 0.12 long, which leaves a gap
        // of 0.11 before the next.
        const float t = -0.34f + 0.23f * static_cast<float>(i);
        // The same pair of numbers serves all four edges: e picks top or bottom for the first line
        // and, with x and y swapped, left or right for the second.
        for (float e : {-0.44f, 0.44f}) {
            p.d.Line(p.At(t, e), p.At(t + 0.12f, e), p.s * 0.04f, dash);
            p.d.Line(p.At(e, t), p.At(e, t + 0.12f), p.s * 0.04f, dash);
        }
    }
    p.d.Text("?", p.c, p.s * 0.5f, p.T({1, 1, 1, 0.75f}));
}

void Pond(const Pen& p) {
    // Water over a hidden relic, with ripples (the duck is its own picture).
    p.d.FillRoundRect(p.c, {p.s * 0.9f, p.s * 0.9f}, p.s * 0.2f, p.T({0.25f, 0.62f, 0.72f, 0.7f}));
    // The ripples are centred low and right of the middle. The larger one reaches down to 0.15 +
    // 0.3 = 0.45, exactly the edge of the water, so a bigger radius would spill over it.
    for (float r : {0.16f, 0.3f}) p.d.Ring(p.At(0.1f, 0.15f), p.s * r, p.s * 0.025f, p.T({0.8f, 0.95f, 1, 0.7f}));
    K::HpPips(p.d, p.c, p.s, p.hp, p.tint.a);
}

void RailCover(const Pen& p) {
    const Color plate = p.T({0.5f, 0.52f, 0.56f, 1});
    p.d.FillRoundRect(p.c, {p.s * 0.9f, p.s * 0.5f}, p.s * 0.05f, K::Shade(plate, 0.7f));
    p.d.FillRect(p.c, {p.s * 0.8f, p.s * 0.4f}, plate);
    // Seven slanted grooves, each leaning 0.05 to either side of its middle. They run from x of
    // -0.35 to 0.35 and y of -0.18 to 0.18, which keeps them on the plate of 0.8 by 0.4.
    for (int i = -3; i <= 3; ++i)
        p.d.Line(p.At(0.1f * static_cast<float>(i) - 0.05f, 0.18f), p.At(0.1f * static_cast<float>(i) + 0.05f, -0.18f),
                 p.s * 0.025f, K::Shade(plate, 0.6f));
    for (float x : {-0.36f, 0.36f}) p.d.FillCircle(p.At(x, 0), p.s * 0.04f, p.T({0.3f, 0.3f, 0.34f, 1}));
}

// --- coloured pieces ----------------------------------------------------------------------

void BoxColour(const Pen& p) {
    // A crate of its colour that only matches of that colour break; its shape on a disc.
    const Color hue = p.Coloured() ? p.Hue() : p.T({0.7f, 0.7f, 0.74f, 1});
    // Without a colour the hue is a neutral grey and ColourBadge draws the six-colour ring. The
    // face is shaded to 0.85, so the badge's full-strength shape stands apart from it.
    p.d.FillRoundRect(p.c, {p.s * 0.88f, p.s * 0.88f}, p.s * 0.06f, K::Shade(hue, 0.5f));
    p.d.FillRect(p.c, {p.s * 0.76f, p.s * 0.76f}, K::Shade(hue, 0.85f));
    p.d.FrameRect(p.c, {p.s * 0.76f, p.s * 0.76f}, p.s * 0.05f, K::Shade(hue, 0.55f));
    Rivets(p, 0.32f, 0.03f);
    ColourBadge(p, p.c, p.s * 0.22f);
    K::HpPips(p.d, p.c, p.s, p.hp, p.tint.a);
}

void GlassColour(const Pen& p) {
    // A block of its colour behind a pane of glass; two panes at two hit points.
    K::ColourShape(p.d, p.colour, p.c, p.s * 0.3f, p.Hue());
    // The pane is mostly transparent (alpha 0.3) and comes after the block, so the colour shows
    // through. Frames and gleam follow and stay bright.
    p.d.FillRoundRect(p.c, {p.s * 0.9f, p.s * 0.9f}, p.s * 0.1f, p.T({0.85f, 0.95f, 1, 0.3f}));
    p.d.FrameRect(p.c, {p.s * 0.9f, p.s * 0.9f}, p.s * 0.045f, p.T({0.9f, 0.97f, 1, 0.95f}));
    if (p.hp >= 2) p.d.FrameRect(p.c, {p.s * 0.74f, p.s * 0.74f}, p.s * 0.035f, p.T({0.9f, 0.97f, 1, 0.9f}));
    p.d.Line(p.At(-0.36f, -0.16f), p.At(-0.16f, -0.36f), p.s * 0.04f, p.T({1, 1, 1, 0.9f}));
}

void TimeBomb(const Pen& p, bool ice) {
    // A piece of its colour carrying a bomb badge: a snowflake for ice, a flame for lava.
    K::ColourShape(p.d, p.colour, p.At(-0.04f, 0.04f), p.s * 0.3f, p.Hue());
    // The badge sits toward the upper right corner. Its outer disc has a radius of 0.17 * 1.15,
    // about 0.196, so it reaches 0.456 and stays inside the cell.
    const Vec2 b = p.At(0.26f, -0.26f);
    const float r = p.s * 0.17f;
    p.d.FillCircle(b, r * 1.15f, p.T(kInk));
    p.d.FillCircle(b, r, p.T(ice ? Color{0.55f, 0.85f, 1, 1} : Color{1, 0.45f, 0.1f, 1}));
    if (ice) {
        // Each line crosses the whole badge through its centre, so three lines at 60 degree steps
        // make the six arms of the snowflake.
        for (int i = 0; i < 3; ++i) p.d.Line(K::OnCircle(b, r * 0.75f, 90.0f + 60.0f * static_cast<float>(i)),
                                             K::OnCircle(b, r * 0.75f, 270.0f + 60.0f * static_cast<float>(i)), p.s * 0.03f, p.T(kWhite));
    } else {
        p.d.FillPolygon({{b.x, b.y - r * 0.8f}, {b.x + r * 0.5f, b.y + r * 0.5f}, {b.x - r * 0.5f, b.y + r * 0.5f}},
                        p.T({1, 0.9f, 0.3f, 1}));
    }
}

void GiftBox(const Pen& p) {
    // A wrapped box of its colour: ribbon, bow, and the colour's shape on the knot.
    const Color hue = p.Coloured() ? p.Hue() : p.T({0.85f, 0.4f, 0.6f, 1});
    p.d.FillRect(p.At(0, 0.08f), {p.s * 0.72f, p.s * 0.6f}, hue);
    // The lid is wider than the box and spans -0.33 to -0.15, overlapping the box top at -0.22, so
    // no gap shows between them.
    p.d.FillRect(p.At(0, -0.24f), {p.s * 0.82f, p.s * 0.18f}, K::Shade(hue, 0.8f));
    const Color ribbon = p.T({1, 1, 1, 0.95f});
    p.d.FillRect(p.At(0, 0.02f), {p.s * 0.12f, p.s * 0.78f}, ribbon);
    // Both halves of the bow start from the knot at (0, -0.3) and mirror each other in x.
    p.d.FillPolygon({p.At(0, -0.3f), p.At(-0.28f, -0.46f), p.At(-0.24f, -0.26f)}, ribbon);
    p.d.FillPolygon({p.At(0, -0.3f), p.At(0.28f, -0.46f), p.At(0.24f, -0.26f)}, ribbon);
    ColourBadge(p, p.At(0, 0.1f), p.s * 0.24f);
}

void Chameleon(const Pen& p) {
    // A piece of its colour with an eye and a curled tail: it changes colour every move.
    const Color hue = p.Coloured() ? p.Hue() : p.T({0.6f, 0.7f, 0.6f, 1});
    // The shape is still picked by the colour name, even when that is "NONE"; just the fill falls
    // back to the grey-green above.
    K::ColourShape(p.d, p.colour, p.c, p.s * 0.29f, hue);
    const Color ink = p.T(kInk);
    // The end angle passes 360 on purpose: 180 to 470 is one sweep of 290 degrees. Written as 110,
    // the end would fall before the start.
    K::Arc(p.d, p.At(0.24f, 0.26f), p.s * 0.12f, 180, 470, p.s * 0.045f, ink, 16);
    p.d.FillCircle(p.At(-0.1f, -0.08f), p.s * 0.11f, p.T(kWhite));
    p.d.FillCircle(p.At(-0.07f, -0.07f), p.s * 0.05f, ink);
}

// --- sea and fruit pieces -----------------------------------------------------------------

void Actiniaria(const Pen& p) {
    // A sea anemone: eight tentacles round a mouth.
    const Color arm = p.T({0.95f, 0.48f, 0.66f, 1});
    for (int i = 0; i < 8; ++i) {
        // The half step of 22.5 degrees turns the arms so that none points straight up or
        // sideways.
        const float deg = 22.5f + 45.0f * static_cast<float>(i);
        p.d.Line(p.c, K::OnCircle(p.c, p.s * 0.34f, deg), p.s * 0.12f, arm);
        p.d.FillCircle(K::OnCircle(p.c, p.s * 0.36f, deg), p.s * 0.075f, K::Shade(arm, 1.05f));
    }
    // Covers the middle, where the eight arms cross, and so has to come last.
    p.d.FillCircle(p.c, p.s * 0.17f, p.T({0.62f, 0.18f, 0.42f, 1}));
}

void Clam(const Pen& p) {
    // A pearl shell: shut at two hit points; open with its pearl showing at one.
    const Color shell = p.T({0.78f, 0.62f, 0.86f, 1});
    const Color ridge = K::Shade(shell, 0.65f);
    const Vec2 hinge = p.At(0, 0.3f);
    if (p.hp >= 2) {
        std::vector<Vec2> fan{hinge};
        // Eleven rim points from 35 to 145 degrees, even on both sides of straight up (90).
        // Together with the hinge they close into a fan.
        for (int i = 0; i <= 10; ++i) fan.push_back(K::OnCircle(hinge, p.s * 0.62f, 35 + 11.0f * static_cast<float>(i)));
        p.d.FillPolygon(fan, shell);
        // The ridges lie at 57, 79, 101 and 123 degrees, inside the fan's two edges, and stop
        // short of its rim (0.58 against 0.62).
        for (int i = 1; i < 5; ++i) p.d.Line(hinge, K::OnCircle(hinge, p.s * 0.58f, 35 + 22.0f * static_cast<float>(i)), p.s * 0.03f, ridge);
        p.d.FillRect(p.At(0, 0.32f), {p.s * 0.24f, p.s * 0.1f}, ridge);
    } else {
        p.d.FillPolygon(K::Ellipse(p.At(0, 0.22f), p.s * 0.4f, p.s * 0.16f, 20), shell);
        p.d.FillPolygon(K::Ellipse(p.At(0, -0.26f), p.s * 0.36f, p.s * 0.12f, 20), K::Shade(shell, 0.85f));
        // Drawn after the lower shell, whose top edge it overlaps, so the pearl seems to rest in
        // it. The upper shell ends at -0.14, clear of the pearl's top at -0.11.
        p.d.FillCircle(p.At(0, 0.04f), p.s * 0.15f, p.T({0.97f, 0.96f, 0.92f, 1}));
        p.d.FillCircle(p.At(-0.05f, -0.01f), p.s * 0.04f, p.T(kWhite));
    }
    K::HpPips(p.d, p.c, p.s, p.hp, p.tint.a);
}

void Fizz(const Pen& p) {
    // A lemon: whole at two hit points; cut and fizzing at one, about to burst.
    const Color peel = p.T({0.96f, 0.90f, 0.28f, 1});
    if (p.hp >= 2) {
        p.d.FillPolygon(K::Ellipse(p.c, p.s * 0.36f, p.s * 0.27f, 24), peel);
        p.d.FillPolygon({p.At(-0.46f, 0), p.At(-0.3f, -0.1f), p.At(-0.3f, 0.1f)}, peel);
        p.d.FillPolygon({p.At(0.46f, 0), p.At(0.3f, -0.1f), p.At(0.3f, 0.1f)}, peel);
        p.d.FillPolygon(K::Ellipse(p.At(0.06f, -0.3f), p.s * 0.12f, p.s * 0.05f, 12), p.T({0.3f, 0.68f, 0.25f, 1}));
        p.d.FillPolygon(K::Ellipse(p.At(-0.12f, -0.1f), p.s * 0.1f, p.s * 0.05f, 12), p.T({1, 1, 0.8f, 0.8f}));
    } else {
        // Peel, then paler flesh, then spokes in the peel colour: the order builds a cut slice,
        // with the 0.06 left between the two discs as its rind.
        p.d.FillCircle(p.At(0, 0.06f), p.s * 0.34f, peel);
        p.d.FillCircle(p.At(0, 0.06f), p.s * 0.28f, p.T({1, 0.97f, 0.7f, 1}));
        for (int i = 0; i < 6; ++i)
            p.d.Line(p.At(0, 0.06f), K::OnCircle(p.At(0, 0.06f), p.s * 0.26f, 60.0f * static_cast<float>(i)), p.s * 0.025f, peel);
        // These pairs are offsets in cell fractions, not positions, and go through At before
        // drawing.
        for (const auto& b : {Vec2{-0.25f, -0.36f}, Vec2{0.05f, -0.42f}, Vec2{0.3f, -0.32f}})
            p.d.Ring(p.At(b.x, b.y), p.s * 0.05f, p.s * 0.02f, p.T({1, 1, 1, 0.9f}));
    }
}

void Shield(const Pen& p) {
    const Color steel = p.T({0.32f, 0.5f, 0.78f, 1});
    const std::vector<Vec2> outline{p.At(-0.34f, -0.38f), p.At(0.34f, -0.38f), p.At(0.34f, 0.04f), p.At(0, 0.44f), p.At(-0.34f, 0.04f)};
    p.d.FillPolygon(outline, K::Shade(steel, 0.6f));
    // The same five-cornered outline drawn smaller, leaving the darker one visible as a rim.
    p.d.FillPolygon({p.At(-0.27f, -0.31f), p.At(0.27f, -0.31f), p.At(0.27f, 0.02f), p.At(0, 0.35f), p.At(-0.27f, 0.02f)}, steel);
    p.d.FillRect(p.At(0, -0.02f), {p.s * 0.08f, p.s * 0.5f}, p.T({0.95f, 0.85f, 0.4f, 1}));
    p.d.FillRect(p.At(0, -0.1f), {p.s * 0.4f, p.s * 0.08f}, p.T({0.95f, 0.85f, 0.4f, 1}));
    // Centred 0.06 above the middle, unlike the other painters, which pass the cell's centre.
    K::HpPips(p.d, p.At(0, -0.06f), p.s, p.hp, p.tint.a);
}

void Faction(const Pen& p) {
    // A swallow-tailed banner on a pole: a group of them goes only together.
    const Color cloth = p.T({0.15f, 0.62f, 0.6f, 1});
    p.d.Line(p.At(-0.32f, -0.44f), p.At(-0.32f, 0.44f), p.s * 0.06f, p.T({0.4f, 0.3f, 0.2f, 1}));
    const std::vector<Vec2> flag{p.At(-0.28f, -0.38f), p.At(0.38f, -0.38f), p.At(0.38f, 0.22f), p.At(0.05f, 0.04f), p.At(-0.28f, 0.22f)};
    // The outline turns inward at its fourth point, the notch of the swallow tail, so it is filled
    // as a fan. The centre has to see every corner without crossing the notch; (0.05, -0.12),
    // right above it, does.
    K::Fan(p.d, p.At(0.05f, -0.12f), flag, cloth);
    p.d.FillPolygon(K::RegularPolygon(p.At(0.05f, -0.14f), p.s * 0.12f, 3, 90), p.T({1, 1, 1, 0.9f}));
    K::HpPips(p.d, p.c, p.s, p.hp, p.tint.a);
}

void CoinBox(const Pen& p) {
    // A treasure chest that pays gold on every hit.
    const Color wood = p.T({0.55f, 0.32f, 0.16f, 1});
    const Color band = p.T({0.95f, 0.78f, 0.22f, 1});
    // The ellipse forms the rounded lid. Its lower half disappears into the body, which starts at
    // -0.11 in the same wood colour, and the band at -0.04 marks the seam.
    p.d.FillPolygon(K::Ellipse(p.At(0, -0.1f), p.s * 0.42f, p.s * 0.22f, 24), wood);
    p.d.FillRect(p.At(0, 0.14f), {p.s * 0.84f, p.s * 0.5f}, wood);
    p.d.FillRect(p.At(0, -0.04f), {p.s * 0.84f, p.s * 0.07f}, band);
    for (float x : {-0.3f, 0.3f}) p.d.FillRect(p.At(x, 0.06f), {p.s * 0.07f, p.s * 0.62f}, band);
    p.d.FillRoundRect(p.At(0, 0.06f), {p.s * 0.16f, p.s * 0.2f}, p.s * 0.03f, band);
    p.d.FillCircle(p.At(0, 0.04f), p.s * 0.03f, p.T(kInk));
}

// --- relics and markers -------------------------------------------------------------------

void Relic(const Pen& p, int which) {
    const Color bronze = p.T({0.85f, 0.55f, 0.25f, 1});
    const Color gold = p.T({0.98f, 0.80f, 0.25f, 1});
    // Numbers other than 1 and 2 fall through to the medallion, so nothing is rejected here; the
    // painter table passes 1, 2 and 3.
    if (which == 1) {  // an urn with two handles
        p.d.FillPolygon(K::Ellipse(p.At(0, 0.1f), p.s * 0.26f, p.s * 0.3f, 24), bronze);
        p.d.FillRect(p.At(0, -0.26f), {p.s * 0.18f, p.s * 0.16f}, bronze);
        p.d.FillRect(p.At(0, -0.35f), {p.s * 0.3f, p.s * 0.06f}, K::Shade(bronze, 0.8f));
        for (float x : {-0.27f, 0.27f}) p.d.Ring(p.At(x, -0.08f), p.s * 0.08f, p.s * 0.035f, K::Shade(bronze, 0.8f));
        p.d.FillRect(p.At(0, 0.1f), {p.s * 0.5f, p.s * 0.05f}, K::Shade(bronze, 0.6f));
    } else if (which == 2) {  // a crown with gems
        p.d.FillRect(p.At(0, 0.2f), {p.s * 0.64f, p.s * 0.18f}, gold);
        // The spikes are 0.24 apart and 0.24 wide, so their bases touch. They reach down to 0.12,
        // just past the band's top edge at 0.11, which closes the seam.
        for (float x : {-0.24f, 0.0f, 0.24f}) p.d.FillPolygon({p.At(x - 0.12f, 0.12f), p.At(x + 0.12f, 0.12f), p.At(x, -0.3f)}, gold);
        for (float x : {-0.2f, 0.0f, 0.2f}) p.d.FillCircle(p.At(x, 0.2f), p.s * 0.045f, p.T({0.85f, 0.15f, 0.25f, 1}));
    } else {  // a medallion on a chain
        // Both chain ends meet at (0, -0.2), slightly inside the disc whose top is at -0.22, so
        // the disc drawn next covers the join.
        p.d.Line(p.At(-0.2f, -0.42f), p.At(0, -0.2f), p.s * 0.03f, gold);
        p.d.Line(p.At(0.2f, -0.42f), p.At(0, -0.2f), p.s * 0.03f, gold);
        p.d.FillCircle(p.At(0, 0.08f), p.s * 0.3f, gold);
        p.d.FillPolygon(K::RegularPolygon(p.At(0, 0.08f), p.s * 0.18f, 4, 90), p.T({0.2f, 0.75f, 0.7f, 1}));
    }
}

// A ring with a short text in it, for kinds shown by a letter instead of a picture. The colour is
// passed untinted and tinted here.
void Marker(const Pen& p, const char* text, Color c0) {
    p.d.Ring(p.c, p.s * 0.38f, p.s * 0.04f, p.T(c0));
    p.d.Text(text, p.c, p.s * 0.34f, p.T(c0));
}

// Kinds the board shows with an object of its own: the same picture.
void Board(const Pen& p, const char* sprite) {
    // Hands over to the engine's painters by sprite name, so the picture depends on that name
    // being known there. Centre, square size and tint go along; colour and hit points do not.
    engine::SpritePainters::Paint(p.d, sprite, {p.c, {p.s, p.s}, 0, p.tint});
}

void Barricade(const Pen& p) {
    // A brick wall.
    const Color brick = p.T({0.66f, 0.28f, 0.2f, 1});
    const Color mortar = p.T({0.85f, 0.8f, 0.72f, 1});
    p.d.FillRect(p.c, {p.s * 0.9f, p.s * 0.9f}, mortar);
    for (int row = 0; row < 4; ++row) {
        const float y = -0.34f + 0.225f * static_cast<float>(row);
        // Odd rows move by 0.2, half of the 0.4 brick pitch, so the upright joints don't line up
        // from row to row.
        const float shift = row % 2 ? 0.2f : 0.0f;
        for (int col = -1; col < 3; ++col) {
            // Bricks are cut off at -0.43 and 0.43. In row 1, column -1 would span -0.63 to -0.27
            // and is trimmed to a short brick from -0.43 to -0.27. Starting the columns at -1 is
            // what fills that left end.
            const float x0 = std::max(-0.43f, -0.43f + shift + 0.4f * static_cast<float>(col));
            const float x1 = std::min(0.43f, -0.43f + shift + 0.4f * static_cast<float>(col) + 0.36f);
            // Skips bricks that lie wholly outside the wall. In row 0, column -1 gets x0 = -0.43
            // and x1 = -0.47, which would be a rectangle of negative width.
            if (x1 <= x0) continue;
            p.d.FillRect(p.At((x0 + x1) / 2, y), {(x1 - x0) * p.s, p.s * 0.18f}, brick);
        }
    }
}

void Rail(const Pen& p) {
    // Track: sleepers across two rails, from the side the rail takes pieces in to the side it
    // gives them out, with a chevron toward the way out. Kinds 1-4 run straight, 5-12 turn.
    struct Way {
        int from, to;  // sides: 0 up, 1 left, 2 right, 3 down
    };
    static const Way kWays[] = {{2, 1}, {1, 2}, {3, 0}, {0, 3}, {2, 3}, {3, 1}, {3, 2}, {1, 3}, {0, 2}, {1, 0}, {2, 0}, {0, 1}};
    const int k = p.hp;
    // Guards the table lookup below. Another kind draws nothing, though ObstaclePainter::Paint
    // still returns true for it.
    if (k < 1 || k > 12) return;
    const Way w = kWays[k - 1];
    auto side = [&](int s) -> Vec2 {
        switch (s) {
            case 0: return p.At(0, -0.5f);
            case 1: return p.At(-0.5f, 0);
            case 2: return p.At(0.5f, 0);
            default: return p.At(0, 0.5f);
        }
    };
    const Color sleeper = p.T({0.52f, 0.36f, 0.22f, 0.9f});
    const Color steel = p.T({0.72f, 0.74f, 0.78f, 0.95f});
    const Color mark = p.T({1, 1, 1, 0.8f});
    const Vec2 in = side(w.from), out = side(w.to);
    if (k <= 4) {  // straight across the cell
        // Opposite sides are one cell apart, so dividing by s gives a unit vector along the
        // travel. For kind 1, from right to left, it is (-1, 0), and n is the direction across the
        // track.
        const Vec2 dir = (out - in) * (1.0f / p.s);
        const Vec2 n{-dir.y, dir.x};
        for (float t : {-0.36f, -0.12f, 0.12f, 0.36f})
            p.d.Line(p.c + dir * (t * p.s) + n * (0.2f * p.s), p.c + dir * (t * p.s) - n * (0.2f * p.s), p.s * 0.07f, sleeper);
        for (float o : {-0.13f, 0.13f}) p.d.Line(in + n * (o * p.s), out + n * (o * p.s), p.s * 0.035f, steel);
        // The tips lie at 0.02 and 0.3 along the track, with their bases 0.2 behind them, so the
        // two marks don't overlap and both point toward the way out.
        for (float t : {0.02f, 0.3f}) {
            const Vec2 tip = p.c + dir * (t * p.s);
            p.d.FillPolygon({tip, tip - dir * (0.2f * p.s) + n * (0.15f * p.s), tip - dir * (0.2f * p.s) - n * (0.15f * p.s)}, mark);
        }
        return;
    }
    // A curve: a quarter circle round the cell corner between its two sides.
    const Vec2 corner = in + out - p.c;
    // Negates y because screen y grows downward while these angles grow counter-clockwise, so
    // straight up is 90.
    auto angleOf = [](Vec2 v) { return std::atan2(-v.y, v.x) * 180.0f / K::kPi; };
    const float a0 = angleOf(in - corner);
    float a1 = angleOf(out - corner);
    // atan2 jumps between -180 and 180, so the raw difference may go the long way round. For kind
    // 5, from right to down, a0 is 90 and a1 may come out as -180; the difference of -270 is
    // corrected to a1 = 180, a quarter turn. Without this the curve would sweep three quarters of
    // a circle.
    if (a1 - a0 > 180) a1 -= 360;
    if (a1 - a0 < -180) a1 += 360;
    // The corner is half a cell from the middle of both sides, so a circle of this radius passes
    // through the points where the track enters and leaves.
    const float r = 0.5f * p.s;
    for (float t : {0.15f, 0.5f, 0.85f}) {
        const float deg = a0 + (a1 - a0) * t;
        p.d.Line(K::OnCircle(corner, r - 0.2f * p.s, deg), K::OnCircle(corner, r + 0.2f * p.s, deg), p.s * 0.07f, sleeper);
    }
    // The rails lie 0.13 to either side of the middle line, the same as on straight track, so
    // straight and curved cells join at their edges.
    for (float o : {-0.13f, 0.13f}) K::Arc(p.d, corner, r + o * p.s, a0, a1, p.s * 0.035f, steel, 10);
    const float step = a1 > a0 ? 1.0f : -1.0f;  // the way round the corner
    for (float f : {0.42f, 0.9f}) {
        const float at = a0 + (a1 - a0) * f;
        const Vec2 tip = K::OnCircle(corner, r, at);
        // A point 18 degrees earlier on the circle; the line from it to the tip stands in for the
        // direction of travel. Step carries the sign of the turn, so the mark points to the way
        // out on left and right curves alike.
        const Vec2 back = K::OnCircle(corner, r, at - step * 18);
        // The floor of 0.001 prevents a division by zero when the cell is so small that both
        // points fall together.
        const Vec2 dir = (tip - back) * (1.0f / std::max((tip - back).Length(), 0.001f));
        const Vec2 n{-dir.y, dir.x};
        p.d.FillPolygon({tip, tip - dir * (0.2f * p.s) + n * (0.15f * p.s), tip - dir * (0.2f * p.s) - n * (0.15f * p.s)}, mark);
    }
}

// --- the big-object and rope pieces, as shown in missions ---------------------------------

void BigSide(const Pen& p, const std::string& kind) {
    // A 2 x 2 object drawn into one cell: four panels in a frame.
    const bool colour = kind == "BIG_SIDE_COLOR";
    const bool way = kind == "BIG_SIDE_DIRECTION";
    const Color frame = p.T(way ? Color{0.3f, 0.42f, 0.6f, 1} : colour ? Color{0.42f, 0.4f, 0.46f, 1} : Color{0.5f, 0.36f, 0.22f, 1});
    p.d.FillRoundRect(p.c, {p.s * 0.92f, p.s * 0.92f}, p.s * 0.08f, frame);
    const char* quarter[] = {"RED", "YELLOW", "GREEN", "BLUE"};
    for (int i = 0; i < 4; ++i) {
        // Column from i % 2 and row from i < 2, so the order is upper left, upper right, lower
        // left, lower right.
        const Vec2 at = p.At(i % 2 ? 0.2f : -0.2f, i < 2 ? -0.2f : 0.2f);
        if (colour) {
            // A named colour fills all four panels. Without one the panels show four different
            // colours, which is how Looks lists this kind.
            const std::string c = p.Coloured() ? p.colour : quarter[i];
            p.d.FillRect(at, {p.s * 0.36f, p.s * 0.36f}, K::Shade(p.T(K::ColourOf(c)), 0.6f));
            K::ColourShape(p.d, c, at, p.s * 0.12f, p.T(K::ColourOf(c)));
        } else if (way) {
            p.d.FillRect(at, {p.s * 0.36f, p.s * 0.36f}, p.T({0.55f, 0.68f, 0.85f, 1}));
            // Points from the object's centre toward the panel's own corner, so the four arrows
            // fan outward. The swapped and negated pair below is the same vector turned by 90
            // degrees and gives the arrow its base.
            const Vec2 out = (at - p.c) * 0.35f;
            p.d.FillPolygon({at + out * 1.2f, at + Vec2{-out.y, out.x}, at - Vec2{-out.y, out.x}}, p.T(kWhite));
        } else {
            p.d.FillRect(at, {p.s * 0.36f, p.s * 0.36f}, p.T({0.78f, 0.56f, 0.32f, 1}));
            p.d.FillCircle(at, p.s * 0.04f, K::Shade(frame, 0.7f));
        }
    }
}

void Rope(const Pen& p) {
    // A rope tied round a post.
    p.d.FillCircle(p.c, p.s * 0.26f, p.T({0.55f, 0.38f, 0.22f, 1}));
    for (float r : {0.3f, 0.36f}) p.d.Ring(p.c, p.s * r, p.s * 0.045f, p.T({0.88f, 0.74f, 0.45f, 1}));
    // Short rope ends on the left and right, running from the outer coil at 0.36 almost to the
    // cell's edge.
    p.d.Line(p.At(-0.48f, 0), p.At(-0.36f, 0), p.s * 0.08f, p.T({0.88f, 0.74f, 0.45f, 1}));
    p.d.Line(p.At(0.36f, 0), p.At(0.48f, 0), p.s * 0.08f, p.T({0.88f, 0.74f, 0.45f, 1}));
    K::HpPips(p.d, p.c, p.s, p.hp, p.tint.a);
}

void Gear(const Pen& p) {
    const Color steel = p.T({0.6f, 0.62f, 0.68f, 1});
    for (int i = 0; i < 10; ++i) {
        const float deg = 36.0f * static_cast<float>(i);
        // Each tooth is 18 degrees wide at its base and 12 at its tip, leaving 18 degrees free
        // before the next one.
        p.d.FillPolygon({K::OnCircle(p.c, p.s * 0.36f, deg - 9), K::OnCircle(p.c, p.s * 0.46f, deg - 6),
                         K::OnCircle(p.c, p.s * 0.46f, deg + 6), K::OnCircle(p.c, p.s * 0.36f, deg + 9)},
                        steel);
    }
    p.d.Ring(p.c, p.s * 0.3f, p.s * 0.14f, steel);
    p.d.FillCircle(p.c, p.s * 0.1f, K::Shade(steel, 0.6f));
}

void GearCore(const Pen& p) {
    p.d.FillCircle(p.c, p.s * 0.3f, p.T({0.4f, 0.42f, 0.48f, 1}));
    K::Arc(p.d, p.c, p.s * 0.2f, 30, 300, p.s * 0.05f, p.T(kWhite));
    // The arc ends at 300 degrees; the head's base crosses it there from 0.1 to 0.3 of the cell
    // and its tip leads on to 330.
    p.d.FillPolygon({K::OnCircle(p.c, p.s * 0.3f, 300), K::OnCircle(p.c, p.s * 0.1f, 300), K::OnCircle(p.c, p.s * 0.2f, 330)}, p.T(kWhite));
}

void TabletStone(const Pen& p) {
    p.d.FillRoundRect(p.c, {p.s * 0.8f, p.s * 0.9f}, p.s * 0.2f, p.T({0.62f, 0.6f, 0.55f, 1}));
    for (float y : {-0.2f, 0.0f, 0.2f}) p.d.Line(p.At(-0.25f, y), p.At(0.25f, y), p.s * 0.04f, p.T({0.4f, 0.38f, 0.34f, 1}));
}

void Creator(const Pen& p, bool lava) {
    if (lava) {  // a volcano
        p.d.FillPolygon({p.At(-0.44f, 0.42f), p.At(0.44f, 0.42f), p.At(0.16f, -0.2f), p.At(-0.16f, -0.2f)}, p.T({0.35f, 0.28f, 0.26f, 1}));
        // The glowing crater is centred on the cone's flat top at -0.2 and is slightly wider than
        // it, so it hides that edge.
        p.d.FillPolygon(K::Ellipse(p.At(0, -0.2f), p.s * 0.17f, p.s * 0.06f, 14), p.T({1, 0.45f, 0.1f, 1}));
        for (const auto& b : {Vec2{-0.1f, -0.36f}, Vec2{0.1f, -0.42f}}) p.d.FillCircle(p.At(b.x, b.y), p.s * 0.06f, p.T({1, 0.35f, 0.08f, 1}));
        p.d.Line(p.At(0.06f, -0.18f), p.At(0.12f, 0.1f), p.s * 0.05f, p.T({1, 0.4f, 0.1f, 1}));
    } else {  // a dispenser putting out a bomb
        p.d.FillRoundRect(p.At(0, 0.18f), {p.s * 0.8f, p.s * 0.46f}, p.s * 0.08f, p.T({0.3f, 0.32f, 0.38f, 1}));
        p.d.FillRect(p.At(0, -0.02f), {p.s * 0.4f, p.s * 0.08f}, p.T({0.15f, 0.15f, 0.18f, 1}));
        // The bomb's lowest point is at -0.02, right on the slot drawn before it. The fuse starts
        // just inside the bomb's edge, so no gap shows.
        p.d.FillCircle(p.At(0, -0.2f), p.s * 0.18f, p.T(kInk));
        p.d.Line(p.At(0.1f, -0.34f), p.At(0.2f, -0.44f), p.s * 0.04f, p.T({0.8f, 0.7f, 0.5f, 1}));
        p.d.FillCircle(p.At(0.22f, -0.46f), p.s * 0.05f, p.T({1, 0.8f, 0.2f, 1}));
    }
}

using Painter = std::function<void(const Pen&)>;

// The table is built on the first call and shared from then on. Painters that need more than the
// Pen are wrapped in lambdas that fix the extra argument. A kind added here is paintable at once,
// but Looks lists it just when it gets a row there too; BLANK, for one, has none.
const std::map<std::string, Painter>& Painters() {
    static const std::map<std::string, Painter> m = {
        {"BLANK", [](const Pen& p) { p.d.FrameRect(p.c, {p.s * 0.8f, p.s * 0.8f}, p.s * 0.02f, p.T({1, 1, 1, 0.3f})); }},
        {"BOX", Box},
        {"OAK", Oak},
        {"GOLD", Gold},
        {"JAM", Jam},
        {"ICE", Ice},
        {"BOX_COLOR", BoxColour},
        {"GLASS_COLOR", GlassColour},
        {"SPECIAL_TILE", [](const Pen& p) { Marker(p, "S", {1, 0.85f, 0.3f, 1}); }},
        {"BIG_SIDE", [](const Pen& p) { BigSide(p, "BIG_SIDE"); }},
        {"BIG_SIDE_COLOR", [](const Pen& p) { BigSide(p, "BIG_SIDE_COLOR"); }},
        {"BIG_SIDE_DIRECTION", [](const Pen& p) { BigSide(p, "BIG_SIDE_DIRECTION"); }},
        {"LAVA",
         [](const Pen& p) {
             const std::vector<Vec2> blob{p.At(-0.42f, 0.1f), p.At(-0.3f, -0.3f), p.At(0.0f, -0.42f), p.At(0.32f, -0.3f),
                                          p.At(0.44f, 0.02f), p.At(0.3f, 0.38f),  p.At(0.0f, 0.44f),  p.At(-0.32f, 0.36f)};
             // Eight uneven rim points filled as a fan about the cell's centre make the dark
             // crust; the brighter discs go on top of it.
             K::Fan(p.d, p.c, blob, p.T({0.62f, 0.12f, 0.06f, 1}));
             p.d.FillCircle(p.At(-0.05f, 0.02f), p.s * 0.26f, p.T({1, 0.42f, 0.08f, 1}));
             p.d.FillCircle(p.At(0.12f, -0.1f), p.s * 0.1f, p.T({1, 0.8f, 0.3f, 1}));
             for (const auto& b : {Vec2{-0.22f, 0.22f}, Vec2{0.22f, 0.22f}, Vec2{-0.2f, -0.2f}})
                 p.d.Ring(p.At(b.x, b.y), p.s * 0.05f, p.s * 0.02f, p.T({1, 0.85f, 0.4f, 1}));
         }},
        {"JAIL", Jail},
        {"TIMEBOMB_ICE", [](const Pen& p) { TimeBomb(p, true); }},
        {"TIMEBOMB_LAVA", [](const Pen& p) { TimeBomb(p, false); }},
        {"BANDAGE", Bandage},
        {"GIFTBOX", GiftBox},
        {"DROP_RELIC1", [](const Pen& p) { Relic(p, 1); }},
        {"DROP_RELIC2", [](const Pen& p) { Relic(p, 2); }},
        {"DROP_RELIC3", [](const Pen& p) { Relic(p, 3); }},
        {"TARGET_RELIC", [](const Pen& p) { Board(p, "RelicArrow"); }},
        {"TABLET_FLOOR", Sand},
        {"BARRICADE", Barricade},
        {"TUNNEL_ENTRANCE", [](const Pen& p) { Board(p, "TunnelEntrance"); }},
        {"TUNNEL_EXIT", [](const Pen& p) { Board(p, "TunnelExit"); }},
        {"CHAMELEON", Chameleon},
        {"RAIL", Rail},
        {"SHIELD", Shield},
        {"RELIC_IN_INVISIBLE_BOX", Pond},
        {"INVISIBLE_BOX", InvisibleBox},
        {"GEAR", Gear},
        {"GEAR_CORE", GearCore},
        {"TABLET", TabletStone},
        {"ACTINIARIA", Actiniaria},
        {"CLAM", Clam},
        {"RAIL_COVER", RailCover},
        {"METAL_BOX", MetalBox},
        {"TURN_BOX", TurnBox},
        {"FIZZ", Fizz},
        {"DOUBLE", Double},
        {"CONNECTION", Rope},
        {"CREATOR_LAVA", [](const Pen& p) { Creator(p, true); }},
        {"CREATOR_BOMB", [](const Pen& p) { Creator(p, false); }},
        {"METAL_OAK", MetalOak},
        {"FACTION", Faction},
        {"COIN_BOX", CoinBox},
    };
    return m;
}

}  // namespace

// Returns false and draws nothing for a kind that isn't in the table, so a caller can tell that it
// needs another picture. True means that a painter was run, not that its hit points or colour made
// sense.
bool ObstaclePainter::Paint(Draw2D& d, const std::string& kind, const std::string& colour, int hp, const PaintArgs& a) {
    const auto& m = Painters();
    const auto it = m.find(kind);
    if (it == m.end()) return false;
    // Pictures are square and centred: a cell of 120 by 80 gets one of 80 by 80, with the spare
    // width left empty.
    const float s = std::min(a.size.x, a.size.y);
    it->second(Pen{d, a.center, s, a.tint, colour, hp});
    return true;
}

// Builds a fresh list on each call, in table order with the rails at the end. maxHp limits what is
// listed here and does not limit what Paint accepts.
std::vector<ObstaclePainter::Look> ObstaclePainter::Looks() {
    // Hit points that change the picture, and whether a kind comes in the six colours.
    struct Range {
        const char* kind;
        int maxHp;
        bool coloured;
    };
    static const Range kRanges[] = {
        {"BOX", 3, false},          {"OAK", 2, false},         {"GOLD", 2, false},           {"JAM", 1, false},
        {"ICE", 3, false},          {"BOX_COLOR", 1, true},    {"GLASS_COLOR", 2, true},     {"BIG_SIDE", 1, false},
        {"BIG_SIDE_COLOR", 1, false}, {"BIG_SIDE_DIRECTION", 1, false}, {"LAVA", 1, false}, {"JAIL", 1, false},
        {"TIMEBOMB_ICE", 1, true},  {"TIMEBOMB_LAVA", 1, true}, {"BANDAGE", 1, false},       {"GIFTBOX", 1, true},
        {"DROP_RELIC1", 1, false},  {"DROP_RELIC2", 1, false}, {"DROP_RELIC3", 1, false},    {"TABLET_FLOOR", 2, false},
        {"BARRICADE", 1, false},    {"TUNNEL_ENTRANCE", 1, false}, {"TUNNEL_EXIT", 1, false}, {"SPECIAL_TILE", 1, false},
        {"TARGET_RELIC", 1, false}, {"CHAMELEON", 1, true},    {"SHIELD", 1, false},         {"RELIC_IN_INVISIBLE_BOX", 1, false},
        {"INVISIBLE_BOX", 1, false}, {"GEAR", 1, false},       {"GEAR_CORE", 1, false},      {"TABLET", 1, false},
        {"ACTINIARIA", 1, false},   {"CLAM", 2, false},        {"RAIL_COVER", 1, false},     {"METAL_BOX", 2, false},
        {"TURN_BOX", 1, false},     {"FIZZ", 2, false},        {"DOUBLE", 2, false},         {"CONNECTION", 1, false},
        {"CREATOR_LAVA", 1, false}, {"CREATOR_BOMB", 1, false}, {"METAL_OAK", 2, false},     {"FACTION", 1, false},
        {"COIN_BOX", 1, false},
    };
    std::vector<Look> out;
    for (const Range& r : kRanges) {
        if (r.coloured) {
            // A coloured kind is listed in the six colours at one hit point and in RED alone for
            // higher ones, which keeps the list short. GLASS_COLOR gives 6 + 1 = 7 entries instead
            // of 12.
            for (const char* c : kRing) out.push_back({r.kind, c, 1});
            for (int hp = 2; hp <= r.maxHp; ++hp) out.push_back({r.kind, "RED", hp});
            continue;
        }
        for (int hp = 1; hp <= r.maxHp; ++hp) out.push_back({r.kind, "NONE", hp});
        // Compared as a std::string because kind is a plain char pointer, and == between two
        // pointers would compare addresses. The extra entry is needed because the opened state
        // hangs on the colour name.
        if (std::string(r.kind) == "TURN_BOX") out.push_back({r.kind, "RED", 1});  // opened
    }
    // Rails have no row in the table because their third value is a track kind, 1 to 12, matching
    // the range Rail accepts.
    for (int way = 1; way <= 12; ++way) out.push_back({"RAIL", "NONE", way});
    return out;
}

}  // namespace app
