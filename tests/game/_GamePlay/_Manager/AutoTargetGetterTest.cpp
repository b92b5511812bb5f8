/*
 * Builds small text boards and checks which cell the automatic targeting answers for a given list
 * of missions. The answer may differ from draw to draw, so most tests gather the answers of many
 * searches into a set and compare it with the exact cells expected. A cell once handed out stays
 * taken until EndTurn, which is why the gathering helper ends the turn before each draw, while the
 * test of taken cells draws several times within one turn.
 */
#include "_GamePlay/_Manager/AutoTargetGetter.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/MissionKind.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class AutoTargetGetterTest : public BoardTest {
protected:
    AutoTargetGetter* Getter() const { return blocks->autoTargetGetter.get(); }
    void Missions(std::initializer_list<MissionKind> list) {
        stage->preMissions.clear();
        for (const MissionKind& m : list) stage->preMissions.push_back(std::make_shared<MissionKind>(m));
    }
    Vector2Int Next(bool spread = false) { return Getter()->GetAutoTargetPosition(blocks->blockList, spread); }
    // Every answer of a fresh search, many times over.
    std::set<Vector2Int> Answers(bool spread = false, int draws = 60) {
        std::set<Vector2Int> out;
        for (int i = 0; i < draws; ++i) {
            Getter()->EndTurn();
            out.insert(Next(spread));
        }
        return out;
    }
};

TEST_F(AutoTargetGetterTest, ANormalMissionTakesOnlyPlainBlocksOfItsColourInTheWindow) {
    // Columns 0 to 8 form the window and 9 to 17 lie beyond it. Red stands at 0 and 2, a red
    // HORIZONTAL at 4 and more reds from 9 on, so the exact set of two shows that the special and
    // the hidden reds are both refused.
    std::string row = ".r .g .r .g .- . . . .";
    for (int x = 9; x < 18; ++x) row += " .r";
    Build("colours: b\n" + row + "\n@ 4,0 HORIZONTAL r");
    Missions({{EID::NORMAL, EColor::RED, 3}});
    EXPECT_EQ(Answers(), (std::set<Vector2Int>{{0, 0}, {2, 0}}));
}

TEST_F(AutoTargetGetterTest, CellsHandedOutStayTakenUntilTheTurnEnds) {
    Build("colours: g\n.r .r .r . . .");
    Missions({{EID::NORMAL, EColor::RED, 3}});
    std::set<Vector2Int> first;
    for (int i = 0; i < 3; ++i) first.insert(Next());
    EXPECT_EQ(first, (std::set<Vector2Int>{{0, 0}, {1, 0}, {2, 0}}));
    // Every mission cell is taken: a random plain block decides, and may be any of them.
    const Vector2Int fourth = Next();
    EXPECT_NE(fourth, AutoTargetGetter::kNoCell);
    // The fallback pick is remembered like the mission picks: 3 + 1 = 4.
    EXPECT_EQ(Getter()->preAutoTargetVectorList.size(), 4u);
    Getter()->EndTurn();
    EXPECT_TRUE(Getter()->preAutoTargetVectorList.empty());
}

TEST_F(AutoTargetGetterTest, MissionKindsWithConditions) {
    Build("colours: g\n.r .r ._ ._ .r .r\n@ 2,0 TURN_BOX r\n@ 3,0 TURN_BOX n\n@ 4,0 TABLET_FLOOR\n@ 4,0 CLAM\n@ 5,0 CLAM");
    Missions({{EID::TURN_BOX, EColor::NONE, 1}});
    EXPECT_EQ(Answers(), (std::set<Vector2Int>{{2, 0}}));  // only in its red state
    // If the finished TURN_BOX mission still counted, 2,0 would turn up among the answers.
    Missions({{EID::JAM, EColor::NONE, 1}, {EID::TURN_BOX, EColor::NONE, 0}, {EID::CLAM, EColor::NONE, 2}});
    // A fish without jam passes over the jam mission; a done mission counts for nothing.
    EXPECT_EQ(Answers(), (std::set<Vector2Int>{{4, 0}, {5, 0}}));
}

TEST_F(AutoTargetGetterTest, AJamFishTakesAnyCellWithoutJamAndLooksNoFurther) {
    Build("colours: g\n.r .r .r\n@ 0,0 JAM");
    // The red mission would offer the jam cell too, were it looked at.
    Missions({{EID::JAM, EColor::NONE, 4}, {EID::NORMAL, EColor::RED, 3}});
    EXPECT_EQ(Answers(true), (std::set<Vector2Int>{{1, 0}, {2, 0}}));
}

TEST_F(AutoTargetGetterTest, ARelicMissionAimsAtTheCellBelowTheRelic) {
    Build("colours: g\nS_\n.\n.\nE\n@ 0,1 DROP_RELIC1");
    Missions({{EID::DROP_RELIC1, EColor::NONE, 1}});
    // Rows are numbered downwards, so the cell below the relic at 0,1 is 0,2.
    EXPECT_EQ(Answers(), (std::set<Vector2Int>{{0, 2}}));
}

TEST_F(AutoTargetGetterTest, WithoutAMissionCellObstaclesComeFirstThenAnyPlainBlock) {
    Build("colours: g\n._ ._ .r .r\n@ 0,0 BOX\n@ 1,0 LAVA");
    EXPECT_EQ(Answers(), (std::set<Vector2Int>{{0, 0}, {1, 0}}));
    blocks->Clear();
    board->Clear();
    rt().Step();
    Build("colours: g\n.r ._\n@ 1,0 GOLD");
    EXPECT_EQ(Answers(), (std::set<Vector2Int>{{0, 0}}));  // GOLD is not an obstacle target
}

TEST_F(AutoTargetGetterTest, ClearForgetsTheTable) {
    Build("colours: g\n._ .r\n@ 0,0 BOX");
    Getter()->Clear();
    EXPECT_TRUE(Getter()->missionTypeIDListDictionary.empty());
    // The BOX still stands at 0,0, but with an empty table it is no longer known as a target, so
    // the plain red block at 1,0 is the one answer left.
    EXPECT_EQ(Answers(), (std::set<Vector2Int>{{1, 0}}));
    Getter()->Init();
    EXPECT_EQ(Getter()->missionTypeIDListDictionary.size(), 30u);
}

}  // namespace
