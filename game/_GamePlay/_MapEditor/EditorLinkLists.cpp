/*
 * Keeps the editor's edge and link objects in plain vectors that are searched linearly by cell.
 * The tunnel methods hold one rule together: an exit is created only with a free entrance, and
 * removing either end removes both, so the exit at position i belongs to the entrance at position
 * i and TunnelNumber can use the position as a shared number. Rails and connections reject exact
 * duplicates when added, while RemoveAtMatrix and Clear combine the removals of the separate
 * lists.
 */
#include "_GamePlay/_MapEditor/EditorLinkLists.h"

#include <algorithm>

namespace game {

namespace {

bool SameRail(const RailOnMatrix& a, const RailOnMatrix& b) {
    return a.matrix == b.matrix && a.property.power == b.property.power &&
           a.property.isRemove == b.property.isRemove && a.property.order == b.property.order &&
           a.property.railKind == b.property.railKind;
}

}  // namespace

// --- barricades

void EditorLinkLists::AddBarricadeData(Vector2Int cell, int etcValue) {
    (etcValue != 0 ? barricadesVertical_ : barricadesHorizontal_).push_back(cell);
}

// Gives an edge one key whichever of its two cells asks: DOWN of (2, 3) and UP of (2, 4) both
// yield (2, 4), so a barricade added from one side is found and removed from the other.
Vector2Int EditorLinkLists::BarricadeKey(Vector2Int cell, EDirection side) {
    switch (side) {
        case EDirection::DOWN: return {cell.x, cell.y + 1};
        case EDirection::RIGHT: return {cell.x + 1, cell.y};
        default: return cell;
    }
}

bool EditorLinkLists::HasBarricade(Vector2Int cell, EDirection side) const {
    const auto& list = IsHorizontalSide(side) ? barricadesHorizontal_ : barricadesVertical_;
    return std::find(list.begin(), list.end(), BarricadeKey(cell, side)) != list.end();
}

void EditorLinkLists::ToggleBarricade(Vector2Int cell, EDirection side) {
    // Any other side would fall through to the vertical list with the cell itself as key, and so
    // toggle the left edge.
    if (!IsStraight(side)) return;
    auto& list = IsHorizontalSide(side) ? barricadesHorizontal_ : barricadesVertical_;
    const Vector2Int key = BarricadeKey(cell, side);
    if (const auto it = std::find(list.begin(), list.end(), key); it != list.end())
        list.erase(it);
    else
        list.push_back(key);
}

// --- tunnels

bool EditorLinkLists::AddTunnelInfo(Vector2Int cell, bool isEntrance) {
    if (isEntrance) {
        tunnelEntrances_.push_back(std::make_unique<Tunnel>(cell));
        return true;
    }
    if (tunnelExits_.size() >= tunnelEntrances_.size()) return false;
    // Taking the first free entrance keeps both lists aligned. With entrances A, B, C and one exit
    // paired with A, the next exit goes to B, and both ends have position 1.
    const auto free = std::find_if(tunnelEntrances_.begin(), tunnelEntrances_.end(),
                                   [](const auto& e) { return e->OppenentTunnel == nullptr; });
    if (free == tunnelEntrances_.end()) return false;
    auto exit = std::make_unique<Tunnel>(cell);
    // The raw links point at the heap objects, not at vector slots, so they stay valid when either
    // vector grows or shifts its elements.
    exit->OppenentTunnel = free->get();
    (*free)->OppenentTunnel = exit.get();
    tunnelExits_.push_back(std::move(exit));
    return true;
}

void EditorLinkLists::Erase(TunnelList& list, const Tunnel* end) {
    // Matches by address rather than by cell, because two ends of one kind may share a cell.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& t) { return t.get() == end; }),
               list.end());
}

