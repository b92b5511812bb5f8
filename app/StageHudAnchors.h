#pragma once
// Keeps the in-stage display's landing points under what the display draws: each shown
// mission slot's anchor (where collected pieces land), the move counter's (where the
// remaining-move missiles start and extra-move stars burst) and the score stars' (where a
// reached star bursts). They are children of the stage camera, placed once per frame from
// the display's layout for the engine's screen size, so whatever flies to or from the
// display meets it in every window shape.

#include "engine/Component.h"

namespace app {

class StageHudAnchors : public engine::Component {
public:
    // From now on (until the runtime is reset) every stage scene that is loaded gets the
    // placement on its display. Calling it again adds nothing.
    static void Install();

    void LateUpdate() override;
};

}  // namespace app
