/*
 * Checks the spawn tables of special cells from their JSON text to the pieces they put on a board.
 * Parse turns text into tables or an error naming the field, Load does the same for the settings
 * file and logs a failure, and Fill hands the tables to a SpecialTileItemList. The last test loads
 * the real file, fills a list with it and refills a start cell to see which kinds come out.
 */
#include "_GamePlay/SpecialTileItemData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "_GamePlay/SpecialTileItemList.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "engine/TempAssetRoot.h"
#include "game/_GamePlay/_Manager/TileManagerFixture.h"

using namespace game;

namespace {

// Serves both as the place to write a test file and as the text that Load's reason must contain.
constexpr const char* kFile = "Settings/SpecialTileItemList.json";

// Wraps one row as row 0 of table 0, which is why the expected errors name
// specialItemLists[0].specialItemStatuses[0].
std::string OneRow(const std::string& row) {
    return R"({"specialItemLists":[{"specialItemStatuses":[)" + row + "]}]}";
}

}  // namespace

TEST(SpecialTileItemData, TablesAreReadInOrderWithTheirDefaults) {
    std::string error;
    const auto d = SpecialTileItemData::Parse(
        R"({"specialItemLists":[{},
            {"specialItemStatuses":[{"blockInfo":{"ID":"GIFTBOX"},"persent":30},
                                    {"blockInfo":{"ID":"TIMEBOMB_ICE","color":"BLUE","HP":2,"ETC":12}}]}]})",
        error);
    ASSERT_TRUE(d) << error;
    ASSERT_EQ(d->tables.size(), 2u);
    // A table without specialItemStatuses is kept as an empty one. Dropping it would shift the
    // later tables, and cells refer to tables by number.
    EXPECT_TRUE(d->tables[0].empty());
    ASSERT_EQ(d->tables[1].size(), 2u);
    const SpecialItemStatus& gift = d->tables[1][0];
    EXPECT_EQ(gift.blockInfo.ID, EID::GIFTBOX);
    EXPECT_EQ(gift.blockInfo.color, EColor::NONE);
    EXPECT_EQ(gift.blockInfo.HP, 1);
    EXPECT_EQ(gift.blockInfo.ETC, 0);
    EXPECT_EQ(gift.persent, 30);
    const SpecialItemStatus& bomb = d->tables[1][1];
    EXPECT_EQ(bomb.blockInfo.color, EColor::BLUE);
    EXPECT_EQ(bomb.blockInfo.HP, 2);
    EXPECT_EQ(bomb.blockInfo.ETC, 12);
    // A row without persent is accepted and reads as 0, while an absent HP reads as 1.
    EXPECT_EQ(bomb.persent, 0);

    SpecialTileItemList lists;
    d->Fill(lists);
    ASSERT_TRUE(lists.GetSpecialItems(1));
    EXPECT_EQ(lists.GetSpecialItems(1)->size(), 2u);
    // Index 2 is one past the two tables read, so the list answers null.
    EXPECT_FALSE(lists.GetSpecialItems(2)) << "no third table";
}

TEST(SpecialTileItemData, BadTablesAreRefusedNamingTheField) {
    struct Case {
        std::string text;
        // Only a part of the message, so a case can name just the end of the field path.
        const char* field;
    };
    const Case cases[] = {
        {"[1]", "expected a JSON object"},
        {"{", "not valid JSON"},
        {"{}", "specialItemLists: missing"},
        {R"({"specialItemLists":{}})", "specialItemLists"},
        {R"({"specialItemLists":[3]})", "specialItemLists[0]"},
        {R"({"specialItemLists":[{"specialItemStatuses":5}]})", "specialItemLists[0].specialItemStatuses"},
        {OneRow("7"), "specialItemLists[0].specialItemStatuses[0]"},
        {OneRow(R"({"persent":10})"), "specialItemStatuses[0].blockInfo: missing"},
        {OneRow(R"({"blockInfo":{"color":"RED"}})"), "blockInfo.ID: missing"},
        {OneRow(R"({"blockInfo":{"ID":"NOPE"}})"), "blockInfo.ID: unknown name 'NOPE'"},
        {OneRow(R"({"blockInfo":{"ID":"NONE"}})"), "blockInfo.ID: NONE is no kind"},
        {OneRow(R"({"blockInfo":{"ID":"GIFTBOX","color":"PINK"}})"), "blockInfo.color"},
        {OneRow(R"({"blockInfo":{"ID":"GIFTBOX","HP":0}})"), "blockInfo.HP"},
        {OneRow(R"({"blockInfo":{"ID":"GIFTBOX","ETC":"x"}})"), "blockInfo.ETC"},
        {OneRow(R"({"blockInfo":{"ID":"GIFTBOX"},"persent":101})"), "specialItemStatuses[0].persent"},
        {OneRow(R"({"blockInfo":{"ID":"GIFTBOX"},"persent":2.5})"), "specialItemStatuses[0].persent"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so that a message left by the case before cannot satisfy
        // the search.
        std::string error;
        EXPECT_FALSE(SpecialTileItemData::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.field), std::string::npos) << c.text << " -> " << error;
    }
}

