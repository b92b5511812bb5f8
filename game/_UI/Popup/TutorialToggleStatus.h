#pragma once
// One toggle of the tutorial book: on, it shows its page's picture and gives the book its
// page's text; off, it hides the picture.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Toggle;
}

namespace game {

class TutorialPopup;

class TutorialToggleStatus : public engine::Component {
public:
    engine::Handle<TutorialPopup> _tutorialMaster;
    engine::Handle<engine::GameObject> _activeObject;
    engine::Handle<engine::ui::Toggle> _toggle;

    void OnClickToggle(const std::string& TermName);
};

}  // namespace game
