#include "_GamePlay/MissionCollectContainer.h"

#include <gtest/gtest.h>

using namespace game;

TEST(MissionCollectContainer, FirstEntryWithAPictureAtTheValueAnswers) {
    MissionCollectContainer c;
    const auto a0 = engine::Sprite::Make("a0");
    const auto b1 = engine::Sprite::Make("b1");
    c.missionSprites.push_back({"short", EID::GOLD, {a0}});
    c.missionSprites.push_back({"long", EID::GOLD, {nullptr, b1}});
    EXPECT_EQ(c.GetSpriteOrNull(EID::GOLD, 0), a0);
    EXPECT_EQ(c.GetSpriteOrNull(EID::GOLD, 1), b1);  // the first entry is too short
    EXPECT_EQ(c.GetSpriteOrNull(EID::GOLD, 2), nullptr);
    EXPECT_EQ(c.GetSpriteOrNull(EID::GOLD, -1), nullptr);
    EXPECT_EQ(c.GetSpriteOrNull(EID::ICE, 0), nullptr);
}
