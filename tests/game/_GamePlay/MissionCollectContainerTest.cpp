/*
 * Looks up the picture of a collected mission piece by its kind and a value, first in a hand-made
 * list and then in one filled from a SpriteContainer. The entries of missionSprites are tried in
 * order, the value serves as the index into an entry's sprites, and a lookup that finds nothing
 * gives null.
 */
#include "_GamePlay/MissionCollectContainer.h"

#include <gtest/gtest.h>

#include <string>

#include "_Module/EnumNames.h"
#include "_Module/SpriteCatalogueDefaults.h"
#include "_Module/SpriteContainer.h"

using namespace game;

TEST(MissionCollectContainer, FirstEntryWithAPictureAtTheValueAnswers) {
    MissionCollectContainer c;
    const auto a0 = engine::Sprite::Make("a0");
    const auto b1 = engine::Sprite::Make("b1");
    // Two entries share the kind GOLD. Value 0 stops at the first entry; value 1 lies beyond its
    // single sprite, so the search goes on and finds b1 in the second; value 2 lies beyond both.
    c.missionSprites.push_back({"short", EID::GOLD, {a0}});
    c.missionSprites.push_back({"long", EID::GOLD, {nullptr, b1}});
    EXPECT_EQ(c.GetSpriteOrNull(EID::GOLD, 0), a0);
    EXPECT_EQ(c.GetSpriteOrNull(EID::GOLD, 1), b1);  // the first entry is too short
    EXPECT_EQ(c.GetSpriteOrNull(EID::GOLD, 2), nullptr);
    EXPECT_EQ(c.GetSpriteOrNull(EID::GOLD, -1), nullptr);
    EXPECT_EQ(c.GetSpriteOrNull(EID::ICE, 0), nullptr);
}

// Filled from the scene's sprite catalogue, a flying piece shows what its mission slot shows:
// a block of its colour for NORMAL, the kind's mission icon for every other kind and value.
TEST(MissionCollectContainer, FilledFromTheCatalogueAsTheSlotsShowIt) {
    SpriteContainer sprites;
    SpriteCatalogueDefaults::Fill(sprites);
    MissionCollectContainer c;
    c.FillFrom(sprites);
    struct Case {
        EID id;
        int value;
        engine::SpritePtr expected;
    };
    const Case cases[] = {
        {EID::NORMAL, static_cast<int>(EColor::RED), sprites.GetSpriteOrNull(EID::NORMAL, EColor::RED, 1)},
        {EID::NORMAL, static_cast<int>(EColor::ORANGE), sprites.GetSpriteOrNull(EID::NORMAL, EColor::ORANGE, 1)},
        {EID::GOLD, 0, sprites.GetMissionImage(EID::GOLD)},
        {EID::GLASS_COLOR, static_cast<int>(EColor::PURPLE), sprites.GetMissionImage(EID::GLASS_COLOR)},
        {EID::TABLET, 4, sprites.GetMissionImage(EID::TABLET)},  // the largest tablet
        {EID::DROP_RELIC3, 0, sprites.GetMissionImage(EID::DROP_RELIC3)},
        {EID::GOLD, MissionCollectContainer::kValues, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(EnumNames::NameOf(k.id).value_or("?")) + " " + std::to_string(k.value));
        // A null expectation would match a failed lookup, so the catalogue's picture is checked
        // first. The row at kValues, one past the last value, is the one that expects null.
        if (k.value < MissionCollectContainer::kValues) {
            ASSERT_NE(k.expected, nullptr) << "the catalogue has it";
        }
        EXPECT_EQ(c.GetSpriteOrNull(k.id, k.value), k.expected);
    }
    EXPECT_NE(c.GetSpriteOrNull(EID::NORMAL, 0), c.GetSpriteOrNull(EID::NORMAL, 1)) << "one picture per colour";
}
