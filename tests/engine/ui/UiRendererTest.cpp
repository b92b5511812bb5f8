#include "engine/ui/UiRenderer.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/OffscreenCanvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {
class UiRendererTest : public UiTest {
protected:
    static constexpr int kW = 108, kH = 192;  // a tenth of the reference
    void SetUp() override {
        UiTest::SetUp();
        Screen::SetSize(kW, kH);
    }
    std::array<int, 3> Draw(int x, int yFromTop) {
        OffscreenCanvas out(kW, kH);
        EXPECT_TRUE(out.ok());
        out.draw().Clear({0, 0, 0, 1});
        UiRenderer::DrawAll(out.draw(), kH);
        const auto px = out.ReadRgba();
        const size_t i = (static_cast<size_t>(yFromTop) * kW + static_cast<size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
};
}  // namespace

TEST_F(UiRendererTest, ANodeAnchoredAtTheTopIsDrawnAtTheTop) {
    Canvas* canvas = UiFactory::MakeCanvas("c");
    Image* bar = UiFactory::Panel(canvas->gameObject(), "Bar", {1080, 300}, {0, 0}, {1, 0, 0, 1}, 0);
    bar->gameObject()->GetComponent<RectTransform>()->At({0.5f, 1}, {1080, 300});
    EXPECT_EQ(Draw(54, 10), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Draw(54, 180), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(UiRendererTest, LaterChildrenCoverEarlierOnesAndMasksClip) {
    Canvas* canvas = UiFactory::MakeCanvas("c");
    UiFactory::Panel(canvas->gameObject(), "Under", {600, 600}, {0, 0}, {1, 0, 0, 1}, 0);
    Image* over = UiFactory::Panel(canvas->gameObject(), "Over", {600, 600}, {0, 0}, {0, 0, 1, 1}, 0);
    EXPECT_EQ(Draw(54, 96), (std::array<int, 3>{0, 0, 255}));
    // A child twice the size of its masked parent shows only inside the parent.
    over->gameObject()->AddComponent<RectMask>();
    UiFactory::Panel(over->gameObject(), "Big", {1200, 1200}, {0, 0}, {0, 1, 0, 1}, 0);
    EXPECT_EQ(Draw(54, 96), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(Draw(54, 96 + 45), (std::array<int, 3>{0, 0, 0}));  // outside the 60-pixel square
}

TEST_F(UiRendererTest, ADisabledButtonIsDrawnDimmer) {
    Canvas* canvas = UiFactory::MakeCanvas("c");
    Button* b = UiFactory::MakeButton(canvas->gameObject(), "B", "", {800, 400}, {0, 0}, false, {1, 1, 1, 1});
    const auto normal = Draw(54, 96);
    b->interactable = false;
    const auto disabled = Draw(54, 96);
    EXPECT_EQ(normal, (std::array<int, 3>{255, 255, 255}));
    EXPECT_LT(disabled[0], normal[0]);
}
