/*
 * Draws the tutorial sprites from flat shapes in code. Register hands Paint to the sprite system
 * under "tuto"; Paint then picks a drawing by the second piece of the sprite id and passes on the
 * centre, the tint and the shorter side as scale. Part sizes are fractions of that scale, so a
 * picture keeps its proportions.
 */
#include "app/TutorialPainter.h"

#include <algorithm>

#include "app/PaintKit.h"

namespace app {

using engine::Color;
using engine::Vec2;
using K = PaintKit;

namespace {

void Hand(engine::Draw2D& d, Vec2 tip, float s, Color t) {
    const Color skin = K::Mul({1.0f, 0.86f, 0.72f, 1}, t);
    const Color edge = K::Mul({0.45f, 0.3f, 0.2f, 1}, t);
    // Screen y grows downward: the finger points up to the tip, the palm hangs below it.
    const Vec2 palm{tip.x + s * 0.12f, tip.y + s * 0.62f};
    // The edge-coloured palm goes first and slightly larger, so a dark rim stays visible around
    // the skin drawn over it.
    d.FillRoundRect({palm.x + s * 0.02f, palm.y + s * 0.02f}, {s * 0.5f, s * 0.46f}, s * 0.14f, edge);
    d.FillRoundRect(palm, {s * 0.46f, s * 0.42f}, s * 0.12f, skin);
    // With s = 100 the finger spans 3 above the tip to 47 below, overlapping the palm, which
    // starts at 41.
    d.FillRoundRect({tip.x, tip.y + s * 0.22f}, {s * 0.16f, s * 0.5f}, s * 0.08f, skin);
    d.FrameRect({tip.x, tip.y + s * 0.22f}, {s * 0.16f, s * 0.5f}, s * 0.02f, edge);
    for (int i = 0; i < 3; ++i)
        d.FillCircle({palm.x - s * 0.05f + s * 0.13f * static_cast<float>(i), palm.y - s * 0.2f}, s * 0.075f, skin);
    d.FillCircle(tip, s * 0.05f, K::Mul({1, 1, 1, 0.9f}, t));
}

void Character(engine::Draw2D& d, Vec2 c, float s, Color t) {
    // The radius leaves room for the outline within the square of side s.
    const float r = s * 0.45f;
    d.FillCircle(c, r, K::Mul({0.98f, 0.72f, 0.3f, 1}, t));
    d.Ring(c, r, s * 0.03f, K::Mul({0.6f, 0.36f, 0.12f, 1}, t));
    const Color eye = K::Mul({0.2f, 0.14f, 0.1f, 1}, t);
    d.FillCircle({c.x - r * 0.35f, c.y - r * 0.15f}, r * 0.12f, eye);
    d.FillCircle({c.x + r * 0.35f, c.y - r * 0.15f}, r * 0.12f, eye);
    K::Arc(d, {c.x, c.y + r * 0.05f}, r * 0.45f, 200, 340, s * 0.035f, eye);
}

}  // namespace

void TutorialPainter::Paint(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a) {
    const auto p = K::Split(id);
    const std::string kind = p.size() > 1 ? p[1] : "";
    const float s = std::min(a.size.x, a.size.y);
    // The layer's colour and opacity come from the tint alone. An id without a second piece, or
    // with an unknown one, draws nothing.
    if (kind == "dark") d.FillRect(a.center, a.size, a.tint);
    else if (kind == "cell") d.FillRoundRect(a.center, a.size * 0.96f, s * 0.1f, K::Mul({0.32f, 0.36f, 0.5f, 1}, a.tint));
    else if (kind == "hand") Hand(d, a.center, s, a.tint);
    else if (kind == "character") Character(d, a.center, s, a.tint);
}

void TutorialPainter::Register() { engine::SpritePainters::Register("tuto", &TutorialPainter::Paint); }

}  // namespace app
