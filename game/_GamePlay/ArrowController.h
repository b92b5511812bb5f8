#pragma once
// The arrow that marks a relic-target cell. It shows over everything while its cell lies in
// the visible 9 x 9 window and only inside the board's mask otherwise.

#include "_GamePlay/GameTile.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SpriteRenderer.h"

namespace game {

class ArrowController : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> arrowSprite;  // its own renderer when not set
    engine::Handle<GameTile> tile;

    void Update() override;
};

}  // namespace game
