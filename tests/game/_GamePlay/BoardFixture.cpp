/*
 * Turns board texts into stage records, serves those records together with hand-made block
 * properties, and runs a board on them in a small scene. Build parses the text, stores the record
 * under a stage number, hands the spawn entries to the stage manager and then starts the managers,
 * which get their data through the current BoardDataSource. DumpBoard goes the other way, from
 * live cells to text that tests can compare. The scripted block manager sits in the same scene,
 * counts calls and replaces chosen answers. SetUp and TearDown install and remove the shared data
 * source around each test.
 */
#include "game/_GamePlay/BoardFixture.h"

#include <gtest/gtest.h>

#include <sstream>

#include "_GamePlay/BoardSound.h"
#include "_GamePlay/BoardTemplates.h"
#include "_GamePlay/CameraWork.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/HintInfo.h"
#include "_GamePlay/ProcessWide.h"
#include "_GamePlay/TurnLoopSeam.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/LogicStates/ObstacleLogic.h"
#include "_Module/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Haptics.h"

using namespace game;

namespace boardtest {

namespace {

constexpr int kSection = 9;
// Tile codes are drop * 10 + kind, so 31 is drop 3 (down) with kind 1 (VOID).
constexpr std::int32_t kVoidDown = 31;

// The numbers match the positions in ColourLetter's string, so the two must change together. The
// result -1 marks a character that is no colour.
int ColourOfLetter(char c) {
    switch (c) {
        case 'r': return 0;
        case 'y': return 1;
        case 'g': return 2;
        case 'b': return 3;
        case 'p': return 4;
        case 'o': return 5;
        case 'n': return 6;
        default: return -1;
    }
}

// A single colour letter is tried first and anything else is read as a number, so "b" and "3" both
// give 3. Text that starts with no number makes std::stoi throw.
int ParseColour(const std::string& token) {
    if (token.size() == 1 && ColourOfLetter(token[0]) >= 0) return ColourOfLetter(token[0]);
    return std::stoi(token);
}

std::vector<std::string> Split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

struct GridCell {
    std::int32_t tile = kVoidDown;
    char piece = '-';
};

// Reads a token from left to right: cell, optional arrow, optional piece. "S<r" gives kind 2 and
// drop 1, so tile 12 with piece r, while ".r" has no arrow, keeps drop 3 and gives tile 30. The
// token must not be empty, which Split guarantees.
GridCell ParseToken(const std::string& token) {
    GridCell cell;
    int kind = -1;
    switch (token[0]) {
        case '.': kind = 0; break;
        case '#': kind = 1; break;
        case 'S': kind = 2; break;
        case 'E': kind = 3; break;
        case 'L': kind = 4; break;
        // The default cell is returned, so parsing goes on with a VOID cell after the failure is
        // recorded.
        default: ADD_FAILURE() << "unknown cell '" << token << "'"; return cell;
    }
    size_t i = 1;
    int drop = 3;
    if (i < token.size()) {
        switch (token[i]) {
            case '^': drop = 0, ++i; break;
            case '<': drop = 1, ++i; break;
            case '>': drop = 2, ++i; break;
            case 'v': drop = 3, ++i; break;
            default: break;
        }
    }
    cell.tile = drop * 10 + kind;
    if (i < token.size()) cell.piece = token[i++];
    if (i != token.size()) ADD_FAILURE() << "cell token '" << token << "' is too long";
    return cell;
}

// The three lists are parallel: one object is one index across all of them, so rows must be added
// only as a whole.
void AddRow(StageMapData& r, std::int32_t xy, std::int32_t etcId, std::int32_t colorHp) {
    r.object_XY.push_back(xy);
    r.object_EtcID.push_back(etcId);
    r.object_ColorHp.push_back(colorHp);
}

}  // namespace

std::string Rows(std::initializer_list<std::string_view> rows) {
    std::string out;
    for (std::string_view row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i) out += ' ';
            out += '.';
            out += row[i];
        }
        out += '\n';
    }
    return out;
}

// Colours outside 0 to 6 become '?' instead of reading past the string.
char ColourLetter(EColor color) {
    static const char letters[] = "rygbpon";
    const int i = static_cast<int>(color);
    return i >= 0 && i <= 6 ? letters[i] : '?';
}

// A new StageInfo replaces the old one, so entries from an earlier board do not pile up.
void SetSpawn(StageManager& stage, const std::vector<SpawnEntry>& entries) {
    stage.stageInfo = std::make_shared<StageInfo>();
    for (const auto& e : entries)
        stage.stageInfo->AddBasicBlock(std::make_shared<BlockInfo>(e.info), static_cast<float>(e.weight));
}

