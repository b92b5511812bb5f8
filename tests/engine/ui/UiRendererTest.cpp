/*
 * Renders canvases into an offscreen picture and reads pixels back, to check placement, drawing
 * order, masks, dimming and the fitting of text. The fixture shrinks the screen to a tenth of the
 * reference, so 10 canvas units make one pixel. Pixel rows are counted from the top, while canvas
 * coordinates grow upwards, which is why DrawAll is given the height of the target.
 */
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
    // Draws everything afresh on each call, so a change made between two calls shows up. The
    // picture has four bytes per pixel in rows of kW, and the alpha byte is left out of the
    // result.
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
    // The bar is 300 units, or 30 pixels, high, so row 10 is inside it and row 180 far below.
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
    // Row 141 lies inside the child's 120-pixel square, which reaches down to row 156, but the
    // mask ends at row 126.
    EXPECT_EQ(Draw(54, 96 + 45), (std::array<int, 3>{0, 0, 0}));  // outside the 60-pixel square
}

TEST_F(UiRendererTest, ADisabledButtonIsDrawnDimmer) {
    Canvas* canvas = UiFactory::MakeCanvas("c");
    Button* b = UiFactory::MakeButton(canvas->gameObject(), "B", "", {800, 400}, {0, 0}, false, {1, 1, 1, 1});
    // Taken before the button is disabled, as the reference for the comparison; the test asks only
    // for a darker red channel, not for an exact shade.
    const auto normal = Draw(54, 96);
    b->interactable = false;
    const auto disabled = Draw(54, 96);
    EXPECT_EQ(normal, (std::array<int, 3>{255, 255, 255}));
    EXPECT_LT(disabled[0], normal[0]);
}

// A line that cannot be wrapped (one long word; Thai or Japanese, written without spaces) is
// made smaller until it fits its node instead of spilling over the node's sides.
TEST_F(UiRendererTest, AnUnbreakableLineIsShrunkToItsNodesWidth) {
    constexpr int kW2 = 540, kH2 = 960;
    Screen::SetSize(kW2, kH2);
    Canvas* canvas = UiFactory::MakeCanvas("c");
    const struct {
        const char* text;
    } cases[] = {{"Internationalisation"}, {"ข้อกำหนดการให้บริการ"}, {"クラウドから読み込む"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Text* t = UiFactory::Label(canvas->gameObject(), "L", c.text, {300, 100}, {0, 0}, 60, {1, 1, 1, 1});
        OffscreenCanvas out(kW2, kH2);
        ASSERT_TRUE(out.ok());
        out.draw().Clear({0, 0, 0, 1});
        UiRenderer::DrawAll(out.draw(), kH2);
        const auto px = out.ReadRgba();
        // The node is 150 x 50 pixels in the middle of the screen (half the reference size).
        int inside = 0, outside = 0;
        // The band is 80 rows high, more than the node's 50, and covers the full width, so text
        // spilling over either side is counted.
        for (int y = kH2 / 2 - 40; y < kH2 / 2 + 40; ++y)
            for (int x = 0; x < kW2; ++x) {
                const bool lit = px[(static_cast<size_t>(y) * kW2 + static_cast<size_t>(x)) * 4] > 100;
                if (!lit) continue;
                (x >= kW2 / 2 - 77 && x <= kW2 / 2 + 77 ? inside : outside) += 1;
            }
        // Without this a label that was not drawn at all would pass, since it leaves no pixel
        // outside either. The bounds above allow 2 pixels beyond the node's half width of 75.
        EXPECT_GT(inside, 50);
        EXPECT_EQ(outside, 0);
        // The canvas is shared by all cases, so the label has to be gone before the next one is
        // drawn.
        GameObject::Destroy(t->gameObject());
        rt().Step();
    }
}
