/*
 * Turns a key press into at most one booster request per frame, passed on only when the board's
 * state and swap checks allow it.
 */
#include "_GamePlay/BoardBoosterKeys.h"

#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "engine/Input.h"

namespace game {

EID BoardBoosterKeys::Pressed() {
    // Tested first, so it wins when both keys go down in one frame.
    if (engine::Input::GetKeyDown(kGreatBombKey)) return EID::BOOSTER_GREATBOMB;
    if (engine::Input::GetKeyDown(kAsteriskKey)) return EID::BOOSTER_ASTERISK;
    return EID::NONE;
}

void BoardBoosterKeys::Update() {
    const EID kind = Pressed();
    if (kind == EID::NONE) return;
    BlockManager* blocks = BlockManager::GetInstance();
    const LogicManager* loop = LogicManager::GetInstance();
    // A press refused here is dropped, not kept for later.
    if (!blocks || !loop || !loop->IsState("WAITUSERINPUT") || !blocks->SwapOkay()) return;
    blocks->AddBoosterItem(kind);
}

}  // namespace game
