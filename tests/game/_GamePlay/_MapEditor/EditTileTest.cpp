/*
 * Checks EditTile alone, without an editor: how a layer takes, refuses and gives up its object,
 * and what Clone carries over.
 */
#include "_GamePlay/_MapEditor/EditTile.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(EditTile, ATakenLayerKeepsItsObject) {
    EditTile t;
    auto box = std::make_shared<BlockInfo>(EID::BOX, EColor::NONE, 1, 0);
    EXPECT_TRUE(t.InputBlock(EDepth::NORMAL, box));
    EXPECT_FALSE(t.InputBlock(EDepth::NORMAL, std::make_shared<BlockInfo>(EID::OAK, EColor::NONE, 1, 0)));
    EXPECT_EQ(t.GetObjectOrNull(EDepth::NORMAL), box);
    EXPECT_EQ(t.PopBlockOrNull(EDepth::NORMAL), box);
    // The first pop emptied the layer, so a second one gives null.
    EXPECT_EQ(t.PopBlockOrNull(EDepth::NORMAL), nullptr);
}

TEST(EditTile, ACloneSharesTheObjectsOfItsSource) {
    EditTile source;
    source.Setting({3, 4}, ETileKind::START, EDirection::LEFT);
    auto box = std::make_shared<BlockInfo>(EID::BOX, EColor::NONE, 1, 0);
    source.InputBlock(EDepth::NORMAL, box);
    EditTile copy;
    // Put in before cloning to show that Clone drops what the target held.
    copy.InputBlock(EDepth::FLOOR, std::make_shared<BlockInfo>(EID::TABLET_FLOOR, EColor::NONE, 1, 0));
    copy.Clone(source);
    // Changed through the source's pointer after cloning; a deep copy would still read 1.
    box->HP = 3;
    EXPECT_EQ(copy.GetObjectOrNull(EDepth::NORMAL)->HP, 3);
    EXPECT_FALSE(copy.IsExistBlock(EDepth::FLOOR));
    EXPECT_EQ(copy.Matrix(), Vector2Int(3, 4));
    EXPECT_EQ(copy.TileKind(), ETileKind::START);
    EXPECT_EQ(copy.DropDirection(), EDirection::LEFT);
}

}  // namespace
}  // namespace game
