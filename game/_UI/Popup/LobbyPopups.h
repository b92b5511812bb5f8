#pragma once
// Registers the templates of the lobby's popups, which any scene's PopupList can open:
// settings, language, consent, the cloud question, spinner and messages, exit, rating, more
// games, the no-reward wait and notice, the shops with their toast, and the offers.

namespace game {

class LobbyPopups {
public:
    static void Register();
};

}  // namespace game
