#pragma once
// The display of the timed bonus stage, as plain values a renderer reads: the seconds left,
// the time bar (its fill and its colour, white turning red as time runs out), the gold won and
// the last-seconds alarm of the clock. The stage manager pushes every value here. It is also
// the bonus stage's door to its result and to the shuffle notice.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class PopupManager;

class BonusGameUI : public engine::Component {
public:
    static constexpr int kAlarmSeconds = 9;  // the alarm starts when the clock first shows this

    using Rgba = std::array<std::uint8_t, 4>;

    // --- scene links
    engine::Handle<PopupManager> popupManager;
    bool hasTimeText = true;       // the scene gave the time text and the clock's animators
    bool hasClockAnimator = true;

    // --- values
    std::string timeCountText;
    float timeBarFill = 1;
    Rgba timeBarColor{255, 255, 255, 255};
    std::string goldCountText = "0";
    std::vector<std::string> clockTriggers;       // sent to the clock's animator
    std::vector<std::string> clockImageTriggers;  // sent to the clock picture's animator
    bool isActiveClock = false;                   // the last-seconds alarm has started

    void SetTimeCount(int seconds);
    void SetTimeBarFillAmount(float f);
    void SetGoldCount(int gold);
    void ShowBonusEndPopup(int gold);
    void ShowShufflePopup();

    // White (f = 1) to red (f = 0), each channel a + (b - a) t truncated, t = clamp(1 - f, 0, 1).
    static Rgba BarColor(float f);
};

}  // namespace game
