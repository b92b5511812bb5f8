// The native-ads stand-in's click registration: a registered view takes the advertisement's
// clicks (a plain picture becomes pressable), and nothing is registered without an
// advertisement or a view.

#include "engine/NativeAds.h"

#include <gtest/gtest.h>

#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiInspect.h"

using engine::NativeAds;

// NativeAds keeps static state, so it is reset after the UI is set up and again before the UI is
// torn down.
class NativeAdsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        NativeAds::Reset();
    }
    void TearDown() override {
        NativeAds::Reset();
        UiTest::TearDown();
    }
};

// Initialize and Load each get a frame, since the advertisement arrives through a callback and the
// views cannot be registered until it is there.
TEST_F(NativeAdsTest, RegisteredViewsTakeTheAdvertisementsClicks) {
    std::shared_ptr<const engine::NativeAd> ad;
    NativeAds::Initialize(nullptr);
    rt().Step();
    NativeAds::Load("unit", [&](std::shared_ptr<const engine::NativeAd> a) { ad = std::move(a); }, nullptr);
    rt().Step();
    ASSERT_NE(ad, nullptr);

    auto* canvas = engine::ui::UiFactory::MakeCanvas("Slot");
    auto* picture = engine::ui::UiFactory::Panel(canvas->gameObject(), "Icon", {100, 100}, {-200, 0});
    auto* button = engine::ui::UiFactory::MakeButton(canvas->gameObject(), "Body", "Body", {200, 100}, {200, 0});
    EXPECT_FALSE(NativeAds::RegisterIconView(nullptr, picture->gameObject()));
    EXPECT_FALSE(NativeAds::RegisterBodyTextView(ad, nullptr));
    ASSERT_TRUE(NativeAds::RegisterIconView(ad, picture->gameObject()));
    ASSERT_TRUE(NativeAds::RegisterBodyTextView(ad, button->gameObject()));
    int ownClicks = 0;
    // Added after the view was registered, so the count shows that registering does not take over
    // the button's click event.
    button->onClick.AddListener([&] { ++ownClicks; });

    // One press on the picture and two on the button make 3 advertisement clicks, of which the
    // button's own listener sees 2.
    for (const char* view : {"Slot/Icon", "Slot/Body", "Slot/Body"}) {
        ASSERT_TRUE(engine::ui::UiInspect::Press(view));
        rt().Step();
    }
    EXPECT_EQ(NativeAds::Clicks(), 3);
    EXPECT_EQ(ownClicks, 2) << "the view's own listeners still run";
}
