#pragma once
// The gold-reward animation shown over the popups. Not a popup: the back key spares it and
// never sends it the key. Its animation comes with the coin reward itself; until then this is
// only the type the popup manager recognises.

#include "engine/Component.h"

namespace game {

class GetCoinPopup : public engine::Component {};

}  // namespace game
