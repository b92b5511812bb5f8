/*
 * Draws placeholder advertisement pictures from plain shapes and text. Register binds the "testad"
 * names to Paint, which splits the name, turns its number into a colour and hands over to Icon or
 * Image. Sizes are fractions of the requested area and colours are multiplied by the caller's
 * tint.
 */
#include "app/TestAdPainter.h"

#include <algorithm>
#include <charconv>

#include "app/PaintKit.h"

namespace app {

using engine::Color;
using engine::Vec2;
using K = PaintKit;

namespace {

// One colour per advertisement number, in turn.
Color Hue(int serial) {
    static const Color hues[] = {{0.2f, 0.5f, 0.85f, 1}, {0.8f, 0.35f, 0.55f, 1}, {0.25f, 0.65f, 0.45f, 1},
                                 {0.85f, 0.55f, 0.2f, 1}, {0.5f, 0.4f, 0.8f, 1}};
    const int n = static_cast<int>(std::size(hues));
    // The second modulo keeps negative numbers in range: -1 % 5 is -1, plus 5 is 4, the last
    // colour.
    return hues[((serial % n) + n) % n];
}

int Serial(const std::string& text) {
    int v = 0;
    // Text that does not start with a number, or one too large for an int, leaves v at 0; "12x"
    // gives 12.
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// The largest letter height (up to `px`) at which `text` fits `room` pixels.
float Fit(engine::Draw2D& d, const std::string& text, float px, float room) {
    const float w = d.TextWidth(text, px);
    // Takes width as proportional to height: a text 200 wide at 20 px gets 10 px in a room of 100.
    return w > room ? px * room / w : px;
}

void Icon(engine::Draw2D& d, const engine::PaintArgs& a, Color hue) {
    const float s = std::min(a.size.x, a.size.y);
    const Vec2 c = a.center;
    d.FillRoundRect(c, {s, s}, s * 0.2f, K::Mul(K::Shade(hue, 0.6f), a.tint));
    d.FillRoundRect(c, {s * 0.9f, s * 0.9f}, s * 0.17f, K::Mul(hue, a.tint));
    d.FrameRect(c, {s * 0.72f, s * 0.72f}, s * 0.03f, K::Mul({1, 1, 1, 0.55f}, a.tint));
    const Color letters = K::Mul({1, 1, 1, 1}, a.tint);
    d.Text("TEST", {c.x, c.y - s * 0.14f}, Fit(d, "TEST", s * 0.26f, s * 0.62f), letters);
    d.Text("AD", {c.x, c.y + s * 0.16f}, s * 0.26f, letters);
}

void Image(engine::Draw2D& d, const engine::PaintArgs& a, Color hue, int serial) {
    const Vec2 c = a.center;
    const float w = a.size.x, h = a.size.y, r = std::min(w, h) * 0.08f;
    d.FillRoundRect(c, a.size, r, K::Mul(K::Shade(hue, 0.55f), a.tint));
    // Warning stripes in the four corners.
    const float t = std::min(w, h) * 0.06f;
    for (int cx : {-1, 1})
        for (int cy : {-1, 1})
            for (int i = 0; i < 3; ++i) {
                // The three stripes cut the corner at t, 3.2t and 5.4t from it. The signs cx and
                // cy mirror them, so they run inward from every corner.
                const float o = static_cast<float>(i) * t * 2.2f + t;
                const Vec2 corner{c.x + cx * (w / 2 - t), c.y + cy * (h / 2 - t)};
                d.Line({corner.x - cx * o, corner.y}, {corner.x, corner.y - cy * o}, t * 0.8f,
                       K::Mul({1, 0.85f, 0.25f, 0.9f}, a.tint));
            }
    d.FillRoundRect(c, {w * 0.82f, h * 0.56f}, r, K::Mul(hue, a.tint));
    const Color letters = K::Mul({1, 1, 1, 1}, a.tint);
    const std::string line = "TEST ADVERTISEMENT";
    d.Text(line, {c.x, c.y - h * 0.06f}, Fit(d, line, h * 0.18f, w * 0.74f), letters);
    const std::string number = "#" + std::to_string(serial);
    d.Text(number, {c.x, c.y + h * 0.15f}, h * 0.12f, K::Mul({1, 1, 1, 0.8f}, a.tint));
}

}  // namespace

void TestAdPainter::Register() { engine::SpritePainters::Register("testad", &TestAdPainter::Paint); }

void TestAdPainter::Paint(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a) {
    const auto p = K::Split(id);
    if (p.size() < 2) return;
    // "testad:icon:7" splits into three parts and takes colour 7 % 5 = 2. Without a number the
    // serial is 0, and an unknown kind draws nothing.
    const int serial = p.size() > 2 ? Serial(p[2]) : 0;
    if (p[1] == "icon") Icon(d, a, Hue(serial));
    else if (p[1] == "image") Image(d, a, Hue(serial), serial);
}

}  // namespace app
