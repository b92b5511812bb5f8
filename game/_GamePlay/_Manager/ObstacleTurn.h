#pragma once
// The part of one obstacle turn that runs within a frame: the lists of the acting pieces,
// lava from the creators, lava and bandage growth, the faction groups, the time bombs and
// the abilities of chameleons, turn boxes and double blocks. The waits that follow (effects,
// rails, gears) belong to BlockManager's routine. Nothing of it outlives the turn.

#include <utility>
#include <vector>

#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_Module/EDirection.h"
#include "_Module/EID.h"

namespace game {

class BlockManager;
class GameTile;
class TileManager;

class ObstacleTurn {
public:
    // Lava thickens instead of spreading above this count, bandages above the second.
    static constexpr int kLavaThickenAbove = 20;
    static constexpr int kBandageThickenAbove = 30;
    static constexpr int kBandageMaxHp = 3;

    using List = std::vector<GameBlock::Ref>;

    ObstacleTurn(BlockManager& blocks, TileManager* board);

    // Steps 1 to 10 of the turn.
    void Act();

    // The acting kinds, in the order they were entered (after Act).
    const std::vector<EID>& ActingKinds() const { return actingOrder_; }
    bool ChameleonActed() const { return chameleonActed_; }

private:
    enum class Search { LAVA, BANDAGE };
    struct Found {
        GameTile* cell = nullptr;
        EDirection direction = EDirection::NONE;
    };

    List Gather(EID id) const;
    void Enter(EID id);
    bool Acting(EID id) const;
    List& ListOf(EID id);

    void LavaCreators();
    void GrowLava();
    void GrowBandage();
    void Factions();
    void TimeBomb(GameBlock* bomb);

    Found NeighbourSearch(const List& sources, Search search, int tier) const;
    Found SearchTiers(const List& sources, Search search, int tiers) const;
    bool Passes(GameTile* source, EDirection d, GameTile* n, Search search, int tier) const;
    bool ThickenOne(List& pieces, int hpFrom, int hpTo, int& counter);
    // A new piece of the kind on the cell, set up the way every new piece is; null (cell
    // untouched) when the pool has none. replaceNormal: the cell's normal-layer piece vanishes.
    GameBlock* MakePiece(EID id, int hp, GameTile* cell, bool replaceNormal);
    bool IsBarred(GameTile* n) const;  // missing, ladder or void

    BlockManager& blocks_;
    TileManager* board_;
    std::vector<std::pair<EID, List>> lists_;
    std::vector<EID> actingOrder_;
    bool chameleonActed_ = false;
};

}  // namespace game
