#pragma once
// The lobby's ways into its popups on the main scene: the settings button in the left widget
// column, the shop button in the right one, the achievements button in the top bar, the
// package offers' button in the bottom bar, and the exit popup as the scene's back-key popup.

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class LobbyButtons {
public:
    // The lobby's text buttons share one label size.
    static constexpr float kLabelSize = 44;
    // Gives the button's "Label" child the lobby's label size; its text, or null when it has none.
    static engine::ui::Text* SetLabelSize(engine::ui::Button* b);
    // Registers the lobby popups' templates and the main scene's build step that adds the buttons.
    static void Register();
};

}  // namespace game
