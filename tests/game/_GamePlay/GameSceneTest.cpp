#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/GameScene.h"

#include <gtest/gtest.h>

#include "game/_GamePlay/StageSceneFixture.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/MissionKind.h"
#include "_GamePlay/ProcessWide.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/SpecialTileItemData.h"
#include "_GamePlay/SpecialTileItemList.h"
#include "_GamePlay/StageSession.h"
#include "_GamePlay/_GameBlock/Tablet.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_UI/Popup/StageEndPopups.h"
#include "engine/Assets.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/TempAssetRoot.h"
#include "engine/TempDir.h"

using namespace game;

namespace {

class GameSceneTest : public StageSceneTest {
protected:
    static bool RunToRest(long maxFrames = 6000) {
        return engine::Runtime::Get().RunUntil(
            [] {
                LogicManager* logic = LogicManager::GetInstance();
                return logic && logic->IsState("WAITUSERINPUT");
            },
            maxFrames);
    }
};

}  // namespace

// The shipped tablet stage (two 2 x 2 tablets, number 2, under sand): the scene lays them at
// their catalogue size, they stay until their sand is gone, and each then counts once.
TEST_F(GameSceneTest, TabletsAreLaidAtTheirSizeAndCountWhenTheirSandIsGone) {
    StageSession::Begin(641, 3, false);
    ASSERT_TRUE(RunToRest());
    TileManager* board = TileManager::GetInstance();
    StageManager* stage = StageManager::GetInstance();
    ASSERT_TRUE(board && stage);
    ASSERT_EQ(board->tablets.size(), 2u);
    for (const auto& t : board->tablets) {
        ASSERT_TRUE(t);
        EXPECT_EQ(t->Size(), (Vector2Int{2, 2}));
    }
    const MissionKind& tablets = *stage->GetMissions().at(0);
    ASSERT_EQ(tablets.ID, EID::TABLET);
    EXPECT_EQ(tablets.count, 2) << "a tablet under sand was collected";

    // Wear down the sand of the first tablet only.
    Tablet* first = board->tablets.front().get();
    const Vector2Int corner = first->LeftTopPosition();
    for (int round = 0; round < 4; ++round) {
        for (int dx = 0; dx < 2; ++dx)
            for (int dy = 0; dy < 2; ++dy)
                if (GameTile* cell = board->GetTileOrNull({corner.x + dx, corner.y + dy})) cell->RegisterFloorPop();
        for (int i = 0; i < 30; ++i) engine::Runtime::Get().Step();
    }
    EXPECT_EQ(tablets.count, 1);
    ASSERT_EQ(board->tablets.size(), 1u);
    EXPECT_NE(board->tablets.front()->LeftTopPosition(), corner);
}

namespace {

// The shipped tables with one record of the test's own as stage 1 (other stages fall back to
// the base record).
class OwnStageOne {
public:
    explicit OwnStageOne(const std::string& record) {
        const std::filesystem::path shipped = previous_;
        for (const auto& e : std::filesystem::directory_iterator(shipped))
            if (e.path().filename() != "MapData")
                std::filesystem::copy(e.path(), root_.dir() / e.path().filename(),
                                      std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(root_.dir() / "MapData");
        std::filesystem::copy(shipped / "MapData" / "Base_Mapdata.json", root_.dir() / "MapData" / "Base_Mapdata.json");
        root_.Write("MapData/0001.json", record);
    }

private:
    std::filesystem::path previous_ = engine::Assets::Root();
    TempAssetRoot root_;
};

std::string Join(const std::vector<int>& v) {
    std::string s;
    for (int x : v) s += (s.empty() ? "" : ",") + std::to_string(x);
    return s;
}

}  // namespace

// Two sections side by side. The left one is a plain 9 x 9 board; the right one is four cells
// of four fixed colours, where no swap can ever make a match, with the first mission's stone
// tile under one of them. The left section is done at the first rest, the camera glides to the
// right one, and there the loop must settle and find that no move exists: the board shuffles
// and, no deal working, the stage is lost. (When the glide's end did not hand the loop on, it
// rested on the new section with no move and no shuffle, for ever.)
TEST_F(GameSceneTest, AfterTheGlideToTheNextSectionTheLoopSettlesAndFindsNoMove) {
    std::vector<int> tiles(18 * 9, 31);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) tiles[y * 18 + x] = y == 0 ? 32 : y == 8 ? 33 : 30;
    for (int x = 9; x <= 10; ++x) {
        tiles[x] = 32;
        tiles[18 + x] = 33;
    }
    const std::string record = R"({"stageNum":1,"moveCount":20,"mapSize":21,"basicBlocks":[250000,250001,250002,250003],)"
                               R"("multimapOrder":[0,10],"tiles":[)" + Join(tiles) + R"(],)"
                               R"("missions":[10100,200000],)"
                               R"("object_XY":[900,1000,901,1001,900],"object_EtcID":[0,0,0,0,10],)"
                               R"("object_ColorHp":[1,101,201,301,601]})";
    OwnStageOne assets(record);
    StageSession::Begin(1, 7, true);