void EditorLinkLists::RemoveTunnelInfo(Vector2Int cell, bool isEntrance) {
    auto& list = Ends(isEntrance);
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& t) { return t->Matrix == cell; });
    if (it == list.end()) return;
    Tunnel* end = it->get();
    // The partner sits in the other list, so erasing it leaves end valid for the last erase. An
    // unpaired entrance has no partner and goes alone.
    if (Tunnel* partner = end->OppenentTunnel) {
        partner->OppenentTunnel = nullptr;
        Erase(Ends(!isEntrance), partner);
    }
    Erase(list, end);
}

bool EditorLinkLists::CheckTunnelExist(Vector2Int cell, bool isEntrance) const {
    const auto& list = Ends(isEntrance);
    return std::any_of(list.begin(), list.end(), [&](const auto& t) { return t->Matrix == cell; });
}

int EditorLinkLists::TunnelNumber(Vector2Int cell, bool isEntrance) const {
    const auto& list = Ends(isEntrance);
    int number = -1;
    // The loop runs on after a match, which is what makes the later of two ends win.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->Matrix == cell) number = static_cast<int>(i);
    return number;
}

// --- rails

bool EditorLinkLists::CheckRailExist(Vector2Int cell, int order) const {
    return std::any_of(railOnMatrices_.begin(), railOnMatrices_.end(), [&](const RailOnMatrix& r) {
        return r.matrix == cell && (order == -1 || r.property.order == order);
    });
}

void EditorLinkLists::AddRailInfo(const RailOnMatrix& piece) {
    // Pieces that differ only in power or railKind are not equal, so one cell and order can be
    // listed more than once.
    const bool listed = std::any_of(railOnMatrices_.begin(), railOnMatrices_.end(),
                                    [&](const RailOnMatrix& r) { return SameRail(r, piece); });
    if (!listed) railOnMatrices_.push_back(piece);
}

void EditorLinkLists::RemoveRailInfo(Vector2Int cell, int order) {
    // Here -1 is compared like any other order; it is a wildcard only in CheckRailExist.
    const auto it = std::find_if(railOnMatrices_.begin(), railOnMatrices_.end(), [&](const RailOnMatrix& r) {
        return r.matrix == cell && r.property.order == order;
    });
    if (it != railOnMatrices_.end()) railOnMatrices_.erase(it);
}

void EditorLinkLists::RemoveRailsAt(Vector2Int cell) {
    std::erase_if(railOnMatrices_, [&](const RailOnMatrix& r) { return r.matrix == cell; });
}

// --- connections

bool EditorLinkLists::CheckConnectExist(Vector2Int cell) const {
    return std::any_of(connections_.begin(), connections_.end(),
                       [&](const ConnectInfo& c) { return c.matrix == cell; });
}

void EditorLinkLists::AddConnectionInfo(const ConnectInfo& connection) {
    // Equality covers all the fields, so a cell can hold several rope pieces that differ in hit
    // points, direction or order.
    if (std::find(connections_.begin(), connections_.end(), connection) == connections_.end())
        connections_.push_back(connection);
}

void EditorLinkLists::RemoveConnectionsAt(Vector2Int cell) {
    std::erase_if(connections_, [&](const ConnectInfo& c) { return c.matrix == cell; });
}

// --- whole cells

void EditorLinkLists::RemoveAtMatrix(Vector2Int cell) {
    while (CheckTunnelExist(cell, true)) RemoveTunnelInfo(cell, true);
    while (CheckTunnelExist(cell, false)) RemoveTunnelInfo(cell, false);
    // Both loops above end because each call removes at least the end that the check found.
    RemoveRailsAt(cell);
    RemoveConnectionsAt(cell);
}

void EditorLinkLists::Clear() {
    barricadesHorizontal_.clear();
    barricadesVertical_.clear();
    // The links are cleared before the exits are destroyed, so no entrance is left pointing at a
    // deleted exit.
    for (auto& e : tunnelEntrances_) e->OppenentTunnel = nullptr;
    tunnelExits_.clear();
    tunnelEntrances_.clear();
    railOnMatrices_.clear();
    connections_.clear();
}

}  // namespace game
