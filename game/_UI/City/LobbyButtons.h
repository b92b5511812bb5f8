#pragma once
// The lobby's ways into its popups on the main scene: the settings button in the left widget
// column, the shop button in the right one, and the exit popup as the scene's back-key popup.

namespace game {

class LobbyButtons {
public:
    // Registers the lobby popups' templates and the main scene's build step that adds the buttons.
    static void Register();
};

}  // namespace game