    bool movedOn = false, settledThere = false, shuffledThere = false;
    StageEndPopups* popups = nullptr;
    for (int i = 0; i < 60 * 60 && !(popups && popups->failResults > 0); ++i) {
        engine::Runtime::Get().Step();
        StageEndPopups::DeclineContinue();
        if (!popups) popups = engine::Runtime::Get().FindObjectOfType<StageEndPopups>();
        TileManager* board = TileManager::GetInstance();
        LogicManager* logic = LogicManager::GetInstance();
        if (!board || !logic) continue;
        if (board->preMapNumber == 1) movedOn = true;
        if (movedOn && logic->IsState("POP")) settledThere = true;
        if (movedOn && board->ShuffleOn) shuffledThere = true;
    }
    EXPECT_TRUE(movedOn);
    EXPECT_TRUE(settledThere) << "the glide's end did not hand the loop to its pop step";
    EXPECT_TRUE(shuffledThere);
    ASSERT_TRUE(popups);
    EXPECT_EQ(popups->failResults, 1) << "the stage never ended";
    EXPECT_EQ(StageManager::GetInstance()->GetMissions().at(0)->count, 1);
}

namespace {

// The shipped assets (stage records: the base one and stage 166 only) with one file replaced.
class ShippedAssetsWith {
public:
    ShippedAssetsWith(const std::string& relative, const std::string& text) {
        const std::filesystem::path shipped = previous_;
        for (const auto& e : std::filesystem::directory_iterator(shipped))
            if (e.path().filename() != "MapData")
                std::filesystem::copy(e.path(), root_.dir() / e.path().filename(),
                                      std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(root_.dir() / "MapData");
        for (const char* record : {"Base_Mapdata.json", "0166.json"})
            std::filesystem::copy(shipped / "MapData" / record, root_.dir() / "MapData" / record);
        root_.Write(relative, text);
    }

private:
    std::filesystem::path previous_ = engine::Assets::Root();
    TempAssetRoot root_;
};

std::vector<std::string> Rows(const SpecialTileItemList& lists) {
    std::vector<std::string> rows;
    for (std::size_t t = 0; t < lists.specialItemLists.size(); ++t)
        for (const auto& row : lists.specialItemLists[t].specialItemStatuses)
            rows.push_back(std::to_string(t) + ":" + std::to_string(static_cast<int>(row->blockInfo.ID)) + ":" +
                           std::to_string(row->persent));
    return rows;
}

}  // namespace

// Stage 166 has special START cells: the stage scene holds the shipped spawn tables for them
// (the relic cells' tables with their third relic), and with a broken tables file it holds none
// and the stage plays on with plain picks.
TEST_F(GameSceneTest, TheStageSceneHoldsTheSpecialCellsSpawnTables) {
    StageSession::Begin(166, 1, false);
    ASSERT_TRUE(RunToRest());
    const TileManager* board = TileManager::GetInstance();
    ASSERT_TRUE(board);
    int special = 0;
    for (const auto& cell : board->startTiles) special += cell && cell->IsSpecialTile ? 1 : 0;
    EXPECT_GT(special, 0);
    const SpecialTileItemList* lists = SpecialTileItemList::GetInstance();
    ASSERT_NE(lists, nullptr);
    SpecialTileItemList shipped;
    SpecialTileItemData::Load().Fill(shipped);
    EXPECT_EQ(Rows(*lists), Rows(shipped));
    for (int relicCell : {1, 2}) {
        const auto rows = lists->GetSpecialItems(relicCell);
        ASSERT_TRUE(rows);
        EXPECT_TRUE(std::any_of(rows->begin(), rows->end(),
                                [](const auto& r) { return r->blockInfo.ID == EID::DROP_RELIC3; }))
            << relicCell;
    }
    engine::Runtime::Reset();
    ProcessWide::Reset();

    ShippedAssetsWith broken(std::string(SpecialTileItemData::kAsset) + ".json", "{\"specialItemLists\": [");
    StageSession::Begin(166, 1, false);
    ASSERT_TRUE(RunToRest());
    ASSERT_NE(SpecialTileItemList::GetInstance(), nullptr);
    EXPECT_TRUE(SpecialTileItemList::GetInstance()->specialItemLists.empty());
}
