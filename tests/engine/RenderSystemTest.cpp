/*
 * Draws small scenes into an offscreen canvas and reads the pixels back to check sorting, masking
 * and saved pictures. Scene tests register a painter named "test" that fills the sprite's
 * rectangle with its tint, create objects with Square, clear the canvas, call DrawWorld and look
 * at single pixels through PixelAt. DrawWorld is handed no list of sprites: it draws those living
 * in the runtime, so a scene stays until the runtime is reset. MaskArea and RenderView are also
 * tested alone, by their numbers.
 */
#include "engine/RenderSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/MaskArea.h"
#include "engine/OffscreenCanvas.h"
#include "engine/SpriteMask.h"
#include "engine/SpritePainters.h"
#include "engine/SpriteRenderer.h"

using namespace engine;

namespace {
class RenderSystemTest : public EngineTest {};

// Pixels are stored row by row, four bytes each, and the alpha byte is dropped. At width 100,
// pixel (30, 50) starts at byte (50 * 100 + 30) * 4 = 20120. Coordinates are not checked against
// the picture's size.
std::array<int, 3> PixelAt(const std::vector<std::uint8_t>& px, int w, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * w + x) * 4;
    return {px[i], px[i + 1], px[i + 2]};
}

// The part of the sprite name before the colon matches the painter the tests register as "test".
SpriteRenderer* Square(const char* name, Vec3 pos, Color c, int order) {
    GameObject* g = GameObject::Create(name);
    g->SetPosition(pos);
    auto* s = g->AddComponent<SpriteRenderer>();
    s->sprite = Sprite::Make("test:square");
    s->color = c;
    s->sortingOrder = order;
    return s;
}
}  // namespace

