#pragma once
// The rail pieces of one order number: an open chain from its head, or a closed loop. Each
// step shifts the normal and top blocks of its cells one piece forward; a chain's last blocks
// come back in at its head through a passage.

#include <vector>

#include "_Module/EDirection.h"
#include "engine/Handle.h"

namespace game {

class GameTile;
class Rail;

class RailUnion {
public:
    // Steps per move beyond this are a broken record; they would hold the obstacle phase for hours.
    static constexpr int kMaxPower = 99;

    std::vector<engine::Handle<Rail>> rails;
    int power = 1;
    int order = -1;
    bool isCircle = true;

    int Power() const { return power; }
    void Setting(int order_) { order = order_; }
    void AddRail(Rail* rail);
    // Links every piece to the pieces on its entry and exit cells, then orders the union: a
    // chain from the first head in placing order (pieces off that chain leave the union), a
    // loop by column descending, row ascending. The power is the first piece's.
    void ConnectRail();
    // One step of the whole union.
    void Moving();

    // Shifts the normal and top blocks of the cells one cell forward, the last cell's into the
    // first; that last step goes through the passage (entering against side d) when asked,
    // else it is an ordinary fall and slide. Also the ring turn of a gear.
    static void ShiftBlocks(const std::vector<GameTile*>& cells, bool throughPassage, EDirection d);
};

}  // namespace game
