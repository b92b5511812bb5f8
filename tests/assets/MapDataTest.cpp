// The shipped stage records (MapData/*, BonusMapData/*): they load, and their boards, spawn
// tables and missions make playable stages.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "_Module/DataContainer.h"
#include "_Module/EnumNames.h"
#include "_Module/StageMapCodec.h"
#include "_Module/StageMapData.h"
#include "_Module/StageMapValidator.h"
#include "engine/Assets.h"
#include "engine/LogCapture.h"

namespace game {

namespace {

namespace fs = std::filesystem;
using Codec = StageMapCodec;

struct Shipped {
    std::string path;  // asset path, e.g. "MapData/0003"
    int number = 0;    // the number the file name gives
    bool bonus = false;
    StageMapData record;
};

std::vector<Shipped> ShippedRecords() {
    std::vector<Shipped> out;
    for (const char* folder : {"MapData", "BonusMapData"}) {
        for (const auto& entry : fs::directory_iterator(engine::Assets::Root() / folder)) {
            if (entry.path().extension() != ".json") continue;
            const std::string stem = entry.path().stem().string();
            Shipped s;
            s.path = std::string(folder) + "/" + stem;
            s.bonus = std::string(folder) == "BonusMapData";
            s.number = stem == "Base_Mapdata" ? 0 : std::stoi(s.bonus ? stem.substr(1) : stem);
            const auto text = engine::Assets::ReadText(s.path);
            auto r = StageMapData::Load(text.value_or(""), s.path);
            EXPECT_TRUE(r) << r.error;
            if (r) s.record = std::move(*r.value);
            out.push_back(std::move(s));
        }
    }
    return out;
}

const std::vector<Shipped>& Records() {
    static const std::vector<Shipped> records = ShippedRecords();
    return records;
}

const DataContainer& Data() {
    static const std::unique_ptr<DataContainer> data = [] {
        auto d = std::make_unique<DataContainer>();
        d->InitData();
        return d;
    }();
    return *data;
}

struct Board {
    Codec::Size size;
    const StageMapData* record;
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < size.width && y < size.height; }
    Codec::Tile At(int x, int y) const {
        return Codec::DecodeTile(record->tiles[Codec::TileIndex({x, y}, size.width)]);
    }
};

std::set<int> NormalSpawnColours(const StageMapData& d) {
    std::set<int> colours;
    for (const auto v : d.basicBlocks) {
        const auto e = Codec::DecodeKindEntry(v);
        if (e.kind == EID::NORMAL) colours.insert(static_cast<int>(e.color));
    }
    return colours;
}

}  // namespace