std::string Picture(const std::vector<std::string>& rows) {
    std::string out;
    for (size_t y = 0; y < rows.size(); ++y) {
        const auto tokens = Split(rows[y]);
        for (size_t x = 0; x < tokens.size(); ++x) {
            out += x ? " ." : ".";
            // Fillers depend on x + y: even gives yellow, odd gives green. The first row "r . b"
            // therefore becomes ".r .g .b".
            out += tokens[x] == "." ? ((x + y) % 2 ? 'g' : 'y') : tokens[x][0];
        }
        out += '\n';
    }
    return out;
}

// Works in two passes. All lines are read first, because the board width is known only when the
// longest row is, and object lines wait in a list so that their rows follow the grid's pieces
// wherever they stand in the text.
ParsedBoard ParseBoard(std::string_view text) {
    ParsedBoard out;
    std::vector<std::vector<GridCell>> grid;
    std::vector<std::vector<std::string>> objectLines;
    bool orderGiven = false;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        const auto tokens = Split(line);
        if (tokens.empty() || tokens[0].rfind("//", 0) == 0) continue;
        if (tokens[0] == "colours:") {
            for (size_t i = 1; i < tokens.size(); ++i) {
                SpawnEntry e;
                e.weight = 10;
                e.info.ID = EID::NORMAL;
                e.info.color = static_cast<EColor>(ParseColour(tokens[i]));
                out.spawn.push_back(e);
                // The record packs the weight 10 and the colour into one number, so b is stored as
                // 100003.
                out.record.basicBlocks.push_back(10 * 10000 + ParseColour(tokens[i]));
            }
        } else if (tokens[0] == "order:") {
            orderGiven = true;
            for (size_t i = 1; i < tokens.size(); ++i) out.record.multimapOrder.push_back(std::stoi(tokens[i]));
        } else if (tokens[0] == "@" || tokens[0] == "!") {
            objectLines.push_back(tokens);
        } else {
            std::vector<GridCell> row;
            for (const auto& t : tokens) row.push_back(ParseToken(t));
            grid.push_back(row);
        }
    }
    size_t columns = 0;
    for (const auto& row : grid) columns = std::max(columns, row.size());
    // Rounds up to whole sections, and an empty grid still gets one. Ten columns give (10 + 8) / 9
    // = 2 sections across; with nine rows or fewer, mapSize is 21.
    const int sx = std::max<int>(1, static_cast<int>((columns + kSection - 1) / kSection));
    const int sy = std::max<int>(1, static_cast<int>((grid.size() + kSection - 1) / kSection));
    out.record.mapSize = sx * 10 + sy;
    if (!orderGiven) out.record.multimapOrder = {0};
    const int width = sx * kSection, height = sy * kSection;
    // Every cell starts as VOID and the grid writes over it, which covers short rows and missing
    // rows.
    out.record.tiles.assign(static_cast<size_t>(width * height), kVoidDown);
    for (size_t y = 0; y < grid.size(); ++y) {
        for (size_t x = 0; x < grid[y].size(); ++x) {
            const GridCell& c = grid[y][x];
            out.record.tiles[y * static_cast<size_t>(width) + x] = c.tile;
            // A position is stored as x * 100 + y, so column 3, row 4 is 304.
            const std::int32_t xy = static_cast<std::int32_t>(x * 100 + y);
            if (c.piece == '_') AddRow(out.record, xy, static_cast<int>(EID::BLANK), 1);
            else if (c.piece == '?') AddRow(out.record, xy, 0, 601);
            else if (ColourOfLetter(c.piece) >= 0) AddRow(out.record, xy, 0, ColourOfLetter(c.piece) * 100 + 1);
            else if (c.piece != '-') ADD_FAILURE() << "unknown piece '" << c.piece << "'";
        }
    }
    for (const auto& t : objectLines) {
        if (t[0] == "!") {
            if (t.size() != 4) {
                ADD_FAILURE() << "a stored row needs three numbers";
                continue;
            }
            // The numbers go in unchecked, so a test can store rows that the other line forms
            // could not express.
            AddRow(out.record, std::stoi(t[1]), std::stoi(t[2]), std::stoi(t[3]));
            continue;
        }
        if (t.size() < 3 || t[1].find(',') == std::string::npos) {
            ADD_FAILURE() << "an object row needs a cell and a kind";
            continue;
        }
        const int x = std::stoi(t[1].substr(0, t[1].find(','))), y = std::stoi(t[1].substr(t[1].find(',') + 1));
        const auto kind = EnumNames::FromName<EID>(t[2]);
        if (!kind) {
            ADD_FAILURE() << "unknown kind " << t[2];
            continue;
        }
        // Left-out values fall back to colour 6, hp 1 and etc 0, giving 601. For "@ 3,4 BOX r 2 1"
        // the row is 304, the number of BOX plus 1000, and 2, since r is colour 0.
        const int colour = t.size() > 3 ? ParseColour(t[3]) : 6;
        const int hp = t.size() > 4 ? std::stoi(t[4]) : 1;
        const int etc = t.size() > 5 ? std::stoi(t[5]) : 0;
        AddRow(out.record, x * 100 + y, static_cast<int>(*kind) + etc * 1000, hp + colour * 100);
    }
    return out;
}

