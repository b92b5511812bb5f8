#include "app/PiecePainter.h"

#include <cmath>
#include <sstream>
#include <vector>

namespace app {

using engine::Color;
using engine::Draw2D;
using engine::PaintArgs;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265358979f;

std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> parts;
    std::stringstream ss(s);
    std::string p;
    while (std::getline(ss, p, ':')) parts.push_back(p);
    return parts;
}

Color Mul(Color c, Color t) { return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a}; }
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

Color ColourOf(const std::string& name) {
    if (name == "RED") return {0.90f, 0.20f, 0.22f, 1};
    if (name == "YELLOW") return {0.98f, 0.84f, 0.18f, 1};
    if (name == "GREEN") return {0.25f, 0.78f, 0.30f, 1};
    if (name == "BLUE") return {0.22f, 0.48f, 0.95f, 1};
    if (name == "PURPLE") return {0.64f, 0.32f, 0.88f, 1};
    if (name == "ORANGE") return {1.00f, 0.55f, 0.12f, 1};
    return {0.75f, 0.75f, 0.78f, 1};
}

std::vector<Vec2> RegularPolygon(Vec2 c, float r, int n, float startDeg) {
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        float a = (startDeg + 360.0f * i / n) * kPi / 180.0f;
        pts.push_back({c.x + std::cos(a) * r, c.y - std::sin(a) * r});
    }
    return pts;
}

// One shape per colour: circle, triangle, square, diamond, hexagon, star.
void ColourShape(Draw2D& d, const std::string& colour, Vec2 c, float r, Color fill) {
    if (colour == "RED") {
        d.FillCircle(c, r, fill);
    } else if (colour == "YELLOW") {
        d.FillPolygon(RegularPolygon({c.x, c.y + r * 0.12f}, r * 1.1f, 3, 90), fill);
    } else if (colour == "GREEN") {
        d.FillRoundRect(c, {r * 1.7f, r * 1.7f}, r * 0.25f, fill);
    } else if (colour == "BLUE") {
        d.FillPolygon(RegularPolygon(c, r * 1.1f, 4, 90), fill);
    } else if (colour == "PURPLE") {
        d.FillPolygon(RegularPolygon(c, r, 6, 0), fill);
    } else if (colour == "ORANGE") {
        std::vector<Vec2> star;
        for (int i = 0; i < 10; ++i) {
            float rr = (i % 2 == 0) ? r * 1.1f : r * 0.5f;
            float a = (90 + 36.0f * i) * kPi / 180.0f;
            star.push_back({c.x + std::cos(a) * rr, c.y - std::sin(a) * rr});
        }
        // A concave star drawn as a fan around its centre.
        for (int i = 0; i < 10; ++i) d.FillPolygon({c, star[i], star[(i + 1) % 10]}, fill);
    } else {
        d.FillRoundRect(c, {r * 1.7f, r * 1.7f}, r * 0.5f, fill);
    }
}

void HpPips(Draw2D& d, Vec2 c, float size, int hp) {
    if (hp <= 1) return;
    const float pip = size * 0.07f;
    for (int i = 0; i < hp && i < 5; ++i)
        d.FillCircle({c.x - size * 0.3f + i * pip * 2.6f, c.y + size * 0.32f}, pip, {1, 1, 1, 0.95f});
}

struct ObstacleLook {
    Color fill;
    const char* label;
    bool overlay;  // drawn over a piece (ice, jail): translucent
};

