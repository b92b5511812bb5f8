/*
 * Checks how the container turns asset files into stage records, block properties, tutorials,
 * bonus records and the table of mission kinds. Most tests write a small asset folder, call
 * InitData and then look things up, since stage and bonus files are read only at their first use.
 * Much rests on pointer identity: a stage without a file answers the very object of the base
 * record, while a refused file answers null and keeps its reason. A few tests run without the
 * small folder, on the shipped assets or on an empty root.
 */
#include "_Module/DataContainer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "_GamePlay/ProcessWide.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_MapEditor/MapEditor.h"
#include "_Module/ResourceLoader.h"
#include "StageMapFixture.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "engine/TempAssetRoot.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// Starts from a record that passes the checks, so that a test breaks only what it means to break.
// A mission packs amount, kind and colour into one number: 250092 is 25 of kind 9 in colour 2, the
// kind being 250092 % 10000 / 10.
StageMapData Stage(int number, std::vector<std::int32_t> missions) {
    StageMapData d = test::SoundStageRecord();
    d.stageNum = number;
    d.missions = std::move(missions);
    return d;
}

// GLASS_COLOR comes twice with different flags and depths, to show which row counts.
const char* kTwoRowTable = R"({"obstacleDatas": [
    {"id": "BOX", "depth": "NORMAL", "sidePop": true, "bombPop": true, "isBreak": true},
    {"id": "GLASS_COLOR", "depth": "NORMAL", "colorPop": true},
    {"id": "GLASS_COLOR", "depth": "TOP", "AntiBomb": true}
]})";

// A small set of assets: base record, block data, tutorial tables, three bonus records and a
// few stage files. StageManager::StageNumber is 0, as at launch.
class DataContainerTest : public EngineTest {
protected:
    // The files are written before a test calls InitData. A test may still add or replace some of
    // them first.
    void SetUp() override {
        EngineTest::SetUp();
        ProcessWide::Reset();
        root_.Write("MapData/Base_Mapdata.json", Stage(0, {300003}).ToJsonText());
        root_.Write("BlockData.json", kTwoRowTable);
        // Stage 10 has two assignments, and tutorial 5 of stage 11 has no step file.
        root_.Write("PracticeTutorialData.json",
                    R"({"tutoDatas": [{"id": 3, "stage": 10}, {"id": 4, "stage": 10},
                                      {"id": 5, "stage": 11}]})");
        root_.Write("PTutoData/TUTO0003.json",
                    R"({"pracTutoDatas": [{"condition": 2, "explanation": "3Match"},
                                          {"condition": 1, "swapPosition": 503, "swapDirection": 3}]})");
        for (int k = 1; k <= 3; ++k)
            root_.Write("BonusMapData/B" + std::to_string(k) + ".json", Stage(k, {990586}).ToJsonText());
        root_.Write("MapData/0010.json", Stage(10, {250092, 100003}).ToJsonText());
        root_.Write("MapData/0011.json", Stage(11, {}).ToJsonText());
        // The last stage starts with an empty mission entry, although a real one follows.
        root_.Write("MapData/3600.json", Stage(3600, {-1, 100003}).ToJsonText());
    }
    void TearDown() override {
        ProcessWide::Reset();
        EngineTest::TearDown();
    }
    // The number -2 asks for the base record and -1 for the editor's test record.
    const StageMapData* Base() const { return data_.GetMapDataOrNULL(-2); }

    // Declared before the container, so the folder is still there when the container is destroyed.
    TempAssetRoot root_;
    DataContainer data_;
};

}  // namespace

TEST_F(DataContainerTest, AStageWithoutAFileAnswersTheBaseRecordObjectItself) {
    data_.InitData();
    const StageMapData* base = Base();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->missions, std::vector<std::int32_t>{300003});
    // Compared as pointers: the stage gets the base object, not an equal copy of it.
    EXPECT_EQ(data_.GetMapDataOrNULL(42), base);
    EXPECT_EQ(data_.GetMapDataOrNULL(0), base) << "stage 0 is looked up at boot and has no file";
    EXPECT_EQ(data_.GetMapDataOrNULL(3599), base);
    EXPECT_EQ(data_.GetMapDataOrNULL(10)->missions, (std::vector<std::int32_t>{250092, 100003}));

    // The editor's test record is a separate parse of the same file.
    const StageMapData* edit = data_.GetMapDataOrNULL(-1);
    ASSERT_NE(edit, nullptr);
    // Two objects with equal contents, so that replacing the editor's record leaves the base as it
    // was.
    EXPECT_NE(edit, base);
    EXPECT_EQ(*edit, *base);
    StageMapData edited = Stage(-1, {50003});
    data_.SetEditMapData(edited);
    EXPECT_EQ(*data_.GetMapDataOrNULL(-1), edited);
    EXPECT_EQ(data_.GetMapDataOrNULL(42), base);
}

