/*
 * Checks how a SpriteContainer turns a kind, a colour and a hit point count into a sprite, and
 * what it falls back to when there is no exact match. The first tests use a small hand-made
 * catalogue whose duplicate kinds and colours expose the lookup order. The last two replace it
 * with the default catalogue and check its contents, and that filled catalogues do not share data.
 */
#include "_Module/SpriteContainer.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"

using namespace game;
using engine::Sprite;
using engine::SpritePtr;

namespace {

class SpriteContainerTest : public EngineTest {
protected:
    SpritePtr r1 = Sprite::Make("r1"), r2 = Sprite::Make("r2"), b1 = Sprite::Make("b1"),
              c1 = Sprite::Make("c1"), c2 = Sprite::Make("c2"), m1 = Sprite::Make("m1"),
              m2 = Sprite::Make("m2");
    SpriteContainer* sc = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        sc = engine::GameObject::Create(SpriteContainer::kObjectName)->AddComponent<SpriteContainer>();
        // The entries are irregular on purpose: BOX appears twice, and ICE lists BLUE twice with
        // different sprites, so a test can tell which entry a lookup reached.
        sc->list.push_back({EID::BOX, {{EColor::RED, {r1, r2}}, {EColor::BLUE, {b1}}}});
        sc->list.push_back({EID::ICE, {{EColor::BLUE, {b1}}, {EColor::BLUE, {c1, c2}}}});
        sc->list.push_back({EID::BOX, {{EColor::GREEN, {c1}}}});
    }
};

}  // namespace