TEST_F(RenderSystemTest, SortingOrderDecidesWhatIsOnTop) {
    SpritePainters::Register("test", [](Draw2D& d, const std::string&, const PaintArgs& a) {
        d.FillRect(a.center, a.size, a.tint);
    });
    // Red is created before blue at the same spot, so red on top shows that order 5 beats order 1
    // and that creation order does not decide.
    Square("under", {0, 0, 0}, {1, 0, 0, 1}, 5);
    Square("over", {0, 0, 0}, {0, 0, 1, 1}, 1);  // lower order: drawn first, hidden
    Square("left", {-2, 0, 0}, {0, 1, 0, 1}, 0);

    OffscreenCanvas canvas(100, 100);
    ASSERT_TRUE(canvas.ok());
    canvas.draw().Clear({0, 0, 0, 1});
    // World (0, 0) falls on pixel (50, 50) and the green square at x = -2 on 50 - 2 * 10 = 30,
    // which is where the samples are taken.
    RenderView view{{0, 0}, 5, 100, 100};  // 10 px per unit
    RenderSystem::DrawWorld(canvas.draw(), view);
    auto px = canvas.ReadRgba();
    EXPECT_EQ(PixelAt(px, 100, 50, 50), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(PixelAt(px, 100, 30, 50), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(PixelAt(px, 100, 90, 90), (std::array<int, 3>{0, 0, 0}));

    // In two parts split at order 5, something can go between them.
    canvas.draw().Clear({0, 0, 0, 1});
    // The upper bound is excluded: orders 0 and 1 are drawn, the red square at 5 is not, and blue
    // shows.
    RenderSystem::DrawWorld(canvas.draw(), view, std::numeric_limits<int>::min(), 5);
    px = canvas.ReadRgba();
    EXPECT_EQ(PixelAt(px, 100, 50, 50), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(PixelAt(px, 100, 30, 50), (std::array<int, 3>{0, 255, 0}));
    canvas.draw().Clear({0, 0, 0, 1});
    // The lower bound is included, so red belongs to this part. Two calls split at one number thus
    // draw no sprite twice and leave none out.
    RenderSystem::DrawWorld(canvas.draw(), view, 5);
    px = canvas.ReadRgba();
    EXPECT_EQ(PixelAt(px, 100, 50, 50), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(PixelAt(px, 100, 30, 50), (std::array<int, 3>{0, 0, 0}));
}

namespace {
// The rectangle is centred on `pos`: at x = -2 and 1 wide it covers -2.5 to -1.5.
void MaskAt(Vec3 pos, Vec2 size) {
    GameObject* g = GameObject::Create("mask");
    g->SetPosition(pos);
    g->AddComponent<SpriteMask>()->size = size;
}
}  // namespace

// A 4 x 2 unit sprite across the edge of the mask area, seen at 10 px per unit, centre (50, 50).
TEST_F(RenderSystemTest, MaskInteractionDecidesWhereASpriteShows) {
    SpritePainters::Register("test", [](Draw2D& d, const std::string&, const PaintArgs& a) {
        d.FillRect(a.center, a.size, a.tint);
    });
    struct Case {
        const char* what;
        SpriteMaskInteraction how;
        bool withMask;
        bool leftShown, rightShown;  // left of x = 0 lies inside the mask, right of it outside
    };
    const Case cases[] = {
        {"no interaction", SpriteMaskInteraction::None, true, true, true},
        {"inside", SpriteMaskInteraction::VisibleInsideMask, true, true, false},
        {"outside", SpriteMaskInteraction::VisibleOutsideMask, true, false, true},
        {"inside, no mask at all", SpriteMaskInteraction::VisibleInsideMask, false, false, false},
        {"outside, no mask at all", SpriteMaskInteraction::VisibleOutsideMask, false, true, true},
    };
    for (const Case& c : cases) {
        // Clears away the objects of the previous case; a mask left behind would spoil the cases
        // without one.
        Runtime::Reset();
        if (c.withMask) {  // two touching cells make the mask: x from -2.5 to 0, y from -1 to 1
            MaskAt({-2, 0, 0}, {1, 2});
            MaskAt({-0.75f, 0, 0}, {1.5f, 2});
        }
        // Half transparent, so that drawing twice would show: over black the red is 0.8 * 0.5 =
        // 0.4 once, but 0.4 + 0.4 * 0.5 = 0.6 the second time.
        SpriteRenderer* s = Square("piece", {0, 0, 0}, {0.8f, 0.2f, 0.2f, 0.5f}, 0);
        s->size = {4, 2};
        s->maskInteraction = c.how;
        OffscreenCanvas canvas(100, 100);
        canvas.draw().Clear({0, 0, 0, 1});
        RenderSystem::DrawWorld(canvas.draw(), RenderView{{0, 0}, 5, 100, 100});
        const auto px = canvas.ReadRgba();
        // The sprite covers pixels 30 to 69 across. The seam at x = -1.5 falls on pixel 35 and the
        // mask's edge at x = 0 on pixel 50, so 33 and 36 straddle the seam, 49 and 50 the edge.
        const std::array<int, 3> none{0, 0, 0};
        // Sampled on both sides of the seam between the two mask cells and of the mask's edge.
        for (int x : {31, 33, 36, 49}) EXPECT_EQ(PixelAt(px, 100, x, 50) != none, c.leftShown) << c.what << " at x " << x;
        for (int x : {50, 55, 69}) EXPECT_EQ(PixelAt(px, 100, x, 50) != none, c.rightShown) << c.what << " at x " << x;
        // Half transparent and drawn once: the same shade on both sides of the seam.
        if (c.leftShown) {
            EXPECT_EQ(PixelAt(px, 100, 33, 50), PixelAt(px, 100, 36, 50)) << c.what;
        }
        EXPECT_EQ(PixelAt(px, 100, 50, 80), none) << c.what;  // below the sprite
    }
}

TEST(MaskArea, TouchingCellsMergeIntoFewPiecesWithNoPixelInTwo) {
    // A 9 x 9 board of 0.8-unit cells with one corner cell missing, as a board lays them out.
    std::vector<Rect> cells;
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            if (row != 0 || col != 0) cells.push_back({-3.6f + 0.8f * col, -3.6f + 0.8f * row, 0.8f, 0.8f});
    const RenderView view{{0, 1.3f}, 6.67f, 720, 1280};
    const MaskArea area(cells, view);
    // 80 cells must shrink to three boxes at most; the full rows and the row with the gap can
    // already be covered by two.
    EXPECT_LE(area.boxes().size(), 3u);
    long covered = 0;
    // x1 and y1 lie just past the box, so plain differences give its size.
    for (const auto& b : area.boxes()) covered += static_cast<long>(b.x1 - b.x0) * (b.y1 - b.y0);
    for (size_t i = 0; i < area.boxes().size(); ++i)
        for (size_t j = i + 1; j < area.boxes().size(); ++j) {
            const auto& a = area.boxes()[i];
            const auto& b = area.boxes()[j];
            // Strict comparisons let boxes share an edge without counting as overlapping.
            const bool overlap = a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
            EXPECT_FALSE(overlap);
        }
    const float cellPx = 0.8f * view.PixelsPerUnit();
    // A cell is about 77 pixels wide. Rounding edges to whole pixels changes the area a little, so
    // the tolerance is a strip two pixels wide for each cell.
    EXPECT_NEAR(static_cast<double>(covered), 80.0 * cellPx * cellPx, 80.0 * cellPx * 2);
}

TEST_F(RenderSystemTest, ScreenshotIsAPngFile) {
    OffscreenCanvas canvas(16, 8);
    canvas.draw().Clear({0.2f, 0.4f, 0.6f, 1});
    auto path = std::filesystem::temp_directory_path() / "render_test_shot.png";
    std::string err;
    ASSERT_TRUE(canvas.SavePng(path.string(), &err)) << err;
    std::ifstream f(path, std::ios::binary);
    char sig[8] = {};
    f.read(sig, 8);
    // In the PNG signature the letters follow one leading byte, hence sig + 1.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    // No file with the .tmp suffix may stay behind once the save has succeeded.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
    std::filesystem::remove(path);
    // A folder that does not exist makes the save fail, which must answer false and fill in the
    // message.
    EXPECT_FALSE(canvas.SavePng("/nonexistent-dir/x.png", &err));
    EXPECT_FALSE(err.empty());
}

TEST(RenderView, ScreenAndWorldMapBothWays) {
    RenderView v{{3, 4}, 5, 200, 100};
    // The point is off centre in both directions, so an offset or scale applied one way only would
    // show.
    Vec2 w = v.ScreenToWorld({150, 75});
    Vec2 s = v.WorldToScreen(w);
    EXPECT_FLOAT_EQ(s.x, 150);
    EXPECT_FLOAT_EQ(s.y, 75);
    EXPECT_FLOAT_EQ(v.WorldToPixel({3, 4}).y, 50);
}
