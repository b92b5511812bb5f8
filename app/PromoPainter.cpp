/*
 * Draws the promotional pictures from plain shapes and text, chosen by the parts of the sprite id.
 * Paint splits the id and picks a picture; the game cards share one frame, Card, which hands their
 * motif a centre and a size, while the store and own-game pictures lay themselves out. Colours are
 * multiplied by the caller's tint, so a whole picture fades or darkens together. An id that
 * matches nothing draws nothing.
 */
#include "app/PromoPainter.h"

#include <algorithm>
#include <vector>

#include "app/PaintKit.h"

namespace app {

using engine::Color;
using engine::Vec2;
using K = PaintKit;

namespace {

void Star(engine::Draw2D& d, Vec2 c, float r, Color col) {
    std::vector<Vec2> outline;
    // Even points lie on the outer radius and odd ones at 0.45 of it, 36 degrees apart from the
    // top, which gives five tips.
    for (int i = 0; i < 10; ++i) outline.push_back(K::OnCircle(c, i % 2 ? r * 0.45f : r, 90 + 36.0f * static_cast<float>(i)));
    K::Fan(d, c, outline, col);
}

// A card with a rim, its motif drawn by `motif` in the upper part and its name in two lines.
template <class Motif>
void Card(engine::Draw2D& d, const engine::PaintArgs& a, Color face, Color rim, const char* line1,
          const char* line2, Motif motif) {
    const Vec2 c = a.center;
    const float w = a.size.x, h = a.size.y, r = std::min(w, h) * 0.18f;
    d.FillRoundRect(c, a.size, r, K::Mul(rim, a.tint));
    // Both sides shrink by the same share of the width, so the rim is equally thick all round: on
    // a card 200 wide it is 7 on each side.
    d.FillRoundRect(c, {w - w * 0.07f, h - w * 0.07f}, r * 0.8f, K::Mul(face, a.tint));
    // On a card of 200 by 300 the motif is centred 48 above the middle with size 150, leaving the
    // lower part free for the name.
    motif(Vec2{c.x, c.y - h * 0.16f}, std::min(w * 0.8f, h * 0.5f));
    float px = w * 0.2f;
    const float room = w * 0.8f;
    // Shrinks both lines by one factor so that the wider fits the room, and never enlarges them.
    // With 160 of room and a widest line of 200, a size of 40 becomes 32. The inner max avoids
    // dividing by zero when both texts are empty.
    px *= std::min(1.0f, room / std::max(1.0f, std::max(d.TextWidth(line1, px), d.TextWidth(line2, px))));
    const Color letters = K::Mul({1, 1, 1, 1}, a.tint);
    d.Text(line1, {c.x, c.y + h * 0.22f}, px, letters);
    d.Text(line2, {c.x, c.y + h * 0.22f + px * 1.05f}, px, letters);
}

void Lantern(engine::Draw2D& d, Vec2 c, float s, Color tint) {
    d.FillCircle(c, s * 0.5f, K::Mul({1, 0.7f, 0.25f, 0.22f}, tint));  // the glow
    d.FillCircle(c, s * 0.42f, K::Mul({1, 0.8f, 0.35f, 0.25f}, tint));
    d.Line({c.x, c.y - s * 0.5f}, {c.x, c.y - s * 0.36f}, s * 0.03f, K::Mul({0.85f, 0.8f, 0.7f, 1}, tint));
    d.FillRoundRect({c.x, c.y - s * 0.32f}, {s * 0.34f, s * 0.09f}, s * 0.03f, K::Mul({0.35f, 0.22f, 0.12f, 1}, tint));
    d.FillRoundRect({c.x, c.y + s * 0.3f}, {s * 0.34f, s * 0.09f}, s * 0.03f, K::Mul({0.35f, 0.22f, 0.12f, 1}, tint));
    // Drawn after the two caps, so the body covers their inner edges and they look attached.
    d.FillPolygon(K::Ellipse(c, s * 0.33f, s * 0.3f), K::Mul({0.92f, 0.3f, 0.2f, 1}, tint));
    d.FillPolygon(K::Ellipse({c.x - s * 0.08f, c.y - s * 0.08f}, s * 0.12f, s * 0.1f), K::Mul({1, 0.7f, 0.4f, 0.6f}, tint));
    d.Text("A", {c.x, c.y + s * 0.02f}, s * 0.3f, K::Mul({1, 0.95f, 0.75f, 1}, tint));
}

void Pebbles(engine::Draw2D& d, Vec2 c, float s, Color tint) {
    const char* colours[3][3] = {{"RED", "RED", "BLUE"}, {"BLUE", "YELLOW", "YELLOW"}, {"GREEN", "GREEN", "GREEN"}};
    const float tubeW = s * 0.24f, tubeH = s * 0.8f, pr = tubeW * 0.38f;
    for (int t = 0; t < 3; ++t) {
        const Vec2 tc{c.x + (static_cast<float>(t) - 1) * tubeW * 1.35f, c.y};
        d.FillRoundRect(tc, {tubeW, tubeH}, tubeW * 0.45f, K::Mul({1, 1, 1, 0.22f}, tint));
        d.FrameRect({tc.x, tc.y - tubeH / 2 + s * 0.015f}, {tubeW, s * 0.03f}, s * 0.015f, K::Mul({1, 1, 1, 0.6f}, tint));
        for (int p = 0; p < 3; ++p) {
            // Stacks from the bottom up, so the first colour in each row of the table is the
            // lowest pebble. The step of 2.15 radii leaves a thin gap between pebbles, and three
            // of them leave the top of the tube empty.
            const Vec2 at{tc.x, tc.y + tubeH / 2 - pr * 1.25f - static_cast<float>(p) * pr * 2.15f};
            d.FillCircle(at, pr, K::Mul(K::ColourOf(colours[t][p]), tint));
            d.FillCircle({at.x - pr * 0.3f, at.y - pr * 0.3f}, pr * 0.3f, K::Mul({1, 1, 1, 0.45f}, tint));
        }
    }
}

void Bag(engine::Draw2D& d, Vec2 c, float s, Color tint) {
    d.FillCircle(c, s * 0.5f, K::Mul({1, 1, 1, 0.1f}, tint));
    // The handle is the upper half of a circle; the body and band drawn next cover its two ends.
    K::Arc(d, {c.x, c.y - s * 0.12f}, s * 0.17f, 0, 180, s * 0.05f, K::Mul({0.95f, 0.9f, 0.8f, 1}, tint));
    d.FillRoundRect({c.x, c.y + s * 0.1f}, {s * 0.62f, s * 0.5f}, s * 0.08f, K::Mul({1, 0.6f, 0.2f, 1}, tint));
    d.FillRect({c.x, c.y - s * 0.12f}, {s * 0.62f, s * 0.06f}, K::Mul({0.85f, 0.45f, 0.12f, 1}, tint));
    Star(d, {c.x, c.y + s * 0.13f}, s * 0.16f, K::Mul({1, 0.95f, 0.6f, 1}, tint));
}

// Another game of ours, as a native-advertisement slot shows it while it has no advertisement:
// a wide card with a row of coloured pieces under a star.
void OurGame(engine::Draw2D& d, const engine::PaintArgs& a) {
    const Vec2 c = a.center;
    const float w = a.size.x, h = a.size.y, s = std::min(w, h);
    d.FillRoundRect(c, a.size, s * 0.14f, K::Mul({0.95f, 0.62f, 0.22f, 1}, a.tint));
    d.FillRoundRect(c, {w - s * 0.1f, h - s * 0.1f}, s * 0.11f, K::Mul({0.16f, 0.2f, 0.42f, 1}, a.tint));
    Star(d, {c.x, c.y - h * 0.16f}, s * 0.2f, K::Mul({1, 0.9f, 0.45f, 1}, a.tint));
    const char* colours[4] = {"RED", "BLUE", "GREEN", "YELLOW"};
    // The row spans about 10 r, so the width limit keeps it within 0.8 of the card, and the height
    // limit keeps it clear of the lower edge on wide cards.
    const float r = std::min(w * 0.08f, h * 0.12f);
    // Subtracting 1.5 centres the four pieces: their offsets are -1.5, -0.5, 0.5 and 1.5 steps.
    for (int i = 0; i < 4; ++i)
        K::ColourShape(d, colours[i], {c.x + (static_cast<float>(i) - 1.5f) * r * 2.6f, c.y + h * 0.24f}, r,
                       K::Mul(K::ColourOf(colours[i]), a.tint));
}

}  // namespace

void PromoPainter::Register() { engine::SpritePainters::Register("promo", &PromoPainter::Paint); }

void PromoPainter::Paint(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a) {
    const auto p = K::Split(id);
    if (p.size() < 2) return;
    if (p[1] == "store") {
        Bag(d, a.center, std::min(a.size.x, a.size.y), a.tint);
    } else if (p[1] == "ourgame") {
        // Gets the full arguments, not just the shorter side, because this card stretches to the
        // slot's shape.
        OurGame(d, a);
    } else if (p[1] == "game" && p.size() > 2 && p[2] == "WORD_LANTERN") {
        // Card calls the motif before it returns, so the captured references stay valid.
        Card(d, a, {0.13f, 0.14f, 0.32f, 1}, {1, 0.72f, 0.3f, 1}, "Word", "Lantern",
             [&](Vec2 c, float s) { Lantern(d, c, s, a.tint); });
    } else if (p[1] == "game" && p.size() > 2 && p[2] == "PEBBLE_SORT") {
        Card(d, a, {0.1f, 0.42f, 0.45f, 1}, {0.75f, 0.95f, 0.9f, 1}, "Pebble", "Sort",
             [&](Vec2 c, float s) { Pebbles(d, c, s, a.tint); });
    }
}

}  // namespace app
