#pragma once
// The build-type label of test builds. Until there is a UI toolkit the label is plain data a
// renderer reads: the background colour, the text and whether the text is shown.

#include <string>

#include "_Module/Singleton.h"
#include "engine/Vector.h"

namespace game::Korv_Tools::Utils::DEBUG {

class DebugText : public Singleton<DebugText> {
public:
    engine::Color backgroundColor;  // the background image's colour as drawn; set by the scene
    engine::Color bg_color;         // the background's own colour, remembered at creation
    std::string text;               // the label's text as drawn
    bool textVisible = true;
    bool isActive = false;

    void Awake() override;
    void SetActiveObj(bool isActive);
};

}  // namespace game::Korv_Tools::Utils::DEBUG
