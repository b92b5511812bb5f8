// The shipped stage records (MapData/*, BonusMapData/*): they load, and their boards, spawn
// tables and missions make playable stages.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>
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

// The stages that introduce a kind of piece (most open that kind's tutorial page), with the kind.
const std::map<int, EID>& Showcases() {
    static const std::map<int, EID> showcases = {
        {7, EID::GOLD},           {11, EID::OAK},           {16, EID::DROP_RELIC1},   {21, EID::BOX},
        {26, EID::TABLET_FLOOR},  {31, EID::JAM},           {36, EID::SHIELD},        {41, EID::BIG_SIDE},
        {46, EID::BARRICADE},     {51, EID::RELIC_IN_INVISIBLE_BOX},                  {56, EID::INVISIBLE_BOX},
        {66, EID::BIG_SIDE_COLOR}, {81, EID::JAIL},         {91, EID::DROP_RELIC2},   {106, EID::CONNECTION},
        {111, EID::TUNNEL_ENTRANCE}, {121, EID::ACTINIARIA}, {131, EID::METAL_BOX},   {146, EID::BIG_SIDE_DIRECTION},
        {151, EID::RAIL},         {156, EID::RAIL_COVER},   {166, EID::SPECIAL_TILE}, {181, EID::CLAM},
        {201, EID::ICE},          {211, EID::METAL_OAK},    {241, EID::GIFTBOX},      {271, EID::BANDAGE},
        {296, EID::DOUBLE},       {301, EID::FIZZ},         {316, EID::TURN_BOX},     {321, EID::CHAMELEON},
        {341, EID::BOX_COLOR},    {346, EID::FACTION},      {361, EID::LAVA},         {366, EID::CREATOR_LAVA},
        {401, EID::TIMEBOMB_ICE}, {406, EID::TIMEBOMB_LAVA}, {441, EID::GLASS_COLOR}, {446, EID::CREATOR_BOMB},
        {501, EID::GEAR},         {641, EID::TABLET}};
    return showcases;
}

// Kinds a stage holds: its placed pieces and the kinds its missions ask for.
std::set<EID> KindsOf(const StageMapData& d) {
    std::set<EID> kinds;
    for (const auto& o : Codec::DecodeObjects(d)) kinds.insert(o.kind == EID::TUNNEL_EXIT ? EID::TUNNEL_ENTRANCE : o.kind);
    for (const auto v : d.missions) kinds.insert(Codec::DecodeKindEntry(v).kind);
    for (const EID plain : {EID::NORMAL, EID::HORIZONTAL, EID::VERTICAL, EID::RHOMBUS, EID::X, EID::COLOR_BOMB, EID::FISH})
        kinds.erase(plain);
    return kinds;
}

TEST(MapData, EveryStageNumberHasItsOwnRecord) {
    std::set<int> stages, bonus;
    bool base = false;
    for (const auto& s : Records()) {
        if (s.path == "MapData/Base_Mapdata") base = true;
        else (s.bonus ? bonus : stages).insert(s.number);
        EXPECT_EQ(s.record.stageNum, s.number) << s.path << ": stageNum names the file";
    }
    EXPECT_TRUE(base);
    std::set<int> expected;
    for (int n = 1; n <= 3600; ++n) expected.insert(n);
    EXPECT_EQ(stages, expected);
    EXPECT_EQ(bonus, (std::set<int>{1, 2, 3, 4, 5}));
}

