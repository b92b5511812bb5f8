/*
 * Shows a time bomb's remaining turns and lowers them. The count itself lives in the bomb's etc;
 * Turn and the text are copies that CountDown refreshes through SetTurn.
 */
#include "_GamePlay/_GameBlock/BombTimer.h"

#include <string>

#include "_GamePlay/BoardSound.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"

namespace game {

void BombTimer::Init(engine::GameObject* obj) {
    BombObj = obj;
    if (obj) gameObject()->SetParent(obj, false);
}

void BombTimer::SetTurn(int turn) {
    Turn = turn;
    if (auto* text = TurnText.get()) text->text = std::to_string(turn);
}

void BombTimer::SetHighlight(bool value) {
    if (auto* r = meshRenderer.get()) r->sortingOrder = value ? 1402 : 402;
    if (auto* o = Outline.get()) o->correctionValue = value ? 1000 : 0;
}

void BombTimer::Clear() {
    if (auto* o = Outline.get()) o->Dead();
}

BombTimer::Step BombTimer::CountDown(GameBlock& bomb) {
    // Tested before the cover, so a bomb at 1 goes off even under a JAIL.
    if (bomb.etc < 2) return Step::GoOff;
    if (const GameTile* cell = bomb.Tile()) {
        if (const GameBlock* top = cell->GetTopBlockOrNull();
            top && (top->id == EID::JAIL || (bomb.id == EID::TIMEBOMB_ICE && top->id == EID::INVISIBLE_BOX)))
            return Step::Held;
    }
    --bomb.etc;
    // Compared after the decrement: a count of 7 becomes 6 without a warning, and 6 becomes 5 and
    // warns, as does each later count.
    if (bomb.etc <= kWarnAt) {
        bomb.SetAnimTrigger("TimeBomb");
        BoardSound::Play("TimeBombNoTime");
    }
    // Only direct children are searched, so a timer must hang right under its bomb, where Init
    // puts it.
    for (int i = 0; i < bomb.gameObject()->childCount(); ++i)
        if (auto* timer = bomb.gameObject()->GetChild(i)->GetComponent<BombTimer>()) timer->SetTurn(bomb.etc);
    return Step::Counted;
}

}  // namespace game