// The size comes from the largest cell coordinates, so a board without cells gives an empty
// string.
std::string DumpBoard(const TileManager& board) {
    int width = 0, height = 0;
    for (const auto& h : board.tileDictionary.Ordered()) {
        if (!h) continue;
        width = std::max(width, h->Matrix().x + 1);
        height = std::max(height, h->Matrix().y + 1);
    }
    return DumpBoard(board, width, height);
}

std::string DumpBoard(const TileManager& board, int width, int height) {
    std::string out;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const GameTile* cell = board.GetTileOrNull({x, y});
            if (x) out += ' ';
            if (!cell) {
                // No cell object exists at this position, which is different from a VOID cell,
                // written as '#'.
                out += '?';
                continue;
            }
            out += ".#SEL"[static_cast<int>(cell->TileKind())];
            // DOWN is left out, as the parser assumes it. The mask keeps the index inside the four
            // arrows.
            if (cell->DropDirection() != EDirection::DOWN) out += "^<>v"[static_cast<int>(cell->DropDirection()) & 3];
            const GameBlock* b = cell->NormalBlock();
            // The '*' for special kinds is for comparing only: ParseBoard rejects it as a piece.
            out += !b ? '-' : b->id == EID::NORMAL ? ColourLetter(b->color) : '*';
        }
        out += '\n';
    }
    return out;
}

// ---------------------------------------------------------------- data

namespace {
BlockProperty Make(EDepth depth, BlockMoveProperty move, BlockPopProperty pop) {
    BlockProperty p;
    p.depth = depth;
    p.moveProperty = move;
    p.popProperty = pop;
    return p;
}
}  // namespace

FixtureData::FixtureData() {
    // The fixture's own block data: enough kinds for the layers that board set-up meets.
    const BlockMoveProperty fixed{};                          // neither swaps nor falls
    const BlockMoveProperty passable{false, false, true, true};  // lets its cell's block move
    const BlockPopProperty hard{true, true, false, true, true, false, false, false};
    const BlockPopProperty lying{false, false, false, true, true, true, false, false};
    // Kinds not listed here, NORMAL among them, have no entry, and GetObstacleDataOrNULL answers
    // null for them. A test that needs another kind must add it to blockData first.
    blockData[EID::BOX] = Make(EDepth::NORMAL, fixed, hard);
    blockData[EID::LAVA] = Make(EDepth::NORMAL, fixed, hard);
    blockData[EID::JAIL] = Make(EDepth::TOP, fixed, lying);
    blockData[EID::ICE] = Make(EDepth::TOP, fixed, lying);
    blockData[EID::BANDAGE] = Make(EDepth::TOP, fixed, lying);
    blockData[EID::CONNECTION] = Make(EDepth::TOP, fixed, lying);
    blockData[EID::GOLD] = Make(EDepth::FLOOR, passable, lying);
    blockData[EID::TABLET_FLOOR] = Make(EDepth::FLOOR, passable, lying);
    blockData[EID::JAM] = Make(EDepth::FLOOR, passable, lying);
    blockData[EID::RELIC_IN_INVISIBLE_BOX] = Make(EDepth::NORMAL, fixed, hard);
    blockData[EID::BIG_SIDE] = Make(EDepth::NORMAL, fixed, hard);
    blockData[EID::BIG_SIDE_COLOR] = Make(EDepth::NORMAL, fixed, hard);
    blockData[EID::BIG_SIDE_DIRECTION] = Make(EDepth::NORMAL, fixed, hard);
    blockData[EID::GEAR] = Make(EDepth::FLOOR, passable, lying);
    blockData[EID::GEAR_CORE] = Make(EDepth::NORMAL, fixed, hard);
    blockData[EID::TABLET] = Make(EDepth::TABLET, passable, lying);
}

