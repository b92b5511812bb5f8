/*
 * Draws the intro logo from shapes and one line of text, scaled to the requested area. Register
 * binds the "logo" names to Paint, which asks Lettering for the words and then paints from back to
 * front: badge, tiles, sparkles, letters. That order matters, because the tiles overlap the
 * badge's upper edge.
 */
#include "app/TitlePainter.h"

#include <algorithm>
#include <vector>

#include "app/PaintKit.h"
#include "engine/Localization.h"

namespace app {

using engine::Color;
using engine::Vec2;
using K = PaintKit;

namespace {

constexpr const char* kTitleTerm = "Intro_Title";
constexpr const char* kBuiltInTitle = "Tile Puzzle";

const Color kRim{1, 0.78f, 0.25f, 1};
const Color kFace{0.24f, 0.2f, 0.52f, 1};
const Color kLetters{1, 0.96f, 0.82f, 1};

// One game tile: a rounded square of its colour with the colour's shape on it.
void Tile(engine::Draw2D& d, Vec2 c, float s, const std::string& colour, Color tint) {
    // Painted from back to front: a shadow slightly below, the body, a pale gloss near the top,
    // then the shape.
    d.FillRoundRect({c.x, c.y + s * 0.06f}, {s, s}, s * 0.22f, K::Mul({0, 0, 0, 0.3f}, tint));
    d.FillRoundRect(c, {s, s}, s * 0.22f, K::Mul(K::ColourOf(colour), tint));
    d.FillRoundRect({c.x, c.y - s * 0.28f}, {s * 0.7f, s * 0.16f}, s * 0.08f, K::Mul({1, 1, 1, 0.35f}, tint));
    K::ColourShape(d, colour, c, s * 0.26f, K::Mul({1, 1, 1, 0.85f}, tint));
}

void Sparkle(engine::Draw2D& d, Vec2 c, float r, Color col) {
    std::vector<Vec2> outline;
    // Eight points 45 degrees apart alternate between r and 0.3r, which gives a star with four
    // tips, the first at 90 degrees.
    for (int i = 0; i < 8; ++i) outline.push_back(K::OnCircle(c, i % 2 ? r * 0.3f : r, 90 + 45.0f * static_cast<float>(i)));
    K::Fan(d, c, outline, col);
}

}  // namespace

void TitlePainter::Register() { engine::SpritePainters::Register("logo", &TitlePainter::Paint); }

std::string TitlePainter::Lettering(const std::string& language) {
    const auto& languages = engine::Localization::Languages();
    const auto at = std::find(languages.begin(), languages.end(), language);
    const std::vector<std::string> texts = engine::Localization::Texts(kTitleTerm);
    const auto column = static_cast<size_t>(at - languages.begin());
    // A language's place in the list is also its column in the term's texts. An unknown language,
    // a row too short for the column and an empty cell all fall back to the built-in title; the
    // end test comes first, so texts is never indexed with a position that was not found.
    if (at == languages.end() || column >= texts.size() || texts[column].empty()) return kBuiltInTitle;
    return texts[column];
}

void TitlePainter::Paint(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a) {
    const auto p = K::Split(id);
    if (p.size() < 2 || p[1] != "title") return;
    const std::string text = Lettering(p.size() > 2 ? p[2] : "English");
    const Vec2 c = a.center;
    const float w = a.size.x, h = a.size.y;

    // The badge: a gold rim round a deep face, below a row of tiles that overlaps its top.
    const Vec2 badgeC{c.x, c.y + h * 0.12f};
    const Vec2 badge{w * 0.96f, h * 0.7f};
    d.FillRoundRect({badgeC.x, badgeC.y + h * 0.04f}, badge, h * 0.16f, K::Mul({0, 0, 0, 0.35f}, a.tint));
    d.FillRoundRect(badgeC, badge, h * 0.16f, K::Mul(kRim, a.tint));
    d.FillRoundRect(badgeC, {badge.x - h * 0.07f, badge.y - h * 0.07f}, h * 0.13f, K::Mul(kFace, a.tint));
    d.FillRoundRect({badgeC.x, badgeC.y - badge.y * 0.22f}, {badge.x - h * 0.16f, badge.y * 0.26f}, h * 0.08f,
                    K::Mul({1, 1, 1, 0.08f}, a.tint));

    const char* colours[] = {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE"};
    // Five tiles at a spacing of 1.18s span 5.72s, so the w / 8 limit keeps the row within about
    // 72% of the width in a narrow area.
    const float s = std::min(h * 0.26f, w / 8);
    for (int i = 0; i < 5; ++i) {
        const float k = static_cast<float>(i) - 2;
        // k runs from -2 to 2, and the row sags towards its ends: the outer tiles sit 0.24s lower
        // than the middle one.
        Tile(d, {c.x + k * s * 1.18f, c.y - h * 0.3f + std::abs(k) * s * 0.12f}, s, colours[i], a.tint);
    }
    Sparkle(d, {c.x - w * 0.42f, c.y - h * 0.3f}, h * 0.07f, K::Mul(kLetters, a.tint));
    Sparkle(d, {c.x + w * 0.4f, c.y - h * 0.34f}, h * 0.05f, K::Mul(kLetters, a.tint));

    // The lettering, as large as fits the face, with a drop shadow.
    float px = h * 0.32f;
    const float room = badge.x * 0.86f;
    // Scales the height by the same ratio as the excess width, so long titles shrink and short
    // ones keep 0.32h.
    if (const float tw = d.TextWidth(text, px); tw > room) px *= room / tw;
    const Vec2 at{badgeC.x, badgeC.y + h * 0.03f};
    d.Text(text, {at.x + px * 0.05f, at.y + px * 0.07f}, px, K::Mul({0.08f, 0.05f, 0.2f, 0.8f}, a.tint));
    d.Text(text, at, px, K::Mul(kLetters, a.tint));
}

}  // namespace app