ObstacleLook LookOf(const std::string& kind) {
    if (kind == "BOX" || kind == "BOX_COLOR") return {{0.62f, 0.42f, 0.22f, 1}, "", false};
    if (kind == "METAL_BOX") return {{0.55f, 0.58f, 0.62f, 1}, "", false};
    if (kind == "OAK" || kind == "METAL_OAK") return {{0.42f, 0.28f, 0.15f, 1}, "", false};
    if (kind == "ICE" || kind == "GLASS_COLOR") return {{0.70f, 0.90f, 1.0f, 0.55f}, "", true};
    if (kind == "JAM") return {{0.85f, 0.35f, 0.65f, 0.75f}, "", true};
    if (kind == "JAIL") return {{0.30f, 0.30f, 0.34f, 0.9f}, "", true};
    if (kind == "LAVA") return {{0.95f, 0.35f, 0.10f, 1}, "", false};
    if (kind == "GOLD" || kind == "COIN_BOX") return {{0.95f, 0.78f, 0.20f, 1}, "$", false};
    if (kind == "BANDAGE") return {{0.95f, 0.92f, 0.85f, 1}, "+", false};
    if (kind == "GIFTBOX") return {{0.95f, 0.30f, 0.55f, 1}, "?", false};
    if (kind == "SHIELD") return {{0.35f, 0.55f, 0.75f, 1}, "", false};
    if (kind == "TIMEBOMB_ICE" || kind == "TIMEBOMB_LAVA") return {{0.20f, 0.20f, 0.22f, 1}, "", false};
    if (kind == "INVISIBLE_BOX") return {{0.5f, 0.5f, 0.6f, 0.6f}, "", true};
    if (kind == "CHAMELEON") return {{0.5f, 0.8f, 0.4f, 1}, "", false};
    return {{0.55f, 0.55f, 0.60f, 1}, "", false};
}

