/*
 * Checks the editor's lists of tunnels, barricades and rails without an editor, by adding,
 * toggling and removing entries on a bare EditorLinkLists and reading the lists back. Tunnels
 * depend on the order of calls, since an exit needs an entrance added before it, while barricades
 * and rails depend on the key they are stored under. The lists are local to the tests, so no state
 * passes from one test to the next.
 */
#include "_GamePlay/_MapEditor/EditorLinkLists.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(EditorLinkLists, AnExitPairsWithTheFirstFreeEntrance) {
    EditorLinkLists l;
    l.AddTunnelInfo({1, 1}, true);
    l.AddTunnelInfo({5, 5}, true);
    ASSERT_TRUE(l.AddTunnelInfo({2, 2}, false));
    EXPECT_EQ(l.TunnelExits()[0]->OppenentTunnel->Matrix, Vector2Int(1, 1));
    EXPECT_EQ(l.TunnelEntrances()[0]->OppenentTunnel, l.TunnelExits()[0].get());

    l.RemoveTunnelInfo({1, 1}, true);
    EXPECT_FALSE(l.CheckTunnelExist({2, 2}, false)) << "the entrance takes its exit along";
    ASSERT_TRUE(l.AddTunnelInfo({6, 6}, false));
    EXPECT_EQ(l.TunnelExits()[0]->OppenentTunnel->Matrix, Vector2Int(5, 5));
    EXPECT_EQ(l.TunnelNumber({5, 5}, true), 0) << "numbers are list positions";
    EXPECT_EQ(l.TunnelNumber({6, 6}, false), 0);

    EXPECT_FALSE(l.AddTunnelInfo({7, 7}, false)) << "no free entrance: no exit";
    EXPECT_EQ(l.TunnelExits().size(), 1u);

    l.RemoveTunnelInfo({6, 6}, false);
    EXPECT_TRUE(l.TunnelEntrances().empty()) << "removing an exit removes its entrance";
}

TEST(EditorLinkLists, BarricadesAreKeyedByTheEdgeTheySitOn) {
    struct Case {
        EDirection side;
        bool horizontal;
        Vector2Int key;
    };
    // An edge shared by two cells has one key: DOWN from (3, 4) is kept as the top edge of (3, 5),
    // and RIGHT as the left edge of (4, 4).
    const Case cases[] = {{EDirection::UP, true, {3, 4}},
                          {EDirection::DOWN, true, {3, 5}},
                          {EDirection::LEFT, false, {3, 4}},
                          {EDirection::RIGHT, false, {4, 4}}};
    for (const auto& c : cases) {
        EditorLinkLists l;
        l.ToggleBarricade({3, 4}, c.side);
        const auto& list = c.horizontal ? l.BarricadesHorizontal() : l.BarricadesVertical();
        EXPECT_EQ(list, std::vector<Vector2Int>{c.key}) << static_cast<int>(c.side);
        EXPECT_TRUE(l.HasBarricade({3, 4}, c.side));
        l.ToggleBarricade({3, 4}, c.side);
        EXPECT_TRUE(l.BarricadesHorizontal().empty() && l.BarricadesVertical().empty());
    }
    EditorLinkLists l;
    // NONE names no edge, so the toggle has nothing to add to either list.
    l.ToggleBarricade({3, 4}, EDirection::NONE);
    EXPECT_TRUE(l.BarricadesHorizontal().empty() && l.BarricadesVertical().empty());
}

TEST(EditorLinkLists, RailPiecesAreOnePerCellAndOrder) {
    EditorLinkLists l;
    const RailProperty one{1, false, 1, EOneWay::UP_TO_DOWN};
    const RailProperty two{1, false, 2, EOneWay::LEFT_TO_RIGHT};
    l.AddRailInfo({{2, 2}, one});
    // The same cell and order again is dropped, while order 2 on that cell is a piece of its own.
    l.AddRailInfo({{2, 2}, one});
    l.AddRailInfo({{2, 2}, two});
    EXPECT_EQ(l.RailOnMatrices().size(), 2u);
    EXPECT_TRUE(l.CheckRailExist({2, 2}, 2));
    // Order -1 matches a piece of any order.
    EXPECT_TRUE(l.CheckRailExist({2, 2}, -1));
    l.RemoveRailInfo({2, 2}, 2);
    EXPECT_FALSE(l.CheckRailExist({2, 2}, 2));
    EXPECT_TRUE(l.CheckRailExist({2, 2}, 1));
}

}  // namespace
}  // namespace game
