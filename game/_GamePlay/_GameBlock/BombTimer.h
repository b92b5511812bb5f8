#pragma once
// The turn counter shown on a time-bomb piece (a child object of the piece), and the
// once-per-move count of a time bomb that the obstacle phase runs.

#include "_Module/TextOutline.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/TextMesh.h"

namespace game {

class GameBlock;

class BombTimer : public engine::Component {
public:
    int Turn = 0;
    engine::Handle<engine::TextMesh> meshRenderer;  // the text is its own renderer
    engine::Handle<engine::GameObject> BombObj;
    engine::Handle<engine::TextMesh> TurnText;
    engine::Handle<TextOutline> Outline;

    void Init(engine::GameObject* obj);
    void SetTurn(int turn);
    void SetHighlight(bool value);
    void Clear();

    // What one move did to a time bomb.
    enum class Step { GoOff, Held, Counted };
    // A count below 2 goes off (the caller replaces the bomb); a JAIL on top (for the ice bomb
    // also an INVISIBLE_BOX) holds the count; otherwise it goes down by one, warning at 5 or
    // less ("TimeBomb" and its clip), and the timer shows it.
    static Step CountDown(GameBlock& bomb);
    static constexpr int kWarnAt = 5;
};

}  // namespace game