TEST_F(DataContainerTest, OnceLoadedItIsTheBoardsDataSourceUntilItGoes) {
    // The current source is shared by the whole process, so the test starts from a known state.
    BoardDataSource::SetCurrent(nullptr);
    {
        DataContainer loaded;
        // Constructing a container does not make it the source; InitData does.
        EXPECT_EQ(BoardDataSource::Current(), nullptr);
        loaded.InitData();
        EXPECT_EQ(BoardDataSource::Current(), &loaded);
        // The static lookups answer with the container's own objects.
        EXPECT_EQ(BoardDataSource::MapData(42), loaded.GetMapDataOrNULL(42));
        EXPECT_EQ(BoardDataSource::ObstacleData(EID::BOX), loaded.GetObstacleDataOrNULL(EID::BOX));
    }
    EXPECT_EQ(BoardDataSource::Current(), nullptr) << "no pointer to a container that is gone";
}

TEST_F(DataContainerTest, TheChosenStageIsLoadedFirstAndANegativeOneNeverShadowsTheEditor) {
    // A mission other than the base record's shows which of the two files answered.
    root_.Write("MapData/0000.json", Stage(0, {70003}).ToJsonText());
    StageManager::StageNumber = 0;
    data_.InitData();
    EXPECT_EQ(data_.GetMapDataOrNULL(0)->missions, std::vector<std::int32_t>{70003});

    DataContainer other;
    // -1 is also the editor's number. If it were loaded like a stage, the editor's record could be
    // hidden behind it.
    StageManager::StageNumber = -1;
    other.InitData();
    EXPECT_NE(other.GetMapDataOrNULL(-1), other.GetMapDataOrNULL(-2));
    other.SetEditMapData(Stage(-1, {}));
    EXPECT_TRUE(other.GetMapDataOrNULL(-1)->missions.empty());
}

TEST_F(DataContainerTest, ARefusedStageFileGivesNoRecordAndSaysWhyWhileAMissingOneStandsOnTheBase) {
    // The tile list has two entries, which does not fit the map size, so the record is refused.
    root_.Write("MapData/0012.json", R"({"stageNum": 12, "moveCount": 20, "mapSize": 11, "multimapOrder": [0], "tiles": [30, 30]})");
    engine::LogCapture log;
    data_.InitData();
    EXPECT_EQ(data_.GetMapDataOrNULL(12), nullptr) << "the base board is never played in its place";
    ASSERT_NE(data_.GetMapRefusalOrNull(12), nullptr);
    // Searching backwards from position 0 tests whether the text begins with the file name and
    // field.
    EXPECT_EQ(data_.GetMapRefusalOrNull(12)->rfind("MapData/0012.json: tiles", 0), 0u)
        << *data_.GetMapRefusalOrNull(12);
    EXPECT_TRUE(log.Contains("MapData/0012.json: tiles")) << "the warning names file and field";
    // Stage 12 sits at index 11. Its file names no mission, which gives -1 and not the kind of the
    // base record.
    EXPECT_EQ(data_.missionID()[11], -1);

    EXPECT_EQ(data_.GetMapDataOrNULL(13), Base());
    // A missing file is no refusal, so there is no reason to report.
    EXPECT_EQ(data_.GetMapRefusalOrNull(13), nullptr);
    EXPECT_EQ(data_.GetMapRefusalOrNull(10), nullptr);
}

TEST_F(DataContainerTest, WithARefusedBaseRecordAStageWithoutAFileSaysTheBaseWasRefused) {
    StageMapData base = Stage(0, {300003});
    // Zero moves make the base record itself unacceptable.
    base.moveCount = 0;
    root_.Write("MapData/Base_Mapdata.json", base.ToJsonText());
    data_.InitData();
    EXPECT_EQ(data_.GetMapDataOrNULL(13), nullptr);
    ASSERT_NE(data_.GetMapRefusalOrNull(13), nullptr);
    // The reason names the base file, because stage 13 has none of its own to blame.
    EXPECT_NE(data_.GetMapRefusalOrNull(13)->find("MapData/Base_Mapdata.json: moveCount = 0"),
              std::string::npos);
    EXPECT_EQ(data_.GetMapRefusalOrNull(10), nullptr) << "stage 10 has a sound file of its own";
}

