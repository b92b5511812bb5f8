#pragma once
// A board for tests, written as text.
//
// Grid lines: one line per row (row 0 first), one whitespace-separated token per cell:
//     <cell>[<drop>][<piece>]
//   cell   .  NORMAL     #  VOID     S  START     E  END     L  LADDER
//   drop   ^ UP   < LEFT   > RIGHT   v DOWN (optional; DOWN when left out)
//   piece  r y g b p o   a NORMAL block stored in that colour (red, yellow, green, blue,
//                        purple, orange); such a cell is kept out of the recolouring
//          ?             a NORMAL block stored with colour NONE (a random stage colour)
//          _             BLANK: the cell stays empty when the board is filled
//          -             nothing stored (the fill gives it a block); also the default
// Missing cells of a row, and rows up to the next multiple of 9, are VOID cells. The board
// has as many 9 x 9 sections across and down as the grid needs (mapSize).
//
// Other lines:
//   // ...                      a comment
//   colours: r g b              the spawn table: one NORMAL entry of weight 10 per colour
//   order: 0 10                 multimapOrder (default: 0)
//   @ x,y KIND [c] [hp] [etc]   one object row; KIND is an EID member name, c a colour letter
//                               above or n (NONE) or a number; hp defaults to 1, etc to 0
//   ! xy etcId colorHp          one object row as stored (for end markers and broken rows)
// Grid pieces become object rows first, in board order, then the @ and ! rows in text order.
//
// Dump() writes a built board back as grid lines: the cell and drop as above, then the
// cell's NORMAL-layer piece: its colour letter for a NORMAL block, n for a colourless one,
// * for any other kind, - for none. Dump(columns, rows) writes only the left-top part.

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/DynamicObjectPool.h"
#include "_Module/StageMapData.h"
#include "engine/EngineFixture.h"

namespace boardtest {

// One spawn-table entry as a test writes it.
struct SpawnEntry {
    int weight = 0;
    game::BlockInfo info;
};
// Gives the stage exactly these spawn entries, in order.
void SetSpawn(game::StageManager& stage, const std::vector<SpawnEntry>& entries);

struct ParsedBoard {
    game::StageMapData record;
    std::vector<SpawnEntry> spawn;
};

// Text to a stage record (see the format above); a malformed line fails the running test.
ParsedBoard ParseBoard(std::string_view text);
std::string DumpBoard(const game::TileManager& board);
// Only the left-top columns x rows of the board.
std::string DumpBoard(const game::TileManager& board, int columns, int rows);
char ColourLetter(game::EColor color);
// A board text from a picture, one string per row and one token per cell: a colour letter is
// a block of that colour, '.' a filler block in a checkerboard of yellow and green (no two
// fillers of one colour side by side, so fillers never match), '_' an empty cell.
std::string Picture(const std::vector<std::string>& rows);
// Dump() lines from compact rows: one letter per cell, each an ordinary cell holding that
// NORMAL-layer piece letter ("rr-r" is ".r .r .- .r").
std::string Rows(std::initializer_list<std::string_view> rows);

// Stage records and block data served to the board.
class FixtureData : public game::BoardDataSource {
public:
    FixtureData();
    const game::StageMapData* GetMapDataOrNULL(int stageNum) const override;
    const game::StageMapData* GetBonusMapDataOrNull(int number) const override;
    const game::BlockProperty* GetObstacleDataOrNULL(game::EID id) const override;

    std::map<int, game::StageMapData> maps;
    std::map<int, game::StageMapData> bonusMaps;
    std::map<game::EID, game::BlockProperty> blockData;
};

// A block manager whose match, hint and recolouring answers a test can script and count.
class ScriptedBlockManager : public game::BlockManager {
public:
    bool PopCheck(bool isFirst) override;
    void ChangeColorToMapSetting(const std::vector<game::Vector2Int>& fixedCells) override;
    std::shared_ptr<game::HintInfo> HintCheck() override;
    // Counted, and recorded as the real manager does.
    void InputSwapBlock(game::GameBlock* first, game::GameBlock* second) override {
        ++swapInputs;
        BlockManager::InputSwapBlock(first, second);
    }
    // Counts the request; with realRainbow the lightning really runs.
    void RegisterRainbow(game::EColor color, game::EID targetID, game::GameBlock* block, bool isJam) override;

    std::function<bool(bool)> popAnswer;  // none: no group
    std::function<bool()> hintAnswer;     // none: a move exists
    int popChecks = 0;
    int recolours = 0;
    int hintChecks = 0;
    int swapInputs = 0;
    int rainbowRuns = 0;
    // The bomb and colour of the last lightning asked for.
    game::GameBlock* rainbowBomb = nullptr;
    game::EColor rainbowColour = game::EColor::NONE;
    bool realRainbow = false;
    std::vector<std::vector<game::Vector2Int>> recolourFixedCells;
};

// A stage scene with pool, board, block manager and stage manager, and the fixture's data.
class BoardTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores the record under the stage number, chooses that stage and builds the board the
    // way the map-setting state does.
    void Build(std::string_view text, int stageNumber = 1);
    void Store(std::string_view text, int stageNumber = 1);
    std::string Dump() const { return DumpBoard(*board); }
    std::string Dump(int columns, int rows) const { return DumpBoard(*board, columns, rows); }
    game::GameTile* Cell(int x, int y) const { return board->GetTileOrNull({x, y}); }
    // Steps frames until no blast runs and every effect counter is back at 0; false when
    // maxFrames ran out first.
    bool RunUntilSettled(long maxFrames = 2000);

    FixtureData data;
    engine::GameObject* boardRoot = nullptr;
    game::DynamicObjectPool* pool = nullptr;
    game::TileManager* board = nullptr;
    ScriptedBlockManager* blocks = nullptr;
    game::StageManager* stage = nullptr;
};

}  // namespace boardtest
