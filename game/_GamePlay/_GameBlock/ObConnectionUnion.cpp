/*
 * Links the pieces of a rope by comparing their cells, then puts the list in rope order. All
 * pieces must be added, with their records and sides set, before ConnectConnections runs. An open
 * rope is walked from its head along the next links, while a rope without a head keeps isCircle
 * true and is sorted by cell.
 */
#include "_GamePlay/_GameBlock/ObConnectionUnion.h"

#include <algorithm>

#include "_GamePlay/_GameBlock/ObConnection.h"

namespace game {

void ObConnectionUnion::AddConnection(ObConnection* piece) {
    if (piece) connections.emplace_back(piece);
}

void ObConnectionUnion::ConnectConnections() {
    std::vector<ObConnection*> pieces;
    for (const auto& h : connections)
        if (ObConnection* c = h.get()) pieces.push_back(c);

    // Each piece looks up its own two neighbour cells: at (2,3) with pre LEFT it links back to the
    // piece at (1,3). A link is set from one side only, so it is mutual only when both records
    // point at each other.
    for (ObConnection* p : pieces) {
        const Vector2Int at = p->connectionOnMatrix.matrix;
        const Vector2Int pre = at + ObConnection::Offset(p->preDirection);
        const Vector2Int next = at + ObConnection::Offset(p->nextDirection);
        for (ObConnection* q : pieces) {
            const Vector2Int qa = q->connectionOnMatrix.matrix;
            if (qa == pre) p->SetPreConnection(q);
            if (qa == next) p->SetNextConnection(q);
        }
    }

    ObConnection* head = nullptr;
    for (ObConnection* p : pieces)
        if (!p->PreConnection()) head = p;

    if (!head) {
        // Without a head there is no first piece, so cells give a fixed order, x falling and then
        // y rising: (3,1), (3,2), (2,1).
        std::stable_sort(pieces.begin(), pieces.end(), [](const ObConnection* a, const ObConnection* b) {
            const Vector2Int ma = a->connectionOnMatrix.matrix, mb = b->connectionOnMatrix.matrix;
            return ma.x != mb.x ? ma.x > mb.x : ma.y < mb.y;
        });
        connections.assign(pieces.begin(), pieces.end());
        return;
    }
    isCircle = false;
    std::vector<engine::Handle<ObConnection>> chain;
    // The walk stops at a piece already listed: a loop back into the middle ends it.
    for (ObConnection* p = head; p; p = p->NextConnection()) {
        if (std::any_of(chain.begin(), chain.end(), [p](const auto& h) { return h.get() == p; })) break;
        chain.emplace_back(p);
    }
    // Pieces that the walk from the head did not reach drop out of the list here.
    connections = std::move(chain);
}

}  // namespace game
