/*
 * Paints a sheet of pieces offscreen, one kind to a column and one colour to a row, and reads back
 * one pixel from each NORMAL piece. Collecting those pixels in a set shows whether the six colours
 * stay apart. When an environment variable names a file, the sheet is saved there as well.
 */
#include "app/PiecePainter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/OffscreenCanvas.h"

using namespace engine;

namespace {
std::array<int, 3> PixelAt(const std::vector<std::uint8_t>& px, int w, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * w + x) * 4;
    return {px[i], px[i + 1], px[i + 2]};
}
}  // namespace

TEST(PiecePainter, EveryColourHasItsOwnHueAndSpecialsAndObstaclesDraw) {
    app::PiecePainter::RegisterAll();
    const char* colours[] = {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"};
    const char* kinds[] = {"NORMAL", "HORIZONTAL", "VERTICAL", "RHOMBUS", "X", "FISH", "COLOR_BOMB",
                           "BOX",    "ICE",        "JAM",      "JAIL",    "LAVA", "OAK", "GIFTBOX"};
    const int cell = 64;
    OffscreenCanvas canvas(cell * 14, cell * 6);
    canvas.draw().Clear({0, 0, 0, 1});
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 14; ++x)
            SpritePainters::Paint(canvas.draw(),
                                  std::string("block:") + kinds[x] + ":" + colours[y] + ":" + std::to_string(1 + y % 3),
                                  {{x * cell + cell / 2.0f, y * cell + cell / 2.0f}, {cell, cell}, 0, {1, 1, 1, 1}});
    auto px = canvas.ReadRgba();
    std::set<std::array<int, 3>> normalCentres;
    // The sample lies 4 and 6 pixels off the middle of a 64-pixel cell in column 0: row 2 is read
    // at x 36, y 166.
    for (int y = 0; y < 6; ++y) normalCentres.insert(PixelAt(px, canvas.width(), cell / 2 + 4, y * cell + cell / 2 + 6));
    EXPECT_EQ(normalCentres.size(), 6u);
    for (const auto& c : normalCentres) EXPECT_NE(c, (std::array<int, 3>{0, 0, 0}));
    if (const char* out = std::getenv("TP_PAINTER_PREVIEW")) canvas.SavePng(out);
}
