#include "app/RewardPainter.h"

#include <algorithm>
#include <cstdlib>

#include "app/BoosterPainter.h"
#include "app/PaintKit.h"

namespace app {

using engine::Color;
using engine::Vec2;
using K = PaintKit;

namespace {

void Coin(engine::Draw2D& d, Vec2 c, float r, Color t) {
    d.FillCircle(c, r, K::Mul({0.85f, 0.6f, 0.1f, 1}, t));
    d.FillCircle(c, r * 0.78f, K::Mul({1, 0.82f, 0.25f, 1}, t));
    d.FillRoundRect(c, {r * 0.22f, r * 0.9f}, r * 0.1f, K::Mul({0.85f, 0.6f, 0.1f, 1}, t));
}

void Booster(engine::Draw2D& d, int kind, Vec2 c, float size, Color t) {
    BoosterPainter::Paint(d, "booster:" + std::to_string(kind), {c, {size, size}, 0, t});
}

}  // namespace

void RewardPainter::Register() { engine::SpritePainters::Register("reward", &RewardPainter::Paint); }

void RewardPainter::Paint(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a) {
    const auto p = K::Split(id);
    if (p.size() < 2) return;
    const Vec2 c = a.center;
    const float s = std::min(a.size.x, a.size.y);
    if (p[1] == "chest") {
        const float w = a.size.x, h = a.size.y;
        d.FillRoundRect({c.x, c.y + h * 0.12f}, {w * 0.9f, h * 0.55f}, s * 0.06f, K::Mul({0.6f, 0.35f, 0.15f, 1}, a.tint));
        d.FillRoundRect({c.x, c.y - h * 0.22f}, {w * 0.9f, h * 0.3f}, s * 0.1f, K::Mul({0.72f, 0.45f, 0.2f, 1}, a.tint));
        d.FillRect({c.x, c.y - h * 0.07f}, {w * 0.92f, h * 0.06f}, K::Mul({0.95f, 0.75f, 0.2f, 1}, a.tint));
        d.FillRoundRect({c.x, c.y}, {w * 0.16f, h * 0.2f}, s * 0.03f, K::Mul({1, 0.85f, 0.3f, 1}, a.tint));
        return;
    }
    // Season reward kinds: the boosters of each, 0 meaning gold.
    static const int kBoosters[10][2] = {{0, 0}, {1, 0}, {3, 0}, {4, 0}, {1, 3}, {1, 4}, {3, 4}, {2, 0}, {1, 2}, {2, 4}};
    const int kind = std::atoi(p[1].c_str());
    if (kind < 0 || kind > 9) return;
    if (kind == 0) {
        Coin(d, c, s * 0.42f, a.tint);
        return;
    }
    if (kBoosters[kind][1] == 0) {
        Booster(d, kBoosters[kind][0], c, s, a.tint);
        return;
    }
    Booster(d, kBoosters[kind][0], {c.x - s * 0.22f, c.y}, s * 0.6f, a.tint);
    Booster(d, kBoosters[kind][1], {c.x + s * 0.22f, c.y}, s * 0.6f, a.tint);
}

}  // namespace app
