/*
 * Holds the bonus round's display as text, fill, colour and queued trigger names, and forwards
 * popup requests while the popup manager's handle is not null.
 */
#include "_GamePlay/BonusGameUI.h"

#include <algorithm>

#include "_Module/SoundManager.h"
#include "_UI/Popup/PopupManager.h"

namespace game {

void BonusGameUI::SetTimeCount(int seconds) {
    if (!hasTimeText || !hasClockAnimator) return;
    timeCountText = std::to_string(seconds);
    // The flag makes the alarm fire once: later counts at or under the limit change only the text.
    if (seconds <= kAlarmSeconds && !isActiveClock) {
        clockTriggers.emplace_back("TimeBomb");
        clockImageTriggers.emplace_back("StartRed");
        isActiveClock = true;
        if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->TimeBombNoTime);
    }
}

BonusGameUI::Rgba BonusGameUI::BarColor(float f) {
    // A full bar is white and an empty one red; 0.5 gives 255 - 127.5, cut to 127, for green and
    // blue. Values outside 0 to 1 take the nearer end's colour.
    const float t = std::clamp(1.0f - f, 0.0f, 1.0f);
    const auto lerp = [t](int a, int b) { return static_cast<std::uint8_t>(static_cast<int>(a + (b - a) * t)); };
    return {lerp(255, 255), lerp(255, 0), lerp(255, 0), lerp(255, 255)};
}

void BonusGameUI::SetTimeBarFillAmount(float f) {
    timeBarFill = f;
    timeBarColor = BarColor(f);
}

void BonusGameUI::SetGoldCount(int gold) { goldCountText = std::to_string(gold); }

void BonusGameUI::ShowBonusEndPopup(int gold) {
    if (PopupManager* pm = popupManager.get()) pm->OnBonusMissionEnd(gold);
}

void BonusGameUI::ShowShufflePopup() {
    if (PopupManager* pm = popupManager.get()) pm->OnShufflePop();
}

}  // namespace game
