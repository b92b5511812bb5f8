#include "_UI/UserGold.h"

#include <gtest/gtest.h>

#include "engine/ui/UiFactory.h"
#include "game/_Small Function/PlayerDataFixture.h"

class UserGoldTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        player = Create();
        engine::Canvas* canvas = engine::ui::UiFactory::MakeCanvas("C");
        text = engine::ui::UiFactory::Label(canvas->gameObject(), "Gold", "", {200, 60});
        gold = text->gameObject()->AddComponent<game::UserGold>();
        rt().Step();
    }
    // Frames until the count has ended (the last one included), at most `limit`.
    int CountFrames(int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            rt().Step();
            if (!gold->counting()) return n;
        }
        return -1;
    }
    game::PlayerData* player = nullptr;
    engine::ui::Text* text = nullptr;
    game::UserGold* gold = nullptr;
};

TEST_F(UserGoldTest, CountsToTheStoredGoldAtLeastOneUnitAFrameAndSnaps) {
    struct Case {
        int shown, stored;
        int minFrames, maxFrames;
    };
    // 1/64 s frames: 0.8 s is about 51 of them.
    const Case cases[] = {
        {1000, 1010, 11, 11},  // 10 x the minimum step, then the frame that passes zero
        {1000, 5000, 50, 53},  // about 0.8 s
        {1000, 1000, 1, 1},    // no visible change, one frame
        {5000, 1000, 50, 53},  // after spending: down, snapping to the stored value
        {1010, 1000, 11, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shown) + " -> " + std::to_string(c.stored));
        player->SetGold(c.shown);
        gold->GoldFixed();
        player->SetGold(c.stored);
        gold->Goldsynchronization();
        const int frames = CountFrames();
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        EXPECT_EQ(gold->shown(), c.stored);
        EXPECT_EQ(text->text(), std::to_string(c.stored));
    }
}

TEST_F(UserGoldTest, RewardHoldBackShowsLessUntilTheCount) {
    player->SetGold(700);
    gold->GoldFixed();
    gold->GetRewardGold(200);  // the coins fly
    EXPECT_EQ(text->text(), "500");
    rt().Step();
    EXPECT_EQ(text->text(), "500") << "held back until told to count";
    gold->Goldsynchronization();
    CountFrames();
    EXPECT_EQ(text->text(), "700");
    gold->SetRewardGold(10);
    EXPECT_EQ(gold->shown(), 10);
}