// The section check answers by the first mission's kind; each kind the board answers for (the
// relics that pull the view along, tablets and big objects by their left-top cell) has a stage
// of several sections that asks for it first, one of them laid out two by two.
TEST(MapData, SectionStagesAskFirstForEachKindTheBoardAnswersFor) {
    struct Case {
        int stage;
        EID first;
        int mapSize;
        std::vector<std::int32_t> order;
    };
    const Case cases[] = {{701, EID::DROP_RELIC1, 12, {0, 1}},
                          {702, EID::TABLET, 22, {0, 10, 11, 1}},
                          {703, EID::BIG_SIDE, 21, {0, 10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const auto it = std::find_if(Records().begin(), Records().end(),
                                     [&](const Shipped& s) { return !s.bonus && s.number == c.stage; });
        ASSERT_NE(it, Records().end());
        ASSERT_FALSE(it->record.missions.empty());
        EXPECT_EQ(Codec::DecodeKindEntry(it->record.missions[0]).kind, c.first);
        EXPECT_EQ(it->record.mapSize, c.mapSize);
        EXPECT_EQ(it->record.multimapOrder, c.order);
    }
}

// A section that holds none of the first mission's pieces counts as done at the first rest, so
// the view would leave it unplayed. Relics are the exception: they come in and move on.
TEST(MapData, EverySectionInThePlayOrderHoldsSomeOfTheFirstMission) {
    for (const auto& s : Records()) {
        if (s.bonus || s.record.multimapOrder.size() < 2 || s.record.missions.empty()) continue;
        const EID first = Codec::DecodeKindEntry(s.record.missions[0]).kind;
        if (first == EID::DROP_RELIC1 || first == EID::DROP_RELIC2 || first == EID::DROP_RELIC3) continue;
        std::map<std::int32_t, int> perSection;
        for (const auto& o : Codec::DecodeObjects(s.record))
            if (o.kind == first)
                ++perSection[Codec::EncodeSection({o.cell.x / Codec::kSectionCells, o.cell.y / Codec::kSectionCells})];
        for (const std::int32_t section : s.record.multimapOrder)
            EXPECT_GT(perSection[section], 0) << s.path << ": section " << section << " has no "
                                              << EnumNames::NameOf(first).value_or("?");
    }
}

TEST(MapData, AShowcaseStageAsksForTheKindItIntroduces) {
    for (const auto& s : Records()) {
        if (s.bonus) continue;
        const auto it = Showcases().find(s.number);
        if (it == Showcases().end()) continue;
        bool asked = false;
        for (const auto v : s.record.missions) asked = asked || Codec::DecodeKindEntry(v).kind == it->second;
        // Walls, tunnels, rails, their covers, gears, creators, the facing object, faction groups
        // and spawn cells yield no mission item: their stages ask for others.
        static const std::set<EID> uncounted = {
            EID::GEAR, EID::BIG_SIDE_DIRECTION, EID::CREATOR_LAVA, EID::CREATOR_BOMB, EID::BARRICADE,
            EID::TUNNEL_ENTRANCE, EID::RAIL, EID::RAIL_COVER, EID::SPECIAL_TILE, EID::FACTION};
        EXPECT_EQ(asked, !uncounted.contains(it->second)) << s.path;
        int placed = 0;
        for (const auto& o : Codec::DecodeObjects(s.record)) placed += o.kind == it->second;
        // Relics come in through the start cells; every other kind is on the board from the start.
        if (it->second != EID::DROP_RELIC1 && it->second != EID::DROP_RELIC2) {
            EXPECT_GT(placed, 0) << s.path;
        }
    }
}

TEST(MapData, EachKindComesAloneOnItsFirstStage) {
    // Walking the stages in order, no stage brings two new kinds at once (a lava creator brings
    // its lava, a tablet its sand and a rail cover its rail: those come before them).
    std::map<int, const StageMapData*> byNumber;
    for (const auto& s : Records())
        if (!s.bonus && s.number > 0) byNumber[s.number] = &s.record;
    std::set<EID> seen;
    std::map<EID, int> first;
    for (const auto& [n, record] : byNumber) {
        std::vector<EID> fresh;
        for (const EID k : KindsOf(*record))
            if (!seen.contains(k)) fresh.push_back(k);
        EXPECT_LE(fresh.size(), 1u) << "stage " << n << " brings several new kinds";
        for (const EID k : fresh) {
            seen.insert(k);
            first[k] = n;
        }
    }
    // Each showcase is the first stage with its kind, or the kind came alone earlier.
    for (const auto& [n, kind] : Showcases()) {
        ASSERT_TRUE(first.contains(kind)) << n;
        EXPECT_LE(first[kind], n) << "stage " << n;
    }
    // Every kind of the block data table is on some stage, but the gear core (the board puts it
    // in every gear's centre) and the third relic (it comes only from special spawn cells with a
    // spawn table of their own, which no scene carries yet). Coin boxes are on the bonus maps.
    for (const auto& s : Records())
        if (s.bonus)
            for (const EID k : KindsOf(s.record)) seen.insert(k);
    for (int id = 0; id < 64; ++id) {
        const EID kind = static_cast<EID>(id);
        if (!Data().GetObstacleDataOrNULL(kind) || kind == EID::GEAR_CORE || kind == EID::DROP_RELIC3) continue;
        EXPECT_TRUE(seen.contains(kind)) << "no stage holds " << EnumNames::NameOf(kind).value_or("?");
    }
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
        // A tunnel entrance hands its block on to the exit, wherever that is.
        std::map<std::pair<int, int>, std::pair<int, int>> tunnels;
        for (const auto& o : Codec::DecodeObjects(s.record))
            if (o.kind == EID::TUNNEL_ENTRANCE) {
                const auto exit = Codec::TunnelPartner(o);
                tunnels[{o.cell.x, o.cell.y}] = {exit.x, exit.y};
            }
        int starts = 0;
        for (int y = 0; y < b.size.height; ++y) {
            for (int x = 0; x < b.size.width; ++x) {
                const auto t = b.At(x, y);
                if (t.kind == ETileKind::VOID) continue;
                if (t.kind == ETileKind::START) ++starts;
                // Follow the drop directions: the way must end in an END cell.
                int cx = x, cy = y, steps = 0;
                while (b.At(cx, cy).kind != ETileKind::END && steps++ < 100) {
                    if (auto tunnel = tunnels.find({cx, cy}); tunnel != tunnels.end()) {
                        std::tie(cx, cy) = tunnel->second;
                        continue;
                    }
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
                case EID::JAM:         // every cell the jam spreads into counts
                case EID::ACTINIARIA:  // every hit counts; the anemone stays
                    EXPECT_FALSE(s.bonus) << s.path;
                    EXPECT_GT(placed[m.kind], 0) << s.path;
                    break;
                case EID::DROP_RELIC1:
                case EID::DROP_RELIC2:
                    // Dropped in through the start cells while the mission is open.
                    EXPECT_FALSE(s.bonus) << s.path;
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

TEST(MapData, EveryPieceThatStaysPutHasANeighbourThatBlocksFallInto) {
    // Blocks come in at START cells and fall along the drop direction or, where that way is
    // shut, slide one cell aside of it. A piece that neither falls nor lets blocks through can only be
    // worn down from a neighbouring cell that blocks reach; without one it is stuck for good.
    for (const auto& s : Records()) {
        const Board b{Codec::BoardCells(Codec::DecodeMapSize(s.record.mapSize)), &s.record};
        const int w = b.size.width, h = b.size.height;
        std::vector<bool> blocking(static_cast<size_t>(w * h)), fed(static_cast<size_t>(w * h));
        const auto at = [w](int x, int y) { return static_cast<size_t>(y * w + x); };
        for (const auto& o : Codec::DecodeObjects(s.record)) {
            const BlockProperty* p = Data().GetObstacleDataOrNULL(o.kind);
            if (!p) continue;
            const bool stays = (p->depth == EDepth::NORMAL && !p->moveProperty.Drop) ||
                               (p->depth == EDepth::TOP && !p->moveProperty.AnotherDrop);
            if (stays) blocking[at(o.cell.x, o.cell.y)] = true;
        }
        const auto open = [&](int x, int y) {
            return b.Inside(x, y) && b.At(x, y).kind != ETileKind::VOID && !blocking[at(x, y)];
        };
        for (bool grew = true; grew;) {
            grew = false;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    if (!open(x, y) || fed[at(x, y)]) continue;
                    bool reach = b.At(x, y).kind == ETileKind::START;
                    // Fed from the cell upstream of its drop direction, or from either side of it.
                    const auto step = StepOf(b.At(x, y).drop);
                    const int ux = x - step.dx, uy = y - step.dy;
                    for (int k = -1; k <= 1 && !reach; ++k) {
                        const int fx = ux + k * step.dy, fy = uy + k * step.dx;
                        reach = open(fx, fy) && fed[at(fx, fy)];
                    }
                    if (reach) fed[at(x, y)] = grew = true;
                }
            }
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (!blocking[at(x, y)]) continue;
                bool reached = false;
                for (const auto& [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}})
                    reached = reached || (open(x + dx, y + dy) && fed[at(x + dx, y + dy)]);
                EXPECT_TRUE(reached) << s.path << ": the piece on (" << x << ", " << y << ") is out of reach";
            }
        }
    }
}

}  // namespace game
