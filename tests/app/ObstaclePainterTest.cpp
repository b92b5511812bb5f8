#include "app/ObstaclePainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/PiecePainter.h"
#include "engine/OffscreenCanvas.h"
#include "engine/SpritePainters.h"

using app::ObstaclePainter;
using engine::Vec2;

namespace {

constexpr int kCell = 64;

std::string IdOf(const ObstaclePainter::Look& l) { return "block:" + l.kind + ":" + l.colour + ":" + std::to_string(l.hp); }

// One look drawn alone on a board cell, as grey levels: what a player without colour vision
// has to go by.
std::vector<int> GreyPicture(const ObstaclePainter::Look& l) {
    engine::OffscreenCanvas canvas(kCell, kCell);
    canvas.draw().Clear({0.2f, 0.24f, 0.36f, 1});
    engine::SpritePainters::Paint(canvas.draw(), IdOf(l), {{kCell / 2.0f, kCell / 2.0f}, {kCell, kCell}, 0, {1, 1, 1, 1}});
    const auto px = canvas.ReadRgba();
    std::vector<int> grey(static_cast<size_t>(kCell * kCell));
    for (size_t i = 0; i < grey.size(); ++i)
        grey[i] = (299 * px[i * 4] + 587 * px[i * 4 + 1] + 114 * px[i * 4 + 2]) / 1000;
    return grey;
}

int PixelsApart(const std::vector<int>& a, const std::vector<int>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += std::abs(a[i] - b[i]) > 24;
    return n;
}

// Every look in a sheet: rows of kinds, each with its colours and hit points, in two columns.
void WriteSheet(const std::vector<ObstaclePainter::Look>& looks, const std::string& path) {
    std::vector<std::vector<ObstaclePainter::Look>> rows;
    for (const auto& l : looks) {
        if (rows.empty() || rows.back().front().kind != l.kind) rows.emplace_back();
        rows.back().push_back(l);
    }
    constexpr int kLabel = 230, kPitch = kCell + 6, kPerRow = 12;
    const int rowsPerColumn = static_cast<int>(rows.size() + 1) / 2;
    const int columnWidth = kLabel + kPitch * 7;
    // The rail row is long: it gets the full width at the bottom.
    engine::OffscreenCanvas sheet(columnWidth * 2 + 20, kPitch * (rowsPerColumn + 1) + 20);
    sheet.draw().Clear({0.08f, 0.1f, 0.16f, 1});
    int index = 0;
    for (const auto& row : rows) {
        const bool wide = row.size() > 7;
        const int column = wide ? 0 : index / rowsPerColumn;
        const int line = wide ? rowsPerColumn : index % rowsPerColumn;
        if (!wide) ++index;
        const float x0 = 10.0f + static_cast<float>(column * columnWidth);
        const float y0 = 10.0f + static_cast<float>(line * kPitch);
        sheet.draw().Text(row.front().kind, {x0 + kLabel - 12, y0 + kCell / 2.0f}, 15, {0.85f, 0.88f, 0.95f, 1},
                          engine::Draw2D::Align::Right, false);
        for (size_t i = 0; i < row.size() && i < static_cast<size_t>(kPerRow); ++i) {
            const Vec2 c{x0 + kLabel + static_cast<float>(i * kPitch) + kCell / 2.0f, y0 + kCell / 2.0f};
            sheet.draw().FillRect(c, {kCell, kCell}, {0.2f, 0.24f, 0.36f, 1});
            engine::SpritePainters::Paint(sheet.draw(), IdOf(row[i]), {c, {kCell, kCell}, 0, {1, 1, 1, 1}});
        }
    }
    std::string error;
    EXPECT_TRUE(sheet.SavePng(path, &error)) << error;
}

}  // namespace

// Renders every obstacle kind in every colour and hit-point state it has; no two may look
// alike even in grey (colour-blind players tell them apart by shape and pattern).
// TP_CONTACT_SHEET=docs/pieces.png also writes the contact sheet shown in the README.
TEST(ObstaclePainter, EveryKindColourAndHitPointStateHasItsOwnPicture) {
    app::PiecePainter::RegisterAll();
    const auto looks = ObstaclePainter::Looks();
    ASSERT_FALSE(looks.empty());
    std::vector<std::vector<int>> pictures;
    const std::vector<int> empty = GreyPicture({"", "NONE", 1});
    for (const auto& l : looks) {
        pictures.push_back(GreyPicture(l));
        // Each draws something of its own (an unknown kind would show only a small mark).
        EXPECT_GT(PixelsApart(pictures.back(), empty), kCell * kCell / 20) << IdOf(l);
    }
    const int minApart = kCell * kCell / 50;  // 2 % of the cell
    for (size_t i = 0; i < looks.size(); ++i)
        for (size_t j = i + 1; j < looks.size(); ++j)
            EXPECT_GE(PixelsApart(pictures[i], pictures[j]), minApart) << IdOf(looks[i]) << " looks like " << IdOf(looks[j]);
    if (const char* out = std::getenv("TP_CONTACT_SHEET")) WriteSheet(looks, out);
}

TEST(ObstaclePainter, KindsItDoesNotKnowAreLeftToTheCaller) {
    engine::OffscreenCanvas canvas(8, 8);
    for (const char* kind : {"NORMAL", "FISH", "NO_SUCH_KIND", ""})
        EXPECT_FALSE(ObstaclePainter::Paint(canvas.draw(), kind, "RED", 1, {{4, 4}, {8, 8}, 0, {1, 1, 1, 1}})) << kind;
}