void PaintSpecial(Draw2D& d, const std::string& kind, const std::string& colour, Vec2 c, float s,
                  Color tint) {
    const float r = s * 0.36f;
    const Color base = Mul(ColourOf(colour), tint);
    const Color white{1, 1, 1, tint.a};
    if (kind == "COLOR_BOMB") {
        const char* ring[] = {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"};
        for (int i = 0; i < 6; ++i) {
            float a0 = i * 60.0f * kPi / 180, a1 = (i + 1) * 60.0f * kPi / 180;
            d.FillPolygon({c, {c.x + std::cos(a0) * r * 1.1f, c.y - std::sin(a0) * r * 1.1f},
                           {c.x + std::cos(a1) * r * 1.1f, c.y - std::sin(a1) * r * 1.1f}},
                          Mul(ColourOf(ring[i]), tint));
        }
        d.FillCircle(c, r * 0.4f, {0.1f, 0.1f, 0.1f, tint.a});
        return;
    }
    if (kind == "FISH") {
        d.FillPolygon({{c.x - r, c.y}, {c.x - r * 0.2f, c.y - r * 0.6f}, {c.x + r * 0.5f, c.y - r * 0.3f},
                       {c.x + r * 0.5f, c.y + r * 0.3f}, {c.x - r * 0.2f, c.y + r * 0.6f}},
                      base);
        d.FillPolygon({{c.x + r * 0.4f, c.y}, {c.x + r * 1.1f, c.y - r * 0.5f}, {c.x + r * 1.1f, c.y + r * 0.5f}},
                      base);
        d.FillCircle({c.x - r * 0.45f, c.y - r * 0.1f}, r * 0.12f, white);
        return;
    }
    ColourShape(d, colour, c, r, base);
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
    auto p = Split(id);  // block:KIND:COLOUR:HP
    if (p.size() < 4) return;
    const std::string& kind = p[1];
    const std::string& colour = p[2];
    const int hp = std::atoi(p[3].c_str());
    const Vec2 c = a.center;
    const float s = std::min(a.size.x, a.size.y);
    if (kind == "NORMAL") {
        const float r = s * 0.36f;
        ColourShape(d, colour, {c.x + s * 0.03f, c.y + s * 0.04f}, r, {0, 0, 0, 0.25f * a.tint.a});
        ColourShape(d, colour, c, r, Mul(ColourOf(colour), a.tint));
        ColourShape(d, colour, {c.x - r * 0.15f, c.y - r * 0.2f}, r * 0.35f,
                    {1, 1, 1, 0.35f * a.tint.a});
        return;
    }
    if (kind == "HORIZONTAL" || kind == "VERTICAL" || kind == "RHOMBUS" || kind == "X" ||
        kind == "COLOR_BOMB" || kind == "FISH" || kind == "BOOSTER_ASTERISK" ||
        kind == "BOOSTER_GREATBOMB") {
        PaintSpecial(d, kind, colour, c, s, a.tint);
        return;
    }
    if (kind == "RAIL") {
        // A track under the pieces: a band with an arrow the way the rail carries them.
        const int way = hp;  // the rail's shape
        const bool across = way == 1 || way == 2;
        const bool along = way == 3 || way == 4;
        const Color band{0.55f, 0.5f, 0.45f, 0.55f * a.tint.a};
        if (across || (!along && way > 4)) d.FillRect(c, {s, s * 0.3f}, band);
        if (along || (!across && way > 4)) d.FillRect(c, {s * 0.3f, s}, band);
        return;
    }
    const ObstacleLook look = LookOf(kind);
    Color fill = Mul(look.fill, a.tint);
    if (kind == "BOX_COLOR" || kind == "GLASS_COLOR" || kind == "BIG_SIDE_COLOR")
        fill = Mul(Shade(ColourOf(colour), 0.8f), {1, 1, 1, look.fill.a * a.tint.a});
    if (kind == "JAIL") {
        for (int i = -2; i <= 2; ++i)
            d.Line({c.x + i * s * 0.17f, c.y - s * 0.42f}, {c.x + i * s * 0.17f, c.y + s * 0.42f}, s * 0.05f, fill);
        d.FrameRect(c, {s * 0.88f, s * 0.88f}, s * 0.05f, fill);
    } else if (look.overlay) {
        d.FillRoundRect(c, {s * 0.92f, s * 0.92f}, s * 0.12f, fill);
        d.FrameRect(c, {s * 0.92f, s * 0.92f}, s * 0.03f, {1, 1, 1, 0.5f * a.tint.a});
    } else {
        d.FillRoundRect(c, {s * 0.86f, s * 0.86f}, s * 0.1f, Shade(fill, 0.75f));
        d.FillRoundRect(c, {s * 0.74f, s * 0.74f}, s * 0.08f, fill);
        if (kind == "BOX" || kind == "BOX_COLOR" || kind == "OAK" || kind == "METAL_BOX") {
            d.Line({c.x - s * 0.3f, c.y - s * 0.3f}, {c.x + s * 0.3f, c.y + s * 0.3f}, s * 0.05f, Shade(fill, 0.6f));
            d.Line({c.x - s * 0.3f, c.y + s * 0.3f}, {c.x + s * 0.3f, c.y - s * 0.3f}, s * 0.05f, Shade(fill, 0.6f));
        }
    }
    if (*look.label) d.Text(look.label, c, s * 0.4f, {1, 1, 1, a.tint.a});
    HpPips(d, c, s, hp);
}

void PiecePainter::PaintMission(Draw2D& d, const std::string& id, const PaintArgs& a) {
    auto p = Split(id);  // mission:KIND
    if (p.size() < 2) return;
    PaintBlock(d, "block:" + p[1] + ":RED:1", a);
}

void PiecePainter::PaintTile(Draw2D& d, const std::string& id, const PaintArgs& a) {
    auto p = Split(id);  // tile:KIND
    if (p.size() < 2) return;
    const std::string& kind = p[1];
    const float s = std::min(a.size.x, a.size.y);
    Color fill = kind == "VOID"    ? Color{0, 0, 0, 0}
                 : kind == "START" ? Color{0.25f, 0.35f, 0.55f, 0.9f}
                 : kind == "END"   ? Color{0.30f, 0.22f, 0.40f, 0.9f}
                 : kind == "LADDER" ? Color{0.35f, 0.30f, 0.20f, 0.9f}
                                    : Color{0.20f, 0.24f, 0.36f, 0.9f};
    fill = Mul(fill, a.tint);
    if (fill.a <= 0) return;
    d.FillRect(a.center, {s * 0.98f, s * 0.98f}, fill);
    if (kind == "LADDER")
        for (int i = -1; i <= 1; ++i)
            d.Line({a.center.x - s * 0.3f, a.center.y + i * s * 0.25f}, {a.center.x + s * 0.3f, a.center.y + i * s * 0.25f},
                   s * 0.05f, {0.8f, 0.7f, 0.5f, a.tint.a});
}

void PiecePainter::PaintGravity(Draw2D& d, const std::string& id, const PaintArgs& a) {
    auto p = Split(id);  // gravity:DIRECTION
    if (p.size() < 2) return;
    const std::string& dir = p[1];
    float deg = dir == "UP" ? 90 : dir == "LEFT" ? 180 : dir == "RIGHT" ? 0 : dir == "DOWN" ? 270
              : dir == "UP_LEFT" ? 135 : dir == "UP_RIGHT" ? 45 : dir == "DOWN_LEFT" ? 225 : 315;
    if (dir == "NONE") return;
    deg += a.rotation;  // the arrow's object is turned toward the cell's drop direction
    const float s = std::min(a.size.x, a.size.y) * 0.35f;
    const float rad = deg * kPi / 180;
    const Vec2 f{std::cos(rad), -std::sin(rad)};
    const Vec2 n{-f.y, f.x};
    const Vec2 c = a.center;
    const Color col = Mul({1, 1, 1, 0.8f}, a.tint);
    d.Line(c - f * s, c + f * (s * 0.4f), s * 0.25f, col);
    d.FillPolygon({c + f * s, c + f * (s * 0.2f) + n * (s * 0.6f), c + f * (s * 0.2f) - n * (s * 0.6f)}, col);
}

void PiecePainter::PaintEffect(Draw2D& d, const std::string& id, const PaintArgs& a) {
    const Vec2 c = a.center;
    const float s = std::min(a.size.x, a.size.y);
    const Color white{1, 1, 1, a.tint.a};
    if (id.rfind("TileLine", 0) == 0) {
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
        d.FillRect(c, a.size, {1, 1, 0.6f, 0.95f * a.tint.a});
        return;
    }
    if (id == "fx:missile") {
        d.FillCircle(c, s * 0.3f, {1, 0.85f, 0.3f, a.tint.a});
        d.FillCircle(c, s * 0.15f, white);
        return;
    }
    if (id == "fx:burst" || id == "ChangeItem" || id == "WhiteSmoke") {
        d.Ring(c, s * 0.4f, s * 0.08f, {1, 1, 1, 0.7f * a.tint.a});
        return;
    }
    if (id == "RelicArrow") {
        d.FillPolygon({{c.x, c.y + s * 0.3f}, {c.x - s * 0.25f, c.y - s * 0.1f}, {c.x + s * 0.25f, c.y - s * 0.1f}},
                      {0.95f, 0.8f, 0.3f, a.tint.a});
        return;
    }
    if (id.rfind("Gear", 0) == 0) {
        d.Ring(c, s * 0.45f, s * 0.12f, {0.6f, 0.6f, 0.65f, a.tint.a});
        return;
    }
    // Everything else: a soft mark, never a block-sized white square.
    d.FillCircle(c, s * 0.15f, {1, 1, 1, 0.5f * a.tint.a});
}

void PiecePainter::PaintObject(Draw2D& d, const std::string& id, const PaintArgs& a) {
    const Vec2 c = a.center;
    const float s = std::min(a.size.x, a.size.y);
    const Color t = a.tint;
    auto crate = [&](Color fill) {
        d.FillRoundRect(c, a.size * 0.94f, s * 0.08f, Shade(Mul(fill, t), 0.7f));
        d.FillRoundRect(c, a.size * 0.84f, s * 0.06f, Mul(fill, t));
        d.Line({c.x - a.size.x * 0.35f, c.y - a.size.y * 0.35f}, {c.x + a.size.x * 0.35f, c.y + a.size.y * 0.35f},
               s * 0.04f, Shade(Mul(fill, t), 0.55f));
    };
    if (id.rfind("BigSideColor", 0) == 0) return crate({0.75f, 0.55f, 0.85f, 1});
    if (id.rfind("BigSideDirection", 0) == 0) {
        crate({0.45f, 0.6f, 0.8f, 1});
        d.FillPolygon({{c.x, c.y - s * 0.25f}, {c.x - s * 0.18f, c.y + s * 0.1f}, {c.x + s * 0.18f, c.y + s * 0.1f}},
                      {1, 1, 1, 0.8f * t.a});
        return;
    }
    if (id.rfind("BigSide", 0) == 0) return crate({0.62f, 0.42f, 0.22f, 1});
    if (id == "Tablet") {
        d.FillRoundRect(c, a.size * 0.95f, s * 0.05f, Mul({0.85f, 0.78f, 0.55f, 0.5f}, t));
        return;
    }
    if (id == "ObBombCreator" || id == "LavaCreator") {
        const bool lava = id == "LavaCreator";
        d.FillRoundRect(c, a.size * 0.86f, s * 0.2f, Mul(lava ? Color{0.8f, 0.25f, 0.1f, 1} : Color{0.25f, 0.25f, 0.3f, 1}, t));
        d.Text(lava ? "L" : "B", c, s * 0.45f, {1, 1, 1, t.a});
        return;
    }
    if (id.rfind("Gear", 0) == 0) {
        d.Ring(c, s * 0.45f, s * 0.1f, Mul({0.6f, 0.6f, 0.65f, 1}, t));
        return;
    }
    if (id == "TunnelEntrance" || id == "TunnelExit") {
        // A dark mouth at the side blocks go in (bottom) or come out (top).
        const float dy = id == "TunnelEntrance" ? s * 0.38f : -s * 0.38f;
        d.FillRoundRect({c.x, c.y + dy}, {s * 0.8f, s * 0.16f}, s * 0.08f, Mul({0.05f, 0.05f, 0.08f, 0.9f}, t));
        return;
    }
    if (id == "Connection" || id.rfind("Rope", 0) == 0) {
        d.Ring(c, s * 0.3f, s * 0.08f, Mul({0.8f, 0.65f, 0.4f, 1}, t));
        return;
    }
    d.FillCircle(c, s * 0.15f, {1, 1, 1, 0.5f * t.a});
}

void PiecePainter::RegisterAll() {
    engine::SpritePainters::Register("block", &PiecePainter::PaintBlock);
    engine::SpritePainters::Register("mission", &PiecePainter::PaintMission);
    engine::SpritePainters::Register("tile", &PiecePainter::PaintTile);
    engine::SpritePainters::Register("gravity", &PiecePainter::PaintGravity);
    for (const char* id : {"TileLine0", "TileLine1", "TileLine2", "TileLine3", "TileLine4", "TileLine5",
                           "TileLine6", "TileLine7", "hint", "fx", "RelicArrow", "GearClockwise",
                           "GearCounterClockwise", "ChangeItem", "WhiteSmoke", "FishTrail", "RainbowAnim",
                           "ActiniariaCore", "ChameleonBase", "CoinBoxCoin", "ConnectionHp", "Duck"})
        engine::SpritePainters::Register(id, &PiecePainter::PaintEffect);
    for (const char* id : {"BigSide", "BigSidePart", "BigSideColor", "BigSideColorPart", "BigSideDirection",
                           "BigSideDirectionPart", "Tablet", "ObBombCreator", "LavaCreator", "Connection",
                           "Gear", "GearCore", "TunnelEntrance", "TunnelExit", "RopeUp", "RopeDown", "RopeLeft", "RopeRight"})
        engine::SpritePainters::Register(id, &PiecePainter::PaintObject);
}

}  // namespace app
