#pragma once
// The turn counter shown on a time-bomb piece (a child object of the piece).

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/TextMesh.h"

namespace game {

class BombTimer : public engine::Component {
public:
    int Turn = 0;
    engine::Handle<engine::TextMesh> TurnText;

    void SetTurn(int turn);
};

}  // namespace game
