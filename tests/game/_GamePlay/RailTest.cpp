/*
 * Builds single rails of a given kind and checks what Setting derives from that kind: the side a
 * block enters by, the side it leaves by and the sprite. The sprite comes from the SpriteContainer
 * that the board's blocks object points to, so that catalogue has to be in place before a rail is
 * set up. Highlighting is checked on the same renderer.
 */
#include "_GamePlay/Rail.h"

#include <gtest/gtest.h>

#include "_Module/SpriteContainer.h"
#include "engine/GameObject.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class RailTest : public BoardTest {
protected:
    // Makes a rail at (2, 3) with order 4 and no tile behind it. The renderer is added before the
    // Rail component and Setting comes last.
    Rail* NewRail(EOneWay kind) {
        engine::GameObject* obj = engine::GameObject::Create("Rail");
        obj->AddComponent<engine::SpriteRenderer>();
        Rail* rail = obj->AddComponent<Rail>();
        rail->Setting(nullptr, RailOnMatrix{{2, 3}, RailProperty{1, false, 4, kind}});
        return rail;
    }
};

TEST_F(RailTest, EveryKindEntersFromItsFirstSideAndLeavesByItsSecond) {
    using D = EDirection;
    struct Row {
        EOneWay kind;
        D pre, next;
    };
    const Row rows[] = {
        {EOneWay::RIGHT_TO_LEFT, D::RIGHT, D::LEFT}, {EOneWay::LEFT_TO_RIGHT, D::LEFT, D::RIGHT},
        {EOneWay::DOWN_TO_UP, D::DOWN, D::UP},       {EOneWay::UP_TO_DOWN, D::UP, D::DOWN},
        {EOneWay::RIGHT_TO_DOWN, D::RIGHT, D::DOWN}, {EOneWay::DOWN_TO_LEFT, D::DOWN, D::LEFT},
        {EOneWay::DOWN_TO_RIGHT, D::DOWN, D::RIGHT}, {EOneWay::LEFT_TO_DOWN, D::LEFT, D::DOWN},
        {EOneWay::UP_TO_RIGHT, D::UP, D::RIGHT},     {EOneWay::LEFT_TO_UP, D::LEFT, D::UP},
        {EOneWay::RIGHT_TO_UP, D::RIGHT, D::UP},     {EOneWay::UP_TO_LEFT, D::UP, D::LEFT},
    };
    auto* catalogue = engine::GameObject::Create("SpriteContainer")->AddComponent<SpriteContainer>();
    BlockSpriteInfo railSprites{EID::RAIL, {HpColorMatrix{EColor::NONE, {}}}};
    // Sprite k stands at index k - 1, since the kinds count from 1: LEFT_TO_DOWN is 8 and shows
    // "rail8", which is at index 7.
    for (int k = 1; k <= 12; ++k) railSprites.colors[0].hp.push_back(engine::Sprite::Make("rail" + std::to_string(k)));
    catalogue->list.push_back(railSprites);
    blocks->spriteContainer = catalogue;

    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.kind));
        Rail* rail = NewRail(r.kind);
        EXPECT_EQ(rail->PreDirection(), r.pre);
        EXPECT_EQ(rail->NextDirection(), r.next);
        ASSERT_NE(rail->railRenderer->sprite, nullptr);
        EXPECT_EQ(rail->railRenderer->sprite->id(), "rail" + std::to_string(static_cast<int>(r.kind)));
        EXPECT_EQ(rail->RailProperty().matrix, (Vector2Int{2, 3}));
        EXPECT_EQ(rail->RailProperty().property.order, 4);
    }
    // Zero-information and out-of-range kinds, such as 13 just past the last kind 12, have to give
    // no direction and no sprite rather than index past the twelve pictures.
    for (const EOneWay broken : {EOneWay::NONE, static_cast<EOneWay>(13), static_cast<EOneWay>(-2)}) {
        Rail* rail = NewRail(broken);
        EXPECT_EQ(rail->PreDirection(), D::NONE);
        EXPECT_EQ(rail->NextDirection(), D::NONE);
        EXPECT_EQ(rail->railRenderer->sprite, nullptr);
    }
}

TEST_F(RailTest, HighlightLiftsTheRailAboveTheMask) {
    Rail* rail = NewRail(EOneWay::UP_TO_DOWN);
    rail->SetHighlight(true);
    EXPECT_EQ(rail->railRenderer->sortingOrder, 1300);
    EXPECT_EQ(rail->railRenderer->maskInteraction, engine::SpriteMaskInteraction::None);
    EXPECT_EQ(rail->gameObject()->layer(), 5);
    rail->SetHighlight(false);
    // Lowering the highlight puts back all three values: the order drops by 1000, the mask applies
    // again and the layer returns to 0.
    EXPECT_EQ(rail->railRenderer->sortingOrder, 300);
    EXPECT_EQ(rail->railRenderer->maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(rail->gameObject()->layer(), 0);
}

}  // namespace