TEST_F(DataContainerTest, StageFilesAreParsedAtTheirFirstLookup) {
    // The mission table peeks at the first mission; the record's fault shows only when it is
    // looked up.
    root_.Write("MapData/0012.json", R"({"stageNum": 12, "missions": [80096], "tiles": [30, 30]})");
    engine::LogCapture log;
    data_.InitData();
    // 80096 % 10000 is 96, and 96 / 10 gives kind 9.
    EXPECT_EQ(data_.missionID()[11], 9);
    EXPECT_FALSE(log.Contains("MapData/0012"));
    EXPECT_EQ(data_.GetMapDataOrNULL(12), nullptr);
    EXPECT_TRUE(log.Contains("MapData/0012"));
    ASSERT_NE(data_.GetMapRefusalOrNull(12), nullptr);
    EXPECT_EQ(data_.GetMapDataOrNULL(12), nullptr) << "refused once, answered from then on";
    // Two lookups leave one line, so the second neither parses nor warns again.
    EXPECT_EQ(log.Lines().size(), 1u);
}

// Boot reads no stage file but the chosen stage's: a file written after InitData is what a
// later lookup reads.
TEST_F(DataContainerTest, AStageFileIsReadAtItsFirstLookupNotAtBoot) {
    data_.InitData();
    // Written after InitData, so only a read at the lookup itself can find it.
    root_.Write("MapData/0042.json", Stage(42, {60003}).ToJsonText());
    ASSERT_NE(data_.GetMapDataOrNULL(42), nullptr);
    EXPECT_EQ(data_.GetMapDataOrNULL(42)->missions, std::vector<std::int32_t>{60003});
    EXPECT_NE(data_.GetMapDataOrNULL(42), Base());
}

// The world map reads the table whenever it comes: it answers the same whichever records the
// game looked up before (refused ones, files too irregular to peek at, stages without a file).
TEST_F(DataContainerTest, TheMissionTableDoesNotDependOnWhatWasLookedUpBefore) {
    root_.Write("MapData/0012.json", R"({"stageNum": 12, "missions": [80096], "tiles": [30, 30]})");
    std::string text = Stage(13, {120053}).ToJsonText();  // its key spelt with an escape
    // To a JSON parser the escaped key is the same word, but a plain text search for it finds
    // nothing.
    text.replace(text.find("\"missions\""), 10, "\"\\u006dissions\"");
    root_.Write("MapData/0013.json", text);
    engine::LogCapture log;
    data_.InitData();
    // One stage of each sort: sound, without missions, refused, irregular, without a file, and the
    // last one.
    for (const int n : {10, 11, 12, 13, 42, 3600}) data_.GetMapDataOrNULL(n);
    DataContainer fresh;
    // This container looks up no record before its table is read, which makes it the measure for
    // the other one.
    fresh.InitData();
    ASSERT_EQ(data_.missionID().size(), 3601u);
    EXPECT_EQ(data_.missionID(), fresh.missionID());
    EXPECT_EQ(fresh.missionID()[11], 9) << "a refused file keeps the kind its first mission names";
    // 120053 % 10000 is 53, which gives kind 5.
    EXPECT_EQ(fresh.missionID()[12], 5);
    EXPECT_EQ(fresh.missionID()[41], 0) << "stage 42 stands on the base record";

    // Loaded again over a changed base record (the editor does so): every stage without a file
    // stands on the new one, whether it was looked up before or not.
    root_.Write("MapData/Base_Mapdata.json", Stage(0, {250092}).ToJsonText());
    data_.InitData();
    const StageMapData* base = Base();
    ASSERT_NE(base, nullptr);
    // Stage 42 was answered with the old base record before the reload, stage 43 was not asked
    // for.
    for (const int n : {42, 43}) EXPECT_EQ(data_.GetMapDataOrNULL(n), base) << n;
    EXPECT_EQ(data_.missionID()[41], 9);
    EXPECT_EQ(data_.missionID()[42], 9);
    DataContainer later;
    later.InitData();
    EXPECT_EQ(data_.missionID(), later.missionID());
}

