/*
 * Start launches one endless coroutine that turns the latest frame time into a whole number and a
 * colour, writes both to the label, then waits.
 */
#include "_Module/TextFrame.h"

#include <string>

#include "engine/Time.h"

namespace game {

engine::Color TextFrame::ColorFor(int fps) {
    if (fps < 30) return {1, 0, 0, 1};
    if (fps < 40) return {1, 1, 0, 1};
    if (fps < 50) return {0, 0, 1, 1};
    return {0, 1, 0, 1};
}

void TextFrame::Start() { StartCoroutine(Measure()); }

engine::Routine TextFrame::Measure() {
    for (;;) {
        const float frameTime = engine::Time::deltaTime();
        if (frameTime > 0) {  // a stopped clock has no rate to show
            // The rate as a share of 60 frames a second: 0.03 s gives 1 / 1.8, about 0.556, which
            // times 60 is 33.3 and shows as 33.
            _timedelta = 1.0f / (frameTime * 60.0f);
            _nowFrame = static_cast<int>(_timedelta * 60.0f);
            if (engine::TextMesh* text = _frameText.get()) {
                text->text = std::to_string(_nowFrame);
                text->color = ColorFor(_nowFrame);
            }
        }
        co_await engine::WaitForSeconds(0.1f);
    }
}

}  // namespace game
