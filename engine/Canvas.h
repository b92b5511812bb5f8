#pragma once
// A user-interface canvas: the order it is drawn in among canvases, and the anchors of its
// rectangle in 0..1 units of the screen (origin bottom-left). Its user-interface nodes
// (engine/ui) are laid out in reference units: the canvas's screen rectangle holds
// `referenceResolution` shrunk or grown to fit whole, so one reference unit is `ScaleFactor()`
// pixels. With `fitSafeArea` the rectangle is the anchors taken inside the screen's safe area
// instead of the whole screen.

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector.h"

namespace engine {

class Canvas final : public Component {
public:
    int sortingOrder = 0;
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 referenceResolution{1080, 1920};
    bool fitSafeArea = false;

    // Screen pixels (y up, origin bottom-left).
    Rect ScreenRect() const;
    // Pixels per reference unit (above 0).
    float ScaleFactor() const;
    // The canvas's size in reference units.
    Vec2 Size() const;
};

}  // namespace engine
