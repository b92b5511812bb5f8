#include "_GamePlay/BoardSound.h"

namespace game {

namespace {
BoardSound::Player& Current() {
    static BoardSound::Player player;
    return player;
}
}  // namespace

void BoardSound::Play(std::string_view clip) {
    if (Current()) Current()(clip);
}

void BoardSound::SetPlayer(Player player) { Current() = std::move(player); }

}  // namespace game
