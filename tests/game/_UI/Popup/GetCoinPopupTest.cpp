/*
 * Follows the coin reward animation from `GetCoin` until it removes itself. The popup shows the
 * amount and a counter, while a second template flies the coin; the counter holds the old balance
 * until the coin lands and then counts up. The gold is already in the player data beforehand, so
 * the tests check only what is shown, the path of the coin and the clean-up. The animation moves
 * only after the "Normal" trigger, which `Reward` sets.
 */
#include "_UI/Popup/GetCoinPopup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "_Small Function/PlayerData.h"
#include "_UI/UserGold.h"
#include "engine/Animator.h"
#include "engine/PlayerPrefs.h"
#include "engine/TempDir.h"
#include "engine/Templates.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiInspect.h"
#include "engine/ui/UiStatePose.h"
#include "game/_UI/Popup/PopupFixture.h"

using engine::GameObject;
using engine::Vec3;
using engine::ui::UiInspect;
using game::GetCoinPopup;

class GetCoinPopupTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The store is opened before the player data is created. gtest builds a new fixture for
        // each test, so each one gets its own `dir` and no gold carries over.
        ASSERT_TRUE(engine::PlayerPrefs::Open(dir.path()));
        player = GameObject::Create("PlayerData")->AddComponent<game::PlayerData>();
        player->SetGold(1100);  // a reward of 100 already paid on 1000
        rt().Step();
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        PopupTest::TearDown();
    }
    // The reward animation as every caller starts it.
    GameObject* Reward(int value) {
        GameObject* g = manager->GetCoin(value);
        if (g) g->GetComponent<engine::Animator>()->SetTrigger("Normal");
        return g;
    }
    // Looks the coin up afresh on each call and gives null once the flight object is gone, so
    // loops can use it as their end condition without keeping a pointer to a destroyed object.
    static GameObject* Flight() {
        GameObject* g = UiInspect::Find(GetCoinPopup::kFlightTemplate);
        return g ? g->FindChild("Coin") : nullptr;
    }
    static int Shown(GameObject* coin) {
        return coin->GetComponent<GetCoinPopup>()->gold->shown();
    }

    TempDir dir{"tp-getcoin"};
    game::PlayerData* player = nullptr;
};

TEST_F(GetCoinPopupTest, CounterHoldsTheRewardBackUntilTheCoinLandsThenCountsUp) {
    GameObject* g = Reward(100);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(UiInspect::TextOf("GetCoin/Amount"), "+100");
    EXPECT_EQ(manager->golds.size(), 1u) << "its counter is registered while it runs";
    rt().RunFrames(3);
    ASSERT_NE(Flight(), nullptr) << "the coin flies in the second template";
    // The popup's own coin is hidden while the second template flies one, so two coins are never
    // seen together.
    EXPECT_FALSE(g->FindChild("Coin")->activeSelf());
    const Vec3 end = Flight()->parent()->GetComponent<GetCoinPopup>()->EndPosition;
    long frames = 0;
    // Ends when the coin reaches its end, when the flight object disappears, or after 200 frames.
    // Until then the counter must read 1000, which is the stored 1100 less the reward of 100.
    while (Flight() && Flight()->localPosition() != end && frames++ < 200) {
        EXPECT_EQ(Shown(g), 1000) << "frame " << frames;
        rt().Step();
    }
    ASSERT_LT(frames, 200) << "the coin never landed";
    // The counter is held by a handle because the popup destroys itself during the test; the
    // handle can be tested for a live object before it is read, which a raw pointer could not.
    engine::Handle<game::UserGold> counter(g->GetComponent<GetCoinPopup>()->gold.get());
    rt().RunFrames(56);  // the counter's 0.8 s count
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->shown(), 1100);
    rt().RunFrames(64);
    EXPECT_EQ(UiInspect::Find("GetCoin"), nullptr);
    EXPECT_EQ(UiInspect::Find(GetCoinPopup::kFlightTemplate), nullptr);
    EXPECT_TRUE(manager->golds.empty()) << "the counter leaves the registry with the animation";
    EXPECT_EQ(player->Gold(), 1100) << "the animation never pays";
}

