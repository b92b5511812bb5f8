#pragma once
// One game the lobby's cross-promotion banner can show: its picture, which game it is, its
// store pages and whether it is shown at all.

#include <string>

#include "engine/Sprite.h"

namespace game {

// The promoted games.
enum class EOtherGame { WORD_LANTERN = 0, PEBBLE_SORT = 1 };

struct OtherGame {
    engine::SpritePtr sprite;
    EOtherGame game = EOtherGame::WORD_LANTERN;
    std::string address_aos;
    std::string address_ios;
    bool isShow = true;
};

}  // namespace game
