// The world map as the window draws it, offscreen: the current stage's button, its stars and
// reward boxes painted where the map has put them.
// TP_MAP_SHOT=docs/map.png also writes the picture shown in the README.

#include "app/MapPainter.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "_UI/City/DynamicScrollList_Plumkit.h"
#include "_UI/City/StageButton.h"
#include "app/DesktopUi.h"
#include "app/PiecePainter.h"
#include "engine/OffscreenCanvas.h"
#include "game/_UI/City/CityFixture.h"

namespace {
constexpr int kW = 540, kH = 960;

class MapPainterTest : public CityTest {};

// The colour drawn inside a round node, left of its middle (clear of its number).
engine::Color At(const std::vector<std::uint8_t>& rgba, const engine::GameObject* node) {
    const auto* rt = node->GetComponent<engine::ui::RectTransform>();
    const auto r = rt->ScreenRect();
    const int x = static_cast<int>(r->x + r->width * 0.2f), y = kH - 1 - static_cast<int>(r->y + r->height / 2);
    const size_t i = (static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1};
}
}  // namespace

TEST_F(MapPainterTest, CurrentAndClearedStagesAreDrawnInTheirColours) {
    app::PiecePainter::RegisterAll();
    app::MapPainter::Register();
    StoreProgress(3, {{1, 3}, {2, 1}, {3, 2}});
    ASSERT_TRUE(BootToMap());
    game::LoadingImageManager::_isGameStart = false;
    engine::SceneManager::LoadScene("MainScene");
    rt().RunFrames(3);
    engine::Screen::SetSize(kW, kH);
    rt().RunFrames(2);
    auto* map = rt().FindObjectOfType<game::DynamicScrollList_Plumkit>();
    ASSERT_NE(map, nullptr);
    map->ScrollTo(0);

    engine::OffscreenCanvas canvas(kW, kH);
    ASSERT_TRUE(canvas.ok());
    canvas.draw().Clear({0, 0, 0, 1});
    app::DesktopUi::Draw(canvas.draw(), kW, kH);
    const auto rgba = canvas.ReadRgba();
    const game::StageButton* current = map->ButtonOfStage(4);
    const game::StageButton* cleared = map->ButtonOfStage(2);
    ASSERT_TRUE(current && cleared);
    const engine::Color c = At(rgba, current->buttonImage->gameObject());
    const engine::Color d = At(rgba, cleared->buttonImage->gameObject());
    // Orange for the current stage, green for a cleared one (the number's pixels aside).
    EXPECT_GT(c.r, c.b + 0.3f);
    EXPECT_GT(d.g, d.r);
    if (const char* out = std::getenv("TP_MAP_SHOT")) {
        EXPECT_TRUE(canvas.SavePng(out));
    }
}
