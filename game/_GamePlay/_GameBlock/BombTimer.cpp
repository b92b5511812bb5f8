#include "_GamePlay/_GameBlock/BombTimer.h"

#include <string>

namespace game {

void BombTimer::SetTurn(int turn) {
    Turn = turn;
    if (auto* text = TurnText.get()) text->text = std::to_string(turn);
}

}  // namespace game
