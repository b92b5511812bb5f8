#include "app/RewardPainter.h"

#include <algorithm>
#include <cstdlib>

#include "app/PaintKit.h"

namespace app {

using engine::Color;
using engine::Vec2;
using K = PaintKit;

void RewardPainter::Register() { engine::SpritePainters::Register("reward", &RewardPainter::Paint); }

namespace {

void Coin(engine::Draw2D& d, Vec2 c, float s, Color t) {
    d.FillCircle(c, s * 0.48f, K::Mul({0.8f, 0.55f, 0.1f, 1}, t));
    d.FillCircle(c, s * 0.4f, K::Mul({1, 0.8f, 0.2f, 1}, t));
    d.Ring(c, s * 0.3f, s * 0.05f, K::Mul({0.85f, 0.6f, 0.12f, 1}, t));
    d.FillRoundRect(c, {s * 0.1f, s * 0.34f}, s * 0.04f, K::Mul({0.85f, 0.6f, 0.12f, 1}, t));
}

void Wheel(engine::Draw2D& d, Vec2 c, float s, int n, float turn, Color t) {
    const float r = s * 0.48f;
    d.FillCircle(c, r + s * 0.02f, K::Mul({0.45f, 0.2f, 0.1f, 1}, t));
    if (n > 0) {
        const Color colours[] = {{0.95f, 0.35f, 0.35f, 1}, {1, 0.8f, 0.3f, 1}, {0.4f, 0.75f, 0.95f, 1},
                                 {0.55f, 0.85f, 0.45f, 1}};
        const float deg = static_cast<float>(360 / n);
        // Slot k spans [90 - deg k - deg, 90 - deg k] before the turn.
        for (int k = 1; k <= n; ++k) {
            const float a1 = 90 - deg * static_cast<float>(k) + turn;
            const float a0 = a1 - deg;
            std::vector<Vec2> fan{c};
            for (int i = 0; i <= 8; ++i) fan.push_back(K::OnCircle(c, r, a0 + (a1 - a0) * static_cast<float>(i) / 8.0f));
            for (size_t i = 1; i + 1 < fan.size(); ++i) d.FillPolygon({c, fan[i], fan[i + 1]}, K::Mul(colours[(k - 1) % 4], t));
        }
    }
    d.FillCircle(c, s * 0.07f, K::Mul({0.45f, 0.2f, 0.1f, 1}, t));
}

}  // namespace

void RewardPainter::Paint(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a) {
    const auto parts = K::Split(id);
    const float s = std::min(a.size.x, a.size.y);
    if (parts.size() > 1 && parts[1] == "wheel") {
        const int n = parts.size() > 2 ? std::atoi(parts[2].c_str()) : 0;
        const float turn = parts.size() > 3 ? static_cast<float>(std::atoi(parts[3].c_str())) / 10.0f : 0;
        Wheel(d, a.center, s, n, turn, a.tint);
        return;
    }
    Coin(d, a.center, s, a.tint);
}

}  // namespace app