// The pointer refers into the map. Adding other stages leaves it valid, but storing the same
// number again overwrites the record it points to.
const StageMapData* FixtureData::GetMapDataOrNULL(int stageNum) const {
    auto it = maps.find(stageNum);
    return it == maps.end() ? nullptr : &it->second;
}

const StageMapData* FixtureData::GetBonusMapDataOrNull(int number) const {
    auto it = bonusMaps.find(number);
    return it == bonusMaps.end() ? nullptr : &it->second;
}

const BlockProperty* FixtureData::GetObstacleDataOrNULL(EID id) const {
    auto it = blockData.find(id);
    return it == blockData.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------- scripted block manager

bool ScriptedBlockManager::PopCheck(bool isFirst) {
    ++popChecks;
    // The real match search is never run, so nothing matches unless the test supplies an answer.
    return popAnswer ? popAnswer(isFirst) : false;
}

// Keeps a copy of the argument of each call before the real recolouring runs, so a test can
// compare calls one by one.
void ScriptedBlockManager::ChangeColorToMapSetting(const std::vector<Vector2Int>& fixedCells) {
    ++recolours;
    recolourFixedCells.push_back(fixedCells);
    BlockManager::ChangeColorToMapSetting(fixedCells);
}

void ScriptedBlockManager::RegisterRainbow(EColor color, EID targetID, GameBlock* block, bool isJam) {
    ++rainbowRuns;
    rainbowBomb = block;
    rainbowColour = color;
    // Without realRainbow the request ends here: bomb and colour are noted, but the base class is
    // not called.
    if (realRainbow) BlockManager::RegisterRainbow(color, targetID, block, isJam);
}

std::shared_ptr<HintInfo> ScriptedBlockManager::HintCheck() {
    ++hintChecks;
    // The real search is skipped. An unset script counts as a yes, and the hint handed out is an
    // empty HintInfo, so only null or not null carries meaning.
    return !hintAnswer || hintAnswer() ? std::make_shared<HintInfo>() : nullptr;
}

// ---------------------------------------------------------------- scene

void BoardTest::SetUp() {
    EngineTest::SetUp();
    ProcessWide::Reset();
    // The source is set before the managers are created, so they never meet an earlier test's
    // data.
    BoardDataSource::SetCurrent(&data);
    BoardSound::SetPlayer(nullptr);
    engine::Haptics::ResetPlayed();
    BoardTemplates::Register();

    boardRoot = engine::GameObject::Create("Board");
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    pool = managers->AddComponent<DynamicObjectPool>();
    // The pool's three lists are parallel, with one parent and one buffer size per template key.
    // The keys exist only once the templates are registered, and the lists are complete before
    // Init runs. A buffer of 0 asks for no blocks in advance.
    pool->_objectPrefabs = BoardTemplates::Keys();
    pool->_objectParents.assign(pool->_objectPrefabs.size(), engine::Handle<engine::GameObject>(boardRoot));
    pool->_amountToBuffer.assign(pool->_objectPrefabs.size(), 0);
    pool->Init();
    board = managers->AddComponent<TileManager>();
    blocks = managers->AddComponent<ScriptedBlockManager>();
    stage = managers->AddComponent<StageManager>();
    managers->AddComponent<AnimationManager>();
}

bool BoardTest::RunUntilSettled(long maxFrames) {
    return rt().RunUntil(
        [this] {
            // The effect counters are static, so they cover effects started anywhere in the scene,
            // not only by this board.
            return !board->IsBombing() && AnimationManager::AnimCount == 0 && AnimationManager::RainbowCount == 0 &&
                   AnimationManager::AutoTargetBombCount == 0;
        },
        maxFrames);
}

// The current source points at a member of this fixture, so it is withdrawn before the fixture
// goes away.
void BoardTest::TearDown() {
    BoardDataSource::SetCurrent(nullptr);
    BoardSound::SetPlayer(nullptr);
    EngineTest::TearDown();
    ProcessWide::Reset();
}

void BoardTest::Store(std::string_view text, int stageNumber) {
    ParsedBoard parsed = ParseBoard(text);
    data.maps[stageNumber] = parsed.record;
    // The spawn table goes straight to the live stage manager whatever the stage number, so
    // storing a second stage also changes what the current one spawns.
    SetSpawn(*stage, parsed.spawn);
}

void BoardTest::Build(std::string_view text, int stageNumber) {
    Store(text, stageNumber);
    // The record and the stage number must both be in place before the managers start, since the
    // board is looked up by that number.
    StageManager::StageNumber = stageNumber;
    blocks->Init();
    board->GameStart();
    board->SettingTile();
}

}  // namespace boardtest
