#pragma once
// The game-side switch of the automatic test, on the world map: a button that turns automatic
// play on and off (the stages then play themselves: the turn loop plays the hinted move at
// every rest, at once when a resting board is there), and a text that shows, while it is on,
// the stages listed for the listed-stage run.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Text;
}

namespace game {

class TemporaryScript : public engine::Component {
public:
    engine::Handle<engine::ui::Text> text;
    int Count = 0;  // the list length last shown

    // The world map builds the button (with the text beside it) in its left widget column.
    static void Register();
    // Builds the button and the text under `parent` (a node of the button's size).
    static TemporaryScript* Build(engine::GameObject* parent);

    void Start() override;  // the list is emptied, the text hidden
    void OnClickAuto();
    void Update() override;
};

}  // namespace game
