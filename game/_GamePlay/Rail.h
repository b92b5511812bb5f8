#pragma once
// One rail piece under a cell: a one-way track entered from one side and left by another. The
// pieces of one order number are linked into a union (RailUnion) that carries blocks along.

#include "_GamePlay/RailOnMatrix.h"
#include "_Module/EDirection.h"
#include "_Module/EOneWay.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SpriteRenderer.h"

namespace game {

class GameTile;

class Rail : public engine::Component {
public:
    // --- fields, in declaration order
    engine::Handle<engine::SpriteRenderer> railRenderer;
    engine::Handle<GameTile> tile;
    RailOnMatrix railOnMatrix;
    engine::Handle<Rail> nextRail;
    engine::Handle<Rail> preRail;
    EDirection nextDirection = EDirection::NONE;
    EDirection preDirection = EDirection::NONE;

    // --- properties
    const RailOnMatrix& RailProperty() const { return railOnMatrix; }
    Rail* NextRail() const { return nextRail.get(); }
    Rail* PreRail() const { return preRail.get(); }
    GameTile* Tile() const;
    EDirection NextDirection() const { return nextDirection; }
    EDirection PreDirection() const { return preDirection; }

    // Stores the cell and the record and derives the two sides and the picture from the kind;
    // a kind outside 1 to 12 has neither.
    void Setting(GameTile* cell, const RailOnMatrix& record);
    void SetPreRail(Rail* rail) { preRail = rail; }
    void SetNextRail(Rail* rail) { nextRail = rail; }
    // Tutorial highlight: drawn above the mask while on.
    void SetHighlight(bool value);

    // The side a kind is entered from and the side it is left by; false for a kind outside 1 to 12.
    static bool SidesOf(EOneWay kind, EDirection& from, EDirection& to);
};

}  // namespace game
