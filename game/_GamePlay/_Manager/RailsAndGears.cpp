/*
 * Runs the rail and gear turns as coroutines started on the board, which also holds the rails,
 * gears and unions they work on. SetRailUnion has to fill railUnions before MovingRail has
 * anything to turn. Both turns share the flag IsRailEnd, lowered by the starter and raised by its
 * routine, so one turn should end before the other starts.
 */
#include "_GamePlay/_Manager/RailsAndGears.h"

#include <algorithm>

#include "_GamePlay/BoardSound.h"
#include "_GamePlay/Rail.h"
#include "_GamePlay/_GameBlock/Gear.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"

namespace game {

void RailsAndGears::SetRailUnion() {
    board_.railUnions.clear();
    // Rails with orders 2, 1, 2 give union 2 with two rails, then union 1.
    std::vector<int> orders;
    for (const auto& h : board_.rails)
        if (Rail* r = h.get(); r && std::find(orders.begin(), orders.end(), r->railOnMatrix.property.order) == orders.end())
            orders.push_back(r->railOnMatrix.property.order);
    for (const int order : orders) {
        RailUnion u;
        u.Setting(order);
        for (const auto& h : board_.rails)
            if (Rail* r = h.get(); r && r->railOnMatrix.property.order == order) u.AddRail(r);
        u.ConnectRail();
        board_.railUnions.push_back(std::move(u));
    }
}

bool RailsAndGears::MovingRail() {
    board_.IsRailEnd = false;
    const bool any = !board_.railUnions.empty();
    // The obstacle phase waits on IsRailEnd; a routine that cannot run must not hold it.
    if (board_.StartCoroutine(RailRoutine()) == 0) board_.IsRailEnd = true;
    return any;
}

engine::Routine RailsAndGears::RailRoutine() {
    if (board_.railUnions.empty()) board_.IsRailEnd = true;
    co_await engine::WaitForSeconds(0.3f);
    if (!board_.railUnions.empty()) BoardSound::Play("RailActive");
    for (size_t u = 0; u < board_.railUnions.size(); ++u) {
        // The size and the union are looked up again after each wait, since SetRailUnion can
        // rebuild the list meanwhile. A Power of 2 moves twice, each move settling before the
        // next.
        for (int step = 0; u < board_.railUnions.size() && step < board_.railUnions[u].Power(); ++step) {
            board_.railUnions[u].Moving();
            // Without a block manager the wait ends at once instead of holding the turn.
            co_await engine::WaitUntil([] {
                const BlockManager* blocks = BlockManager::GetInstance();
                return !blocks || blocks->IsMovingEnd();
            });
            co_await engine::WaitForSeconds(0.2f);
        }
        co_await engine::WaitForSeconds(0.1f);
    }
    board_.IsRailEnd = true;
}

void RailsAndGears::MovingGear() {
    board_.IsRailEnd = false;
    if (board_.StartCoroutine(GearRoutine()) == 0) board_.IsRailEnd = true;
}

engine::Routine RailsAndGears::GearRoutine() {
    if (!board_.gears.empty()) BoardSound::Play("GearActive");
    // Gears turn together, and the flag follows after a fixed 0.2 seconds.
    for (const auto& h : board_.gears)
        if (Gear* g = h.get()) g->Moving();
    co_await engine::WaitForSeconds(0.2f);
    board_.IsRailEnd = true;
}

}  // namespace game
