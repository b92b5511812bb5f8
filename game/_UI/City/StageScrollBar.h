#pragma once
// The thin scroll bar beside a stage list: its knob follows the list, it hides itself 4 s after
// the last use, and a press or a drag on it moves the list there. Values run 0 (the knob at
// the top) to 1 (at the bottom), as the lists hand them over.

#include <functional>

#include "engine/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace game {

class StageScrollBar : public engine::ui::Selectable {
public:
    static constexpr float kShownFor = 4;
    static constexpr float kStartDelay = 3.9f;  // shown for 0.1 s after the scene starts

    engine::Handle<engine::ui::RectTransform> ScrollButton;  // the knob
    float ScrollActiveDelay = 0;                               // seconds since the last use
    // The list's ScrollBarValueChange.
    std::function<void(float)> _stageViewPort;

    void SetScrollActiveDelay(float v) { ScrollActiveDelay = v; }
    bool shown() const { return ScrollActiveDelay <= kShownFor; }

    void Start() override;
    void Update() override;
    // The list moved: the knob follows (value clamped to 0..1) and the bar shows again.
    void ScrollRectValueChange(float value);
    // A press at `yFromBottom` (reference units from the bar's parent's bottom edge).
    void OnClickScrollBar(float yFromBottom);

    void OnUiDown() override;
    void OnUiUp(bool inside) override;

private:
    void Show(bool on);
    bool dragging_ = false;
};

}  // namespace game
