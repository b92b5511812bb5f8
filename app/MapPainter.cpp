/*
 * Paints the stage map's pictures from simple shapes. Paint splits the sprite id into parts: the
 * second names the picture and an optional third gives a number, such as the lit stars, the kind
 * of decoration or the background band. Shapes are laid out relative to the sprite's centre and
 * size, and their colours are multiplied by the tint. An id with fewer than two parts, or with an
 * unknown name, draws nothing.
 */
#include "app/MapPainter.h"

#include <algorithm>
#include <cmath>

#include "app/PaintKit.h"

namespace app {

using engine::Color;
using engine::Vec2;
using K = PaintKit;

namespace {

const Color kGold{1, 0.82f, 0.15f, 1};
const Color kUnlit{0.3f, 0.3f, 0.36f, 0.9f};

void Star(engine::Draw2D& d, Vec2 c, float r, Color col) {
    std::vector<Vec2> outline;
    // Tips and notches alternate every 36 degrees from the top, the notches at 0.45 of the radius.
    for (int i = 0; i < 10; ++i) outline.push_back(K::OnCircle(c, i % 2 ? r * 0.45f : r, 90 + 36.0f * static_cast<float>(i)));
    K::Fan(d, c, outline, col);
}

// A background hue per 150 stages, going round the colour wheel.
Color Band(int i) {
    // Each band moves 0.13 of the way round the wheel, and h is the position in sixths. Band 0
    // gives h = 2.7, so case 2 with x = 0.7, and ends as about (0.12, 0.38, 0.35).
    const float h = std::fmod(static_cast<float>(i) * 0.13f + 0.45f, 1.0f) * 6;
    const float x = 1 - std::abs(std::fmod(h, 2.0f) - 1);
    Color c{0, 0, 0, 1};
    switch (static_cast<int>(h)) {
        case 0: c = {1, x, 0, 1}; break;
        case 1: c = {x, 1, 0, 1}; break;
        case 2: c = {0, 1, x, 1}; break;
        case 3: c = {0, x, 1, 1}; break;
        case 4: c = {x, 0, 1, 1}; break;
        default: c = {1, 0, x, 1}; break;
    }
    // Squeezes the pure hue into a dark, muted range: no channel exceeds 0.42, so the map's
    // pictures stand out.
    return {0.12f + c.r * 0.22f, 0.16f + c.g * 0.22f, 0.2f + c.b * 0.22f, 1};
}

}  // namespace

void MapPainter::Register() { engine::SpritePainters::Register("map", &MapPainter::Paint); }

void MapPainter::Paint(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a) {
    const auto p = K::Split(id);
    if (p.size() < 2) return;
    const std::string& what = p[1];
    const Vec2 c = a.center;
    const float w = a.size.x, h = a.size.y, r = std::min(w, h) / 2;
    if (what == "star") {
        Star(d, c, r, K::Mul(kGold, a.tint));
    } else if (what == "stars") {
        const int lit = p.size() > 2 ? std::atoi(p[2].c_str()) : 0;
        // Three stars spaced 1.9 radii apart span 5.8 radii, so a sixth of the width fits them in.
        // For 120 x 40 the radius is 20 and the centres lie at -38, 0 and 38, the middle one
        // raised by 5.
        const float sr = std::min(w / 6, h / 2);
        for (int i = 0; i < 3; ++i) {
            const Vec2 at{c.x + (static_cast<float>(i) - 1) * sr * 1.9f, c.y + (i == 1 ? -sr * 0.25f : 0)};
            // Lit from the left: a count of 2 leaves only the right star grey, and 3 or more
            // lights them all.
            Star(d, at, sr, K::Mul(i < lit ? kGold : kUnlit, a.tint));
        }
    } else if (what == "box") {
        d.FillRoundRect({c.x, c.y + h * 0.1f}, {w * 0.9f, h * 0.62f}, r * 0.15f, K::Mul({0.75f, 0.35f, 0.85f, 1}, a.tint));
        d.FillRect({c.x, c.y - h * 0.25f}, {w, h * 0.22f}, K::Mul({0.9f, 0.5f, 1, 1}, a.tint));
        // The ribbon comes last so that it runs over both box and lid.
        d.FillRect({c.x, c.y}, {w * 0.16f, h * 0.95f}, K::Mul(kGold, a.tint));
    } else if (what == "tint") {
        d.FillCircle(c, r, K::Mul({1, 0.9f, 0.4f, 0.35f}, a.tint));
        d.Ring(c, r * 0.85f, r * 0.08f, K::Mul({1, 0.95f, 0.6f, 0.9f}, a.tint));
    } else if (what == "deco") {
        // A missing or unreadable number becomes 0 and so draws the stone.
        const int kind = p.size() > 2 ? std::atoi(p[2].c_str()) : 0;
        switch (kind) {
            case 1:  // a tree
                d.FillRect({c.x, c.y + h * 0.3f}, {w * 0.12f, h * 0.4f}, K::Mul({0.45f, 0.3f, 0.18f, 1}, a.tint));
                // Painted after the trunk to hide its top end.
                d.FillCircle({c.x, c.y - h * 0.08f}, r * 0.55f, K::Mul({0.2f, 0.55f, 0.25f, 1}, a.tint));
                break;
            case 2:  // a flower bed
                for (int i = 0; i < 3; ++i)
                    d.FillCircle({c.x + (static_cast<float>(i) - 1) * r * 0.5f, c.y + h * 0.15f}, r * 0.22f,
                                 K::Mul(i == 1 ? Color{1, 0.5f, 0.6f, 1} : Color{1, 0.85f, 0.3f, 1}, a.tint));
                break;
            case 3:  // a flag
                d.FillRect({c.x - w * 0.2f, c.y}, {w * 0.06f, h * 0.8f}, K::Mul({0.9f, 0.9f, 0.9f, 1}, a.tint));
                d.FillPolygon({{c.x - w * 0.17f, c.y - h * 0.4f}, {c.x + w * 0.3f, c.y - h * 0.25f},
                               {c.x - w * 0.17f, c.y - h * 0.1f}},
                              K::Mul({0.9f, 0.3f, 0.3f, 1}, a.tint));
                break;
            default:  // a stone
                d.FillPolygon(K::Ellipse({c.x, c.y + h * 0.2f}, r * 0.5f, r * 0.3f), K::Mul({0.55f, 0.57f, 0.6f, 1}, a.tint));
                break;
        }
    } else if (what == "wall") {
        // Faint dots in rows.
        for (int yi = 0; yi < 8; ++yi)
            for (int xi = 0; xi < 9; ++xi)
                d.FillCircle({c.x - w / 2 + w * (static_cast<float>(xi) + (yi % 2 ? 0.75f : 0.25f)) / 9,
                              c.y - h / 2 + h * (static_cast<float>(yi) + 0.5f) / 8},
                             std::min(w, h) * 0.012f, K::Mul({1, 1, 1, 0.06f}, a.tint));
    } else if (what == "bg") {
        // Both "none" and a missing part use band 0.
        const int band = p.size() > 2 && p[2] != "none" ? std::atoi(p[2].c_str()) : 0;
        d.FillRect(c, a.size, K::Mul(Band(band), a.tint));
        // Darkens the lowest 40 percent of the picture slightly, from 0.1 of the height below the
        // centre to the bottom edge.
        d.FillRect({c.x, c.y + h * 0.3f}, {w, h * 0.4f}, K::Mul({0, 0, 0, 0.12f}, a.tint));
    }
}

}  // namespace app
