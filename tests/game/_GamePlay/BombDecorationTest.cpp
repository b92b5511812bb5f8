#include "_GamePlay/BombDecoration.h"

#include <gtest/gtest.h>

#include <string>

#include "_GamePlay/DummyObject.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "engine/SpriteRenderer.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;

namespace {

class BombDecorationTest : public boardtest::BoardTest {};

struct DecorationCase {
    EID kind;
    bool decorated;
    bool takesOwnPicture;  // else it shows the colour bomb's picture of its template
};

}  // namespace

// Every way a bomb comes onto the board wears the same decoration: the rhombus's takes over the
// piece's own picture, the colour bomb's shows its own.
TEST_F(BombDecorationTest, TheKindDecidesTheDecorationAndThePieceShowsNoPictureUnderIt) {
    for (const DecorationCase& c : {DecorationCase{EID::RHOMBUS, true, true}, DecorationCase{EID::COLOR_BOMB, true, false},
                                    DecorationCase{EID::HORIZONTAL, false, false},
                                    DecorationCase{EID::NORMAL, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        GameBlock* piece = blocks->GetGameBlockOrNull(c.kind);
        ASSERT_NE(piece, nullptr);
        piece->Setting(EColor::BLUE, c.kind, 1, 0);
        piece->Renderer()->sprite = engine::Sprite::Make("own picture");
        const engine::SpritePtr own = piece->Renderer()->sprite;
        BombDecoration::Attach(*piece);
        auto* dummy = piece->gameObject()->GetComponentInChildren<DummyObject>(true);
        if (!c.decorated) {
            EXPECT_EQ(dummy, nullptr);
            EXPECT_EQ(piece->Renderer()->sprite, own);
            continue;
        }
        ASSERT_NE(dummy, nullptr);
        EXPECT_EQ(piece->Renderer()->sprite, nullptr);
        const auto* shown = dummy->gameObject()->GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(shown && shown->sprite);
        EXPECT_EQ(shown->sprite->id(), c.takesOwnPicture ? "own picture" : "block:COLOR_BOMB:NONE:1");
    }
}

// A colour bomb out of a gift box looks like one made by a match.
TEST_F(BombDecorationTest, AGiftColourBombWearsTheSameDecorationAsAMatchedOne) {
    Build(". ._\n");
    blocks->AddOpenBox(Cell(1, 0), BlockInfo(EID::COLOR_BOMB, EColor::RED, 1, 0));
    blocks->CreateGiftBlock();
    GameBlock* bomb = Cell(1, 0)->NormalBlock();
    ASSERT_TRUE(bomb && bomb->id == EID::COLOR_BOMB);
    auto* dummy = bomb->gameObject()->GetComponentInChildren<DummyObject>(true);
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(bomb->Renderer()->sprite, nullptr);
    const engine::SpritePtr shown = dummy->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite;
    ASSERT_NE(shown, nullptr) << "the decoration lost its own picture";
    EXPECT_EQ(shown->id(), "block:COLOR_BOMB:NONE:1");
}
