#pragma once
// The stage content of the editor that does not sit in a cell's layers: barricades on the
// edges between cells, tunnel ends paired entrance to exit, rail pieces by (cell, order) and
// rope pieces by cell. Each list keeps the order in which its entries were added, which is the
// order the record writer uses.
//
// Sections: barricades, tunnels, rails, connections, whole-cell removal.

#include <memory>
#include <optional>
#include <vector>

#include "_GamePlay/RailOnMatrix.h"
#include "_GamePlay/_GameBlock/Tunnel.h"
#include "_GamePlay/_MapEditor/ConnectInfo.h"
#include "_Module/EDirection.h"

namespace game {

class EditorLinkLists {
public:
    // --- barricades: a horizontal entry is the top edge of its cell, a vertical one the left
    // edge. A barricade below (x, y) is the top edge of (x, y + 1), one right of it the left
    // edge of (x + 1, y).
    void AddBarricadeData(Vector2Int cell, int etcValue);  // etc != 0: left edge
    // The edge of the side next to the cell, and whether it holds a barricade.
    static Vector2Int BarricadeKey(Vector2Int cell, EDirection side);
    static bool IsHorizontalSide(EDirection side) { return side == EDirection::UP || side == EDirection::DOWN; }
    bool HasBarricade(Vector2Int cell, EDirection side) const;
    // Adds the barricade on that side or removes the one there. Only the four straight sides.
    void ToggleBarricade(Vector2Int cell, EDirection side);
    const std::vector<Vector2Int>& BarricadesHorizontal() const { return barricadesHorizontal_; }
    const std::vector<Vector2Int>& BarricadesVertical() const { return barricadesVertical_; }

    // --- tunnels: an exit is only ever added paired, with the first entrance in list order
    // that has none; an entrance may wait unpaired.
    bool AddTunnelInfo(Vector2Int cell, bool isEntrance);
    // Removes the first end of that kind at the cell, and its partner.
    void RemoveTunnelInfo(Vector2Int cell, bool isEntrance);
    bool CheckTunnelExist(Vector2Int cell, bool isEntrance) const;
    // The number shown on an end: its position in its list; the later one when two ends of a
    // kind share the cell. -1 when none lies there.
    int TunnelNumber(Vector2Int cell, bool isEntrance) const;
    const std::vector<std::unique_ptr<Tunnel>>& TunnelEntrances() const { return tunnelEntrances_; }
    const std::vector<std::unique_ptr<Tunnel>>& TunnelExits() const { return tunnelExits_; }

    // --- rails: several pieces of different orders may share a cell.
    bool CheckRailExist(Vector2Int cell, int order) const;  // order -1: any piece
    void AddRailInfo(const RailOnMatrix& piece);             // unless an equal piece is listed
    void RemoveRailInfo(Vector2Int cell, int order);         // the first piece of that cell and order
    void RemoveRailsAt(Vector2Int cell);
    const std::vector<RailOnMatrix>& RailOnMatrices() const { return railOnMatrices_; }

    // --- connections (rope pieces)
    bool CheckConnectExist(Vector2Int cell) const;
    void AddConnectionInfo(const ConnectInfo& connection);  // unless an equal one is listed
    void RemoveConnectionsAt(Vector2Int cell);
    const std::vector<ConnectInfo>& Connections() const { return connections_; }

    // What a cell painted VOID loses: its tunnel ends (with their partners), rail pieces and
    // rope pieces. Barricades stay.
    void RemoveAtMatrix(Vector2Int cell);
    // Every list emptied.
    void Clear();

private:
    using TunnelList = std::vector<std::unique_ptr<Tunnel>>;
    TunnelList& Ends(bool isEntrance) { return isEntrance ? tunnelEntrances_ : tunnelExits_; }
    const TunnelList& Ends(bool isEntrance) const { return isEntrance ? tunnelEntrances_ : tunnelExits_; }
    static void Erase(TunnelList& list, const Tunnel* end);

    std::vector<Vector2Int> barricadesHorizontal_;
    std::vector<Vector2Int> barricadesVertical_;
    TunnelList tunnelEntrances_;
    TunnelList tunnelExits_;
    std::vector<RailOnMatrix> railOnMatrices_;
    std::vector<ConnectInfo> connections_;
};

}  // namespace game
