#pragma once
// Base of every popup: its four operations, which every popup supplies, and the common
// behaviour they share.
//
// A popup is a template whose root object carries one PopupSetting; the popup manager copies
// it as its own child, and the popup ends by destroying itself. On its first frame the popup
// calls its own OnPopupSetting() (an opener that calls it itself first clears
// `callSetupOnStart`). OffPopupSetting() closes it: as a rule through CloseWith(), which makes
// the popup's buttons inert at once and plays its closing animation (the timeline's "CloseEnd"
// event then destroys it), or destroys it at once when it has no animator or never opened.
//
// OpenCommon() / CloseCommon() do what most popups do when they open and close: the popup
// sound, the board's swaps locked in a stage scene, the screen-notch count and the registered
// gold counter. CloseCommon() undoes only what OpenCommon() did, so closing a popup that never
// opened changes no count.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Button;
}

namespace game {

class UserGold;

class PopupSetting : public engine::Component {
public:
    // The device back key reached this popup: it is the topmost active popup.
    virtual void PressedBackKey() = 0;
    // The popup opens.
    virtual void OnPopupSetting() = 0;
    // The popup closes (and destroys itself, at once or after its closing animation).
    virtual void OffPopupSetting() = 0;
    // A button of the popup was pressed (button feedback).
    virtual void OnButtonClick() = 0;

    bool callSetupOnStart = true;
    // OpenCommon plays the popup sound (off for popups with a sound of their own).
    bool openSound = true;

    // Closing has begun: the buttons no longer act.
    bool IsClosing() const { return closing_; }

    void Start() override;
    void OnEvent(const std::string& event, const std::string& arg) override;

    // The event of the closing animation's end.
    static constexpr const char* kCloseEndEvent = "CloseEnd";

protected:
    // The popup sound, swaps locked when `lockSwaps` and a board exists, the notch count
    // raised, `gold` registered with the popup manager.
    void OpenCommon(bool lockSwaps = true, UserGold* gold = nullptr);
    // Undoes OpenCommon.
    void CloseCommon();
    // Closing: buttons inert, then the animator's `trigger`, or destroyed at once without an
    // animator (or when the popup never opened). A second call does nothing.
    void CloseWith(const std::string& trigger = "Off");
    // The closing animation ended: a popup of the start-up queue hands over to the next
    // (EventQueueManager::ExitPopup), then the popup is destroyed.
    virtual void OnCloseAnimationEnd();
    // For a popup of the start-up queue that lets the next one in while it leaves: called from
    // its Update, it hands the queue on once the closing animation's `closeState` has played
    // half its length (the close's end does it at the latest).
    void HandOverAtHalfClose(const char* closeState = "PopUpOffDown");
    // A popup of the start-up queue hands over to the next one, once.
    void HandOverQueue();
    // A press of `button` runs `fn` with the button sound, only while the popup is not closing,
    // and never twice for one popup when `once` (leave buttons).
    void Bind(engine::ui::Button* button, std::function<void()> fn, bool once = false);
    void PlayButtonSound();
    void PlayPopupSound();

private:
    bool closing_ = false;
    bool opened_ = false;   // OpenCommon ran
    bool started_ = false;  // OnPopupSetting ran through Start
    bool lockedSwaps_ = false;
    bool countedNotch_ = false;
    bool onceUsed_ = false;
    bool handedOver_ = false;
    engine::Handle<UserGold> gold_;
};

}  // namespace game
