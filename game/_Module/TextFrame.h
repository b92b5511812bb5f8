#pragma once
// A frames-per-second label for testing: every 0.1 s of game time it shows the current
// frame rate, coloured by band.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/TextMesh.h"
#include "engine/Vector.h"

namespace game {

class TextFrame : public engine::Component {
public:
    engine::Handle<engine::TextMesh> _frameText;
    int _nowFrame = 0;
    float _timedelta = 0;

    void Start() override;

    // Red below 30, yellow 30-39, blue 40-49, green from 50.
    static engine::Color ColorFor(int framesPerSecond);

private:
    engine::Routine Measure();
};

}  // namespace game