TEST_F(DataContainerTest, MissionTableHoldsEachStagesFirstMissionKind) {
    data_.InitData();
    // The table is indexed by stage number less one and has one entry more than there are stages.
    ASSERT_EQ(data_.missionID().size(), 3601u);
    EXPECT_EQ(data_.missionID()[9], 9) << "stage 10: 25 OAK of colour 2";
    EXPECT_EQ(data_.missionID()[10], -1) << "stage 11 has no mission";
    EXPECT_EQ(data_.missionID()[3599], -1) << "a first entry of -1 is no mission";
    EXPECT_EQ(data_.missionID()[0], 0) << "stage 1 has the base record's NORMAL mission";
    // The extra entry belongs to number 3601, which has no file and takes the kind of the base
    // record.
    EXPECT_EQ(data_.missionID()[3600], 0);
}

TEST_F(DataContainerTest, BlockDataRowsBecomeProperties) {
    data_.InitData();
    const BlockProperty* box = data_.GetObstacleDataOrNULL(EID::BOX);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->depth, EDepth::NORMAL);
    EXPECT_TRUE(box->popProperty.SidePop && box->popProperty.BombPop && box->popProperty.Break);
    // Flags that the row leaves out are false.
    EXPECT_FALSE(box->moveProperty.Drop || box->popProperty.ColorPop);

    const BlockProperty* glass = data_.GetObstacleDataOrNULL(EID::GLASS_COLOR);
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(glass->depth, EDepth::NORMAL) << "the first row of a kind wins";
    EXPECT_TRUE(glass->popProperty.ColorPop);
    // Rows of one kind are not merged: the flag set in the second row does not appear.
    EXPECT_FALSE(glass->popProperty.AntiBomb);

    EXPECT_EQ(data_.GetObstacleDataOrNULL(EID::NORMAL), nullptr) << "no row, no property";
}

TEST(DataContainer, EachBlockDataFlagLandsInItsOwnProperty) {
    struct Case {
        const char* key;
        bool (*get)(const BlockProperty&);
    };
    // Pairs each key of the table with the property it must set; the names differ in places, as
    // with isBreak and Break.
    const Case cases[] = {
        {"swap", [](const BlockProperty& p) { return p.moveProperty.Swap; }},
        {"drop", [](const BlockProperty& p) { return p.moveProperty.Drop; }},
        {"AnotherDrop", [](const BlockProperty& p) { return p.moveProperty.AnotherDrop; }},
        {"AnotherSwap", [](const BlockProperty& p) { return p.moveProperty.AnotherSwap; }},
        {"colorPop", [](const BlockProperty& p) { return p.popProperty.ColorPop; }},
        {"bombPop", [](const BlockProperty& p) { return p.popProperty.BombPop; }},
        {"sidePop", [](const BlockProperty& p) { return p.popProperty.SidePop; }},
        {"sideColorPop", [](const BlockProperty& p) { return p.popProperty.SideColorPop; }},
        {"sideBombPop", [](const BlockProperty& p) { return p.popProperty.SideBombPop; }},
        {"isBreak", [](const BlockProperty& p) { return p.popProperty.Break; }},
        {"AnotherPop", [](const BlockProperty& p) { return p.popProperty.AnotherPop; }},
        {"AntiBomb", [](const BlockProperty& p) { return p.popProperty.AntiBomb; }},
    };
    for (const auto& c : cases) {
        // Each case gets a folder with a single row and a single flag, so no earlier flag can be
        // mistaken for this one.
        TempAssetRoot root;
        root.Write("BlockData.json", std::string(R"({"obstacleDatas": [{"id": "OAK", "depth": "TOP", ")") +
                                         c.key + R"(": true}]})");
        DataContainer data;
        data.InitData();
        const BlockProperty* p = data.GetObstacleDataOrNULL(EID::OAK);
        ASSERT_NE(p, nullptr) << c.key;
        EXPECT_TRUE(c.get(*p)) << c.key;
        // Exactly one of the twelve properties may be set, which rules out a key that sets a
        // second one as well.
        int on = 0;
        for (const auto& other : cases) on += other.get(*p) ? 1 : 0;
        EXPECT_EQ(on, 1) << c.key;
        EXPECT_EQ(p->depth, EDepth::TOP);
    }
}