TEST_F(SpriteContainerTest, PicksByColourAndHitPointsWithTheFirstSpriteAsFallback) {
    struct Case {
        EID id;
        EColor color;
        int hp;
        SpritePtr* want;
    };
    // Hit points count from 1, so RED with 2 picks the second sprite, r2. With 3 or 0 nothing
    // matches and the first sprite of the kind, r1, is returned. For ICE the search goes on past a
    // colour entry that is too short: the first BLUE holds only b1, so 2 hit points reach c2 in
    // the second BLUE, while 1 stops at b1.
    const Case cases[] = {
        {EID::BOX, EColor::BLUE, 1, &b1},  {EID::BOX, EColor::RED, 2, &r2},
        {EID::BOX, EColor::RED, 3, &r1},   {EID::BOX, EColor::BLUE, 0, &r1},
        {EID::BOX, EColor::GREEN, 1, &r1},  // only the first entry of a kind is asked
        {EID::ICE, EColor::BLUE, 2, &c2},  {EID::ICE, EColor::BLUE, 1, &b1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sc->GetSpriteOrNull(c.id, c.color, c.hp), *c.want)
            << static_cast<int>(c.id) << "/" << static_cast<int>(c.color) << "/" << c.hp;
    EXPECT_EQ(sc->GetSpriteOrNull(EID::OAK, EColor::RED, 1), nullptr);
}

// Without a mission entry the RED sprite at 1 hit point stands in, which is r1 for BOX; a kind
// missing from both lists gives null. An entry with a null picture counts as no entry, so ICE
// takes the same fallback.
TEST_F(SpriteContainerTest, MissionImagesLastEntryWinsAndFallsBackToRed) {
    EXPECT_EQ(sc->GetMissionImage(EID::OAK), nullptr);
    EXPECT_EQ(sc->GetMissionImage(EID::BOX), r1);
    sc->MissionImages.push_back({EID::BOX, m1});
    sc->MissionImages.push_back({EID::BOX, m2});
    EXPECT_EQ(sc->GetMissionImage(EID::BOX), m2);
    sc->MissionImages.push_back({EID::ICE, nullptr});
    EXPECT_EQ(sc->GetMissionImage(EID::ICE), sc->GetSpriteOrNull(EID::ICE, EColor::RED, 1));
}

TEST_F(SpriteContainerTest, CountOfContainerJoinsEveryEntryOfAKindInOrder) {
    auto all = sc->GetCountOfContainer(EID::BOX);
    // RED and BLUE come from the first BOX entry and GREEN from the second, unlike
    // GetSpriteOrNull, which asks just the first entry.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].color, EColor::RED);
    EXPECT_EQ(all[2].color, EColor::GREEN);
    EXPECT_TRUE(sc->GetCountOfContainer(EID::OAK).empty());
    EXPECT_EQ(SpriteContainer::FindInScene(), sc);
}

TEST_F(SpriteContainerTest, ExceptionGroupsFollowTheSameRules) {
    sc->exceptions.push_back({ExceptionList::IDTILE, {{EColor::NONE, {c1, c2}}}});
    EXPECT_EQ(sc->GetSpriteOrNull(ExceptionList::IDTILE, EColor::NONE, 2), c2);
    EXPECT_EQ(sc->GetSpriteOrNull(ExceptionList::IDTILE, EColor::RED, 1), c1);
    EXPECT_EQ(sc->GetSpriteOrNull(ExceptionList::IDGRAVITY, EColor::NONE, 1), nullptr);
    EXPECT_EQ(sc->GetCountOfContainer(ExceptionList::IDTILE).size(), 1u);
}

#include "_Module/EnumNames.h"
#include "_Module/SpriteCatalogueDefaults.h"

TEST_F(SpriteContainerTest, DefaultCatalogueHasEveryKindColourAndHitPoint) {
    SpriteCatalogueDefaults::Fill(*sc);
    auto s = sc->GetSpriteOrNull(EID::NORMAL, EColor::BLUE, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->id(), "block:NORMAL:BLUE:1");
    EXPECT_EQ(sc->GetSpriteOrNull(EID::BOX, EColor::NONE, 3)->id(), "block:BOX:NONE:3");
    // No BOX sprite exists for 9 hit points, so the fallback returns the first one of the kind,
    // which here is RED at 1.
    EXPECT_EQ(sc->GetSpriteOrNull(EID::BOX, EColor::NONE, 9)->id(), "block:BOX:RED:1");
    EXPECT_EQ(sc->GetMissionImage(EID::ICE)->id(), "mission:ICE");
    EXPECT_EQ(sc->GetSpriteOrNull(ExceptionList::IDTILE, EColor::NONE, 2)->id(), "tile:VOID");
}

// Every scene fills its own catalogue from one built for the run: a catalogue changed after its
// fill (the fixture's entries, an entry dropped, a picture replaced) changes neither the next
// fill of another scene's catalogue nor a fill of itself again.
TEST_F(SpriteContainerTest, DefaultCatalogueFillsInFullWhateverAnEarlierFilledOneBecame) {
    SpriteCatalogueDefaults::Fill(*sc);
    const std::size_t kinds = sc->list.size(), missions = sc->MissionImages.size(),
                      groups = sc->exceptions.size();
    sc->list.pop_back();
    // This reaches into the nested vectors, so it would show up in a later fill if the catalogues
    // shared those vectors instead of copying them.
    sc->list.front().colors.front().hp.front() = Sprite::Make("changed");
    sc->MissionImages.clear();
    sc->exceptions.front().colors.clear();

    auto* other = engine::GameObject::Create("OtherCatalogue")->AddComponent<SpriteContainer>();
    // The second container never held the fixture's entries, while sc did before its first fill
    // and now has lost some. Equal counts for both show that Fill replaces the contents and does
    // not append.
    for (SpriteContainer* c : {other, sc}) {
        SpriteCatalogueDefaults::Fill(*c);
        EXPECT_EQ(c->list.size(), kinds);
        EXPECT_EQ(c->MissionImages.size(), missions);
        EXPECT_EQ(c->exceptions.size(), groups);
        EXPECT_EQ(c->list.front().colors.front().hp.front()->id(),
                  "block:" + std::string(*EnumNames::NameOf(c->list.front().id)) + ":RED:1");
        EXPECT_EQ(c->GetSpriteOrNull(ExceptionList::IDTILE, EColor::NONE, 2)->id(), "tile:VOID");
        EXPECT_EQ(c->GetMissionImage(EID::ICE)->id(), "mission:ICE");
    }
}