TEST(MapData, TheShippedStagesAreNumberedFromOneWithoutGaps) {
    std::set<int> stages, bonus;
    bool base = false;
    for (const auto& s : Records()) {
        if (s.path == "MapData/Base_Mapdata") base = true;
        else (s.bonus ? bonus : stages).insert(s.number);
        EXPECT_EQ(s.record.stageNum, s.number) << s.path << ": stageNum names the file";
    }
    EXPECT_TRUE(base);
    // The first stages in a row, then the stages that show one obstacle kind each.
    EXPECT_EQ(stages, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 46, 61, 111, 151, 361, 401, 441, 501, 561}));
    EXPECT_EQ(bonus, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST(MapData, EveryRecordPassesTheRecordCheck) {
    for (const auto& s : Records()) {
        const auto problem = StageMapValidator::Check(s.record);
        EXPECT_FALSE(problem) << s.path << ": " << problem.value_or("");
    }
}

TEST(MapData, EveryCellFallsIntoAnEndCellAndEveryColumnIsFed) {
    for (const auto& s : Records()) {
        const Board b{Codec::BoardCells(Codec::DecodeMapSize(s.record.mapSize)), &s.record};
        int starts = 0;
        for (int y = 0; y < b.size.height; ++y) {
            for (int x = 0; x < b.size.width; ++x) {
                const auto t = b.At(x, y);
                if (t.kind == ETileKind::VOID) continue;
                if (t.kind == ETileKind::START) ++starts;
                // Follow the drop directions: the way must end in an END cell.
                int cx = x, cy = y, steps = 0;
                while (b.At(cx, cy).kind != ETileKind::END && steps++ < 100) {
                    const auto step = StepOf(b.At(cx, cy).drop);
                    cx += step.dx;
                    cy += step.dy;
                    ASSERT_TRUE(b.Inside(cx, cy) && b.At(cx, cy).kind != ETileKind::VOID)
                        << s.path << ": blocks of cell (" << x << ", " << y << ") fall nowhere";
                }
                EXPECT_EQ(b.At(cx, cy).kind, ETileKind::END) << s.path;
                // A cell with nothing upstream must make blocks; one under a void is fed sideways.
                const auto back = StepOf(ReverseOf(t.drop));
                if (!b.Inside(x + back.dx, y + back.dy)) {
                    EXPECT_EQ(t.kind, ETileKind::START)
                        << s.path << ": cell (" << x << ", " << y << ") is never filled";
                }
            }
        }
        EXPECT_GT(starts, 0) << s.path;
    }
}

TEST(MapData, SpawnTablesUseTheFirstColoursAndMissionsCanBeMet) {
    for (const auto& s : Records()) {
        const auto colours = NormalSpawnColours(s.record);
        ASSERT_GE(colours.size(), 3u) << s.path;
        ASSERT_LE(colours.size(), 5u) << s.path;
        // Pieces stored without colour draw from the first n colours: the spawn must use those.
        EXPECT_EQ(*colours.rbegin(), static_cast<int>(colours.size()) - 1) << s.path;

        std::map<EID, int> placed;
        for (const auto& o : Codec::DecodeObjects(s.record)) {
            ++placed[o.kind];
            const bool coloured = o.kind == EID::NORMAL || o.kind == EID::HORIZONTAL ||
                                  o.kind == EID::VERTICAL || o.kind == EID::RHOMBUS ||
                                  o.kind == EID::X || o.kind == EID::FISH;
            if (coloured && o.color != static_cast<int>(EColor::NONE)) {
                EXPECT_TRUE(colours.contains(o.color)) << s.path << ": colour " << o.color;
            }
        }

        ASSERT_FALSE(s.record.missions.empty()) << s.path << ": an empty list is cleared at once";
        for (const auto v : s.record.missions) {
            const auto m = Codec::DecodeKindEntry(v);
            EXPECT_GT(m.amount, 0) << s.path;
            switch (m.kind) {
                case EID::NORMAL:
                    EXPECT_FALSE(s.bonus) << s.path;
                    EXPECT_TRUE(colours.contains(static_cast<int>(m.color))) << s.path;
                    break;
                case EID::COIN_BOX:
                    // Coin boxes never lower a mission: the bonus stage ends by its clock.
                    EXPECT_TRUE(s.bonus) << s.path;
                    EXPECT_GT(placed[EID::COIN_BOX], 0) << s.path;
                    break;
                default:
                    EXPECT_FALSE(s.bonus) << s.path;
                    EXPECT_EQ(placed[m.kind], m.amount) << s.path << ": every placed piece counts once";
            }
        }
        if (s.bonus) {
            EXPECT_GE(s.record.moveCount, 60) << s.path << ": the clock, not the moves, ends it";
        } else {
            EXPECT_TRUE(s.record.moveCount >= 15 && s.record.moveCount <= 30) << s.path;
        }
    }
}

TEST(MapData, PlacedPiecesStandOnPlayableCellsOnePerLayer) {
    for (const auto& s : Records()) {
        const Board b{Codec::BoardCells(Codec::DecodeMapSize(s.record.mapSize)), &s.record};
        std::set<std::pair<int, int>> taken;  // cell code, layer
        for (const auto& o : Codec::DecodeObjects(s.record)) {
            EXPECT_NE(b.At(o.cell.x, o.cell.y).kind, ETileKind::VOID)
                << s.path << ": piece on void cell (" << o.cell.x << ", " << o.cell.y << ")";
            const BlockProperty* p = Data().GetObstacleDataOrNULL(o.kind);
            const int layer = p ? static_cast<int>(p->depth) : static_cast<int>(EDepth::NORMAL);
            EXPECT_TRUE(taken.insert({Codec::EncodeCell(o.cell), layer}).second)
                << s.path << ": two pieces on one layer of (" << o.cell.x << ", " << o.cell.y << ")";
        }
    }
}

}  // namespace game
