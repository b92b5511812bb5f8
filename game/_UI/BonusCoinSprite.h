#pragma once
// The coin picture of the bonus stage; all it does is drawn by its template.

#include "engine/Component.h"

namespace game {

class BonusCoinSprite : public engine::Component {};

}  // namespace game
