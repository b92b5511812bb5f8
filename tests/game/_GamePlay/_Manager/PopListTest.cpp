/*
 * Checks that a PopList can be cleared and filled again without old groups showing through, using
 * handles to the four blocks of one board row. Groups are compared as plain pointers, with null
 * for a destroyed block.
 */
#include "_GamePlay/_Manager/PopList.h"

#include <gtest/gtest.h>

#include <vector>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;

namespace {

class PopListTest : public boardtest::BoardTest {
protected:
    std::vector<GameBlock*> Row() const {
        std::vector<GameBlock*> out;
        for (int x = 0; x < 4; ++x) out.push_back(Cell(x, 0)->NormalBlock());
        return out;
    }
    static std::vector<GameBlock*> Blocks(const PopList::Group& g) {
        std::vector<GameBlock*> out;
        for (const auto& h : g) out.push_back(h.get());
        return out;
    }
};

// Emptied and written again, the list holds only the new groups, each from empty, and a kept
// group's handles still read null once their block is destroyed.
TEST_F(PopListTest, GroupsWrittenAfterAClearStartEmptyAndHandlesStayHandles) {
    Build(boardtest::Picture({"r g b y"}));
    const std::vector<GameBlock*> row = Row();
    PopList list;
    for (GameBlock* b : row) list.emplace_back().emplace_back(b);
    // Five groups are written here and only two after the clear, so size and iteration have to
    // stop at the new ones.
    list.emplace_back().emplace_back(row[0]);
    ASSERT_EQ(list.size(), 5u);
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());

    auto& first = list.emplace_back();
    EXPECT_TRUE(first.empty()) << "a group kept from before starts empty";
    first.emplace_back(row[2]);
    first.emplace_back(row[3]);
    list.push_back({engine::Handle<GameBlock>(row[1])});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(Blocks(list[0]), (std::vector<GameBlock*>{row[2], row[3]}));
    EXPECT_EQ(Blocks(list[1]), (std::vector<GameBlock*>{row[1]}));
    // The new groups hold 2 + 1 handles; a group left from before would raise the sum.
    std::size_t walked = 0;
    for (const auto& g : list) walked += g.size();
    EXPECT_EQ(walked, 3u);

    // The destroy takes effect in the frame step. The group keeps both entries, the second now
    // null, so whoever reads a group must check each handle.
    engine::GameObject::Destroy(row[3]->gameObject());
    engine::Runtime::Get().Step();
    EXPECT_EQ(Blocks(list[0]), (std::vector<GameBlock*>{row[2], nullptr}));
}

}  // namespace