TEST_F(GetCoinPopupTest, CoinTravelsFiftyFourPointsSpeedingUpThenSnapsToTheEnd) {
    Reward(100);
    rt().Step();
    ASSERT_NE(Flight(), nullptr);
    const Vec3 end = Flight()->parent()->GetComponent<GetCoinPopup>()->EndPosition;
    // Positions are recorded only when they change, so frames in which the coin stands still add
    // no entry and the size counts distinct points.
    std::vector<Vec3> seen{Flight()->localPosition()};
    for (int i = 0; i < 120 && Flight(); ++i) {
        rt().Step();
        if (Flight() && Flight()->localPosition() != seen.back()) seen.push_back(Flight()->localPosition());
    }
    ASSERT_EQ(seen.size(), 55u) << "54 path points, then the end";
    EXPECT_EQ(seen.front(), Vec3(0, 180, 0));
    EXPECT_EQ(seen.back(), end);
    const float total = std::hypot(end.x - 0, end.y - 180);
    auto gap = [&](size_t i) { return std::hypot(seen[i + 1].x - seen[i].x, seen[i + 1].y - seen[i].y); };
    // With 55 points there are 54 gaps, numbered 0 to 53. The loop stops at gap 52 because the
    // last one is the snap, which is shorter than the gap before it and is checked separately
    // below.
    for (size_t i = 1; i + 2 < seen.size(); ++i) EXPECT_GT(gap(i), gap(i - 1)) << "point " << i;
    // The first step covers 0.55 % of the straight distance from (0, 180) to the end.
    EXPECT_NEAR(gap(0), 0.0055f * total, 0.01f);
    EXPECT_LT(gap(seen.size() - 2), gap(seen.size() - 3)) << "the last point falls short: the snap is a small step";
}

TEST_F(GetCoinPopupTest, BackKeyPassesOverTheAnimationWhichStillLands) {
    OpenNow("Popup_A");
    engine::Handle<game::UserGold> counter(Reward(100)->GetComponent<GetCoinPopup>()->gold.get());
    rt().Step();
    manager->OnBackKey();
    Seconds(0.5f);
    // The key reached Popup_A, which lies beneath the animation, and closed it; the reward was
    // opened later but did not take the key.
    EXPECT_EQ(log, (std::vector<std::string>{"A open", "A back", "A off"}));
    ASSERT_NE(UiInspect::Find("GetCoin"), nullptr);
    EXPECT_NE(UiInspect::Find(GetCoinPopup::kFlightTemplate), nullptr);
    manager->OnBackKey();  // nothing left to take it: still spared
    Seconds(1.3f);
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->shown(), 1100);
}

TEST_F(GetCoinPopupTest, WithoutCounterItShowsTheAmountAndFliesItsOwnCoin) {
    engine::Templates::Register("GetCoin_Plain", [](GameObject& g) {
        auto* p = g.AddComponent<GetCoinPopup>();
        // No `gold` is set here, which is what selects the variant without a counter: nothing is
        // registered in `golds`, and the popup moves its own "Coin" node.
        p->goldText = engine::ui::UiFactory::Label(&g, "Amount", "", {300, 100});
        p->moveObject = engine::ui::UiFactory::Node(&g, "Coin")->gameObject();
        p->GetCoin_BeforePopup = GetCoinPopup::kFlightTemplate;  // not spawned without a counter
        engine::ui::UiStatePose::Attach(g, GetCoinPopup::kTimeline);
    });
    GameObject* g = manager->Open("GetCoin_Plain");
    g->GetComponent<GetCoinPopup>()->AnimationStart(30);
    g->GetComponent<engine::Animator>()->SetTrigger("Normal");
    EXPECT_EQ(UiInspect::TextOf("GetCoin_Plain/Amount"), "+30");
    EXPECT_TRUE(manager->golds.empty());
    Seconds(1.0f);
    EXPECT_EQ(UiInspect::Find(GetCoinPopup::kFlightTemplate), nullptr);
    EXPECT_EQ(g->FindChild("Coin")->localPosition(), Vec3(0, 0, 0)) << "landed at the template's end (the origin)";
    engine::Templates::Unregister("GetCoin_Plain");
}
