/*
 * Draws a booster's icon from simple shapes on a dark disc, with the number after the id's prefix
 * selecting the picture. A single registered prefix serves them all, and since every measure is a
 * fraction of the shorter side, the icon scales to any target size.
 */
#include "app/BoosterPainter.h"

#include <algorithm>

#include "app/PaintKit.h"

namespace app {

using engine::Color;
using engine::Vec2;
using K = PaintKit;

void BoosterPainter::Register() { engine::SpritePainters::Register("booster", &BoosterPainter::Paint); }

void BoosterPainter::Paint(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a) {
    const auto parts = K::Split(id);
    // A missing number gives 0, and so does text that atoi cannot read; both end in the default
    // branch with its grey dot.
    const int kind = parts.size() > 1 ? std::atoi(parts[1].c_str()) : 0;
    const Vec2 c = a.center;
    const float s = std::min(a.size.x, a.size.y);
    const Color t = a.tint;
    d.FillCircle(c, s * 0.48f, K::Mul({0.18f, 0.2f, 0.32f, 1}, t));
    switch (kind) {
        case 1: {  // hammer: a wooden handle under a steel head
            d.Line(c + Vec2{-s * 0.2f, s * 0.28f}, c + Vec2{s * 0.12f, -s * 0.08f}, s * 0.1f,
                   K::Mul({0.72f, 0.5f, 0.28f, 1}, t));
            // Drawn after the handle, whose upper end at (0.12, -0.08) lies inside this slanted
            // head and is hidden by it.
            d.FillPolygon({c + Vec2{-s * 0.02f, -s * 0.36f}, c + Vec2{s * 0.32f, -s * 0.04f},
                           c + Vec2{s * 0.2f, s * 0.08f}, c + Vec2{-s * 0.14f, -s * 0.24f}},
                          K::Mul({0.75f, 0.78f, 0.82f, 1}, t));
            break;
        }
        case 2: {  // cross: two crossing bars with bright ends
            const Color bar = K::Mul({1, 0.55f, 0.2f, 1}, t);
            // The corner radius is half the bar's thickness, which makes the ends fully round.
            d.FillRoundRect(c, {s * 0.72f, s * 0.16f}, s * 0.08f, bar);
            d.FillRoundRect(c, {s * 0.16f, s * 0.72f}, s * 0.08f, bar);
            d.FillCircle(c, s * 0.12f, K::Mul({1, 0.9f, 0.5f, 1}, t));
            break;
        }
        case 3: {  // bomb: a round bomb with its fuse and spark
            d.FillCircle(c + Vec2{0, s * 0.06f}, s * 0.28f, K::Mul({0.1f, 0.1f, 0.12f, 1}, t));
            d.FillCircle(c + Vec2{-s * 0.09f, -s * 0.03f}, s * 0.07f, K::Mul({0.5f, 0.5f, 0.55f, 1}, t));
            // The fuse starts about 0.27 s from the body's centre, just inside its radius of 0.28
            // s, so no gap shows between them.
            d.Line(c + Vec2{s * 0.12f, -s * 0.18f}, c + Vec2{s * 0.24f, -s * 0.32f}, s * 0.05f,
                   K::Mul({0.8f, 0.65f, 0.4f, 1}, t));
            d.FillCircle(c + Vec2{s * 0.26f, -s * 0.34f}, s * 0.07f, K::Mul({1, 0.8f, 0.1f, 1}, t));
            break;
        }
        case 4: {  // colour: a ring of every piece colour around a white core
            const char* colours[] = {"RED", "ORANGE", "YELLOW", "GREEN", "BLUE", "PURPLE"};
            // Neighbouring dots are 0.26 s apart with a radius of 0.1 s, so they stay separate,
            // and 0.04 s remains between them and the core.
            for (int i = 0; i < 6; ++i)
                d.FillCircle(K::OnCircle(c, s * 0.26f, 60.0f * static_cast<float>(i)), s * 0.1f,
                             K::Mul(K::ColourOf(colours[i]), t));
            d.FillCircle(c, s * 0.12f, K::Mul({1, 1, 1, 1}, t));
            break;
        }
        default: d.FillCircle(c, s * 0.1f, K::Mul({0.6f, 0.6f, 0.6f, 1}, t)); break;
    }
}

}  // namespace app