// A file that cannot be read leaves the scene without tables (every special cell then takes the
// stage's plain pick), and says which file and field.
TEST(SpecialTileItemData, AMissingOrBrokenFileGivesNoTablesAndSaysWhy) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        const char* reason;
    };
    const Case cases[] = {
        {"no file", nullptr, "file not found"},
        {"cut short", R"({"specialItemLists":[{"specialItemStatuses":[)", "not valid JSON"},
        {"a bad row", R"({"specialItemLists":[{},{"specialItemStatuses":[{"blockInfo":{"ID":"DROP_RELIC9"}}]}]})",
         "specialItemLists[1].specialItemStatuses[0].blockInfo.ID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new root for each case keeps a file written by one case from being found by the next;
        // the first case relies on there being none.
        TempAssetRoot root;
        if (c.text) root.Write(kFile, c.text);
        // Must exist before Load runs, since it has to catch the line logged there.
        engine::LogCapture log;
        std::string why;
        const SpecialTileItemData d = SpecialTileItemData::Load(&why);
        EXPECT_TRUE(d.tables.empty());
        EXPECT_NE(why.find(kFile), std::string::npos) << why;
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_TRUE(log.Contains("plain pick"));
    }
}

namespace {

class ShippedSpawnTablesTest : public tilemanagertest::TileManagerTest {};

}  // namespace

// The shipped tables on a special START cell, refilled many times over from a fixed seed: each
// table gives exactly its own kinds; the third relic comes only from the relic cells' tables
// (1 and 2) and only on a stage that collects it.
TEST_F(ShippedSpawnTablesTest, ASpecialStartCellSpawnsTheKindsOfItsTable) {
    std::string why;
    const SpecialTileItemData shipped = SpecialTileItemData::Load(&why);
    // Stops here if the real file fails to load: with no tables the cell would take the plain pick
    // and the kinds below would mislead.
    ASSERT_TRUE(why.empty()) << why;
    const struct {
        int table;
        bool relicMission;
        std::set<EID> kinds;
    } cases[] = {
        {0, false, {EID::NORMAL}},
        {0, true, {EID::NORMAL}},
        {1, false, {EID::NORMAL, EID::GIFTBOX}},
        {1, true, {EID::NORMAL, EID::GIFTBOX, EID::DROP_RELIC3}},
        {2, false, {EID::NORMAL, EID::TIMEBOMB_ICE, EID::CHAMELEON}},
        {2, true, {EID::NORMAL, EID::TIMEBOMB_ICE, EID::CHAMELEON, EID::DROP_RELIC3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("table " + std::to_string(c.table) + (c.relicMission ? ", collecting relics" : ""));
        // The last number of the object row is the table that the special cell at 0,0 draws from.
        Build("colours: r g b\nS_\n._\n@ 0,0 SPECIAL_TILE n 1 " + std::to_string(c.table) + "\n");
        // Created in the first pass only; later passes fill the same component again.
        if (!tables) tables = engine::GameObject::Create("Tables")->AddComponent<SpecialTileItemList>();
        shipped.Fill(*tables);
        // The relic mission comes first here, and its presence is the only difference between the
        // two cases of each table.
        if (c.relicMission) Missions({{EID::DROP_RELIC3, EColor::NONE, 10}, {EID::NORMAL, EColor::RED, 50}});
        else Missions({{EID::NORMAL, EColor::RED, 50}});
        // Seeding again in each pass makes the draws of a case independent of the cases before it.
        engine::Random::InitState(7);
        std::set<EID> seen;
        for (int i = 0; i < 300; ++i) {
            board->CreateBlock();
            ASSERT_NE(At(0, 0), nullptr);
            seen.insert(At(0, 0)->id);
            // Frees the start cell, so that the next CreateBlock has a place to spawn into.
            EmptyStartCells();
        }
        // Equality works both ways: each listed kind must turn up at least once in the 300
        // refills, and no other kind may.
        EXPECT_EQ(seen, c.kinds);
        board->Clear();
        blocks->Clear();
    }
}