TEST_F(DataContainerTest, BadBlockDataNamesAreLoggedAndTheirRowsSkipped) {
    // Row 0 has an id in the wrong case and row 1 an unknown depth. Row 2 is sound, and row 3
    // repeats its kind with a depth in the wrong case.
    root_.Write("BlockData.json", R"({"obstacleDatas": [
        {"id": "Box", "depth": "NORMAL"},
        {"id": "ICE", "depth": "UPPER"},
        {"id": "JAM", "depth": "FLOOR"},
        {"id": "JAM", "depth": "floor"}
    ]})");
    engine::LogCapture log;
    data_.InitData();
    EXPECT_EQ(data_.GetObstacleDataOrNULL(EID::BOX), nullptr) << "names are case-sensitive";
    EXPECT_EQ(data_.GetObstacleDataOrNULL(EID::ICE), nullptr);
    ASSERT_NE(data_.GetObstacleDataOrNULL(EID::JAM), nullptr);
    EXPECT_EQ(data_.GetObstacleDataOrNULL(EID::JAM)->depth, EDepth::FLOOR);
    // Rows are numbered from 0 in the messages.
    EXPECT_TRUE(log.Contains("row 0 skipped: id \"Box\""));
    EXPECT_TRUE(log.Contains("row 1 skipped: depth \"UPPER\""));
    EXPECT_TRUE(log.Contains("row 3 skipped: depth \"floor\"")) << "a later duplicate is checked too";
}

TEST(DataContainer, EveryShippedAssetLoadsWithoutAWord) {
    // This test has no fixture to reset the stage number, so it sets the launch value itself.
    StageManager::StageNumber = 0;
    engine::LogCapture log;
    DataContainer data;
    data.InitData();
    // The text after the check is evaluated only when it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

    const StageMapData* base = data.GetMapDataOrNULL(-2);
    ASSERT_NE(base, nullptr);
    // Every stage has its own record (the three multi-section examples come with the board
    // structure work); a number past the last stage has none.
    for (int n = 1; n <= 3600; ++n) {
        if (n >= 701 && n <= 703) continue;
        // A refused record is null and so differs from the base too, which is why the log is
        // checked once more after the loop.
        EXPECT_NE(data.GetMapDataOrNULL(n), base) << n;
    }
    // Records are parsed at their first lookup: none of them is refused either.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    EXPECT_EQ(data.GetMapDataOrNULL(3601), base);
    for (int k = 1; k <= 5; ++k) EXPECT_NE(data.GetBonusMapDataOrNull(k), nullptr) << k;
    EXPECT_NE(data.GetObstacleDataOrNULL(EID::BOX), nullptr);
    EXPECT_NE(data.GetTutorialNumber(1), -1);
    for (const int n : {1, 11, 3600}) {
        // Works out the kind from the full record, to compare it with what the table took from the
        // file.
        const int first = data.GetMapDataOrNULL(n)->missions.front();
        EXPECT_EQ(data.missionID()[static_cast<size_t>(n) - 1], (first % 10000) / 10) << n;
    }
}

TEST(DataContainer, MissingTablesAreLoggedAndLoadingGoesOn) {
    // Without any file each table is missing at once, and none of the gaps may stop the others
    // from being handled.
    TempAssetRoot empty;
    engine::LogCapture log;
    DataContainer data;
    data.InitData();
    EXPECT_EQ(data.GetMapDataOrNULL(5), nullptr) << "no base record: nothing to play";
    EXPECT_EQ(data.GetMapDataOrNULL(-1), nullptr);
    EXPECT_EQ(data.GetObstacleDataOrNULL(EID::BOX), nullptr);
    EXPECT_EQ(data.GetTutorialNumber(1), -1);
    EXPECT_EQ(data.GetBonusMapDataOrNull(1), nullptr);
    // The table keeps its full size without any data, so an index by stage stays valid; its
    // entries say that there is no mission.
    EXPECT_EQ(data.missionID().size(), 3601u);
    EXPECT_EQ(data.missionID()[0], -1);
    EXPECT_TRUE(log.Contains("Base stage record"));
    EXPECT_TRUE(log.Contains("Block data table \"BlockData\" is missing"));
    EXPECT_TRUE(log.Contains("Tutorial table \"PracticeTutorialData\" is missing"));
}

TEST_F(DataContainerTest, TutorialsAreFoundByStage) {
    data_.InitData();
    EXPECT_EQ(data_.GetTutorialNumber(10), 3) << "the first assignment of a stage wins";
    EXPECT_EQ(data_.GetTutorialNumber(9), -1);

    engine::LogCapture log;
    const PracticeTutorialDataList* steps = data_.GetTutorialDataListOrNull(10);
    ASSERT_NE(steps, nullptr);
    ASSERT_EQ(steps->pracTutoDatas.size(), 2u);
    EXPECT_EQ(steps->pracTutoDatas[1].swapPosition, 503);
    // Fetching the steps also logs which tutorial the stage has.
    EXPECT_TRUE(log.Contains("[DEBUG] 10 스테이지 튜토리얼 ID = 3"));

    EXPECT_EQ(data_.GetTutorialNumber(11), 5) << "assigned, although its step file is missing";
    EXPECT_EQ(data_.GetTutorialDataListOrNull(11), nullptr);
    EXPECT_EQ(data_.GetTutorialDataListOrNull(9), nullptr);
}

