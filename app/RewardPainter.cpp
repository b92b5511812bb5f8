/*
 * Draws reward pictures chosen by the second part of the id: a wheel, a chest, or a single digit
 * for a season reward. Whatever matches none of these, including an id with no second part, falls
 * through to the coin, so a reward always shows something. Season rewards build on the coin and on
 * BoosterPainter, while the others are made of plain shapes here.
 */
#include "app/RewardPainter.h"

#include <algorithm>
#include <cstdlib>

#include "app/BoosterPainter.h"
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
    // Guards the division below; with no slots just the disc and hub are drawn.
    if (n > 0) {
        const Color colours[] = {{0.95f, 0.35f, 0.35f, 1}, {1, 0.8f, 0.3f, 1}, {0.4f, 0.75f, 0.95f, 1},
                                 {0.55f, 0.85f, 0.45f, 1}};
        const float deg = static_cast<float>(360 / n);
        // Slot k spans [90 - deg k - deg, 90 - deg k] before the turn.
        for (int k = 1; k <= n; ++k) {
            // With 8 slots and no turn, slot 1 spans 0 to 45 degrees and slot 8 spans 45 to 90,
            // just right of the top. A positive turn moves the slots counter-clockwise.
            const float a1 = 90 - deg * static_cast<float>(k) + turn;
            const float a0 = a1 - deg;
            std::vector<Vec2> fan{c};
            for (int i = 0; i <= 8; ++i) fan.push_back(K::OnCircle(c, r, a0 + (a1 - a0) * static_cast<float>(i) / 8.0f));
            // The rim is cut into 8 chords; point 0 is the centre, so triangles start at point 1.
            for (size_t i = 1; i + 1 < fan.size(); ++i) d.FillPolygon({c, fan[i], fan[i + 1]}, K::Mul(colours[(k - 1) % 4], t));
        }
    }
    d.FillCircle(c, s * 0.07f, K::Mul({0.45f, 0.2f, 0.1f, 1}, t));
}

void Chest(engine::Draw2D& d, Vec2 c, Vec2 size, Color t) {
    const float w = size.x, h = size.y, s = std::min(w, h);
    d.FillRoundRect({c.x, c.y + h * 0.12f}, {w * 0.9f, h * 0.55f}, s * 0.06f, K::Mul({0.6f, 0.35f, 0.15f, 1}, t));
    d.FillRoundRect({c.x, c.y - h * 0.22f}, {w * 0.9f, h * 0.3f}, s * 0.1f, K::Mul({0.72f, 0.45f, 0.2f, 1}, t));
    // The gold band hides the seam between lid and body, so it comes after both.
    d.FillRect({c.x, c.y - h * 0.07f}, {w * 0.92f, h * 0.06f}, K::Mul({0.95f, 0.75f, 0.2f, 1}, t));
    d.FillRoundRect({c.x, c.y}, {w * 0.16f, h * 0.2f}, s * 0.03f, K::Mul({1, 0.85f, 0.3f, 1}, t));
}

void Booster(engine::Draw2D& d, int kind, Vec2 c, float size, Color t) {
    BoosterPainter::Paint(d, "booster:" + std::to_string(kind), {c, {size, size}, 0, t});
}

// A season reward kind: gold, one booster, or a pair side by side.
void SeasonKind(engine::Draw2D& d, int kind, Vec2 c, float s, Color t) {
    // A second entry of 0 means no partner, so booster 0 cannot be the second of a pair. Row 0 is
    // a placeholder, as kind 0 draws the coin. The index must stay within 0 to 9.
    static const int kBoosters[10][2] = {{0, 0}, {1, 0}, {3, 0}, {4, 0}, {1, 3}, {1, 4}, {3, 4}, {2, 0}, {1, 2}, {2, 4}};
    if (kind == 0) {
        Coin(d, c, s, t);
    } else if (kBoosters[kind][1] == 0) {
        Booster(d, kBoosters[kind][0], c, s, t);
    } else {
        // At size 100 the two pictures are 60 wide and centred 22 either side, so they overlap by
        // 16 with the second on top.
        Booster(d, kBoosters[kind][0], {c.x - s * 0.22f, c.y}, s * 0.6f, t);
        Booster(d, kBoosters[kind][1], {c.x + s * 0.22f, c.y}, s * 0.6f, t);
    }
}

}  // namespace

void RewardPainter::Paint(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a) {
    const auto parts = K::Split(id);
    const float s = std::min(a.size.x, a.size.y);
    if (parts.size() > 1 && parts[1] == "wheel") {
        const int n = parts.size() > 2 ? std::atoi(parts[2].c_str()) : 0;
        // The turn is given in tenths of a degree, so 225 means 22.5.
        const float turn = parts.size() > 3 ? static_cast<float>(std::atoi(parts[3].c_str())) / 10.0f : 0;
        Wheel(d, a.center, s, n, turn, a.tint);
        return;
    }
    if (parts.size() > 1 && parts[1] == "chest") {
        Chest(d, a.center, a.size, a.tint);
        return;
    }
    // Accepting exactly one digit keeps the kind within SeasonKind's table.
    if (parts.size() > 1 && parts[1].size() == 1 && parts[1][0] >= '0' && parts[1][0] <= '9') {
        SeasonKind(d, parts[1][0] - '0', a.center, s, a.tint);
        return;
    }
    Coin(d, a.center, s, a.tint);
}

}  // namespace app
