#include "engine/RenderSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/OffscreenCanvas.h"
#include "engine/SpritePainters.h"
#include "engine/SpriteRenderer.h"

using namespace engine;

namespace {
class RenderSystemTest : public EngineTest {};

std::array<int, 3> PixelAt(const std::vector<std::uint8_t>& px, int w, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * w + x) * 4;
    return {px[i], px[i + 1], px[i + 2]};
}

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
    Square("under", {0, 0, 0}, {1, 0, 0, 1}, 5);
    Square("over", {0, 0, 0}, {0, 0, 1, 1}, 1);  // lower order: drawn first, hidden
    Square("left", {-2, 0, 0}, {0, 1, 0, 1}, 0);

    OffscreenCanvas canvas(100, 100);
    ASSERT_TRUE(canvas.ok());
    canvas.draw().Clear({0, 0, 0, 1});
    RenderView view{{0, 0}, 5, 100, 100};  // 10 px per unit
    RenderSystem::DrawWorld(canvas.draw(), view);
    auto px = canvas.ReadRgba();
    EXPECT_EQ(PixelAt(px, 100, 50, 50), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(PixelAt(px, 100, 30, 50), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(PixelAt(px, 100, 90, 90), (std::array<int, 3>{0, 0, 0}));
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
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
    std::filesystem::remove(path);
    EXPECT_FALSE(canvas.SavePng("/nonexistent-dir/x.png", &err));
    EXPECT_FALSE(err.empty());
}

TEST(RenderView, ScreenAndWorldMapBothWays) {
    RenderView v{{3, 4}, 5, 200, 100};
    Vec2 w = v.ScreenToWorld({150, 75});
    Vec2 s = v.WorldToScreen(w);
    EXPECT_FLOAT_EQ(s.x, 150);
    EXPECT_FLOAT_EQ(s.y, 75);
    EXPECT_FLOAT_EQ(v.WorldToPixel({3, 4}).y, 50);
}