TEST_F(DataContainerTest, BonusRecordsAreDrawnAmongThoseLoaded) {
    data_.InitData();
    EXPECT_NE(data_.GetBonusMapDataOrNull(3), nullptr);
    EXPECT_EQ(data_.GetBonusMapDataOrNull(4), nullptr);
    std::set<int> drawn;
    // With three records drawn at even odds, 200 draws practically cannot miss one, so the set
    // shows the exact range.
    for (int i = 0; i < 200; ++i) drawn.insert(data_.GetRandomBounsMapNumber());
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

TEST_F(DataContainerTest, AGapInTheBonusNumbersIsReported) {
    // Two records remain, numbered 1 and 3, hence the 1 to 2 in the message.
    fs::remove(root_.dir() / "BonusMapData/B2.json");
    engine::LogCapture log;
    data_.InitData();
    EXPECT_FALSE(log.Contains("Bonus records")) << "the bonus records are read at their first use";
    // Record 3 is still found under its own number.
    EXPECT_NE(data_.GetBonusMapDataOrNull(3), nullptr);
    EXPECT_TRUE(log.Contains("Bonus records are not numbered 1 to 2 without gaps"));
}

TEST_F(DataContainerTest, ASecondInitDataKeepsWhatIsLoadedAndParsesTheBaseAnew) {
    data_.InitData();
    const StageMapData* stage10 = data_.GetMapDataOrNULL(10);
    const StageMapData* base = Base();

    // Both files change, but only the base is read again: stage 10 has already been looked up and
    // keeps its record.
    root_.Write("MapData/0010.json", Stage(10, {10003}).ToJsonText());
    root_.Write("MapData/Base_Mapdata.json", Stage(0, {20003}).ToJsonText());
    data_.InitData();
    EXPECT_EQ(data_.GetMapDataOrNULL(10), stage10);
    EXPECT_EQ(data_.GetMapDataOrNULL(10)->missions.front(), 250092);
    // The reload makes a new base object, so a pointer to the base has to be fetched again after
    // InitData.
    EXPECT_NE(Base(), base);
    EXPECT_EQ(Base()->missions.front(), 20003);
    // The editor's test record is renewed from the new base file as well.
    EXPECT_EQ(data_.GetMapDataOrNULL(-1)->missions.front(), 20003);
    EXPECT_EQ(data_.missionID().size(), 3601u);
}

TEST_F(DataContainerTest, SaveMapDataWritesARecordTheGameReadsBack) {
    const fs::path dir = root_.dir() / "work";
    fs::create_directories(dir);
    ResourceLoader::SetSaveFolder(dir);
    // The container is not given the editor, yet the result of saving appears in the editor's
    // text.
    MapEditor* editor = engine::GameObject::Create("editor")->AddComponent<MapEditor>();

    StageMapData record = Stage(7, {250092});
    // Each end names the position of the other: the object at 304 carries 802 * 1000 + 35, which
    // is 802035, and the one at 802 carries 304034.
    test::AddObject(record, 304, 802 * 1000 + 35, 601);  // a tunnel exit and its entrance
    test::AddObject(record, 802, 304 * 1000 + 34, 1);
    const auto saved = data_.SaveMapData(record);
    // Put back before the first ASSERT, which would leave the test and keep the folder set for
    // later ones.
    ResourceLoader::SetSaveFolder({});
    ASSERT_TRUE(saved) << saved.error;
    // Stage 7 is saved under its number filled up to four digits.
    EXPECT_EQ(*saved.value, dir / "0007.json");
    EXPECT_EQ(editor->SaveText(), "저장 완료");

    // Opened as binary so that the text is compared byte for byte.
    std::ifstream in(dir / "0007.json", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, record.ToJsonText());
    const auto back = StageMapData::Load(text, "0007.json");
    ASSERT_TRUE(back) << back.error;
    // Equal text alone would not show that the loader accepts the record, tunnel included, so it
    // is parsed and compared as well.
    EXPECT_EQ(*back.value, record);
}

}  // namespace game
