#pragma once
// The lobby's start-up queue: popups shown one at a time, first in first out. A queued popup
// waits inactive; the head is active; when the head's closing animation ends it calls
// ExitPopup() and the next one shows.
//
// A popup already queued (the same popup, or a copy of the same template, known by its object
// name) is refused before anything is hidden, and the refused copy is destroyed, so no inactive
// copy lingers. A queued popup destroyed by other means (closing every popup) leaves the queue
// at the next frame, so the queue never stalls on it.

#include <deque>
#include <string>

#include "_Module/Singleton.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class PopupSetting;

class EventQueueManager : public Singleton<EventQueueManager> {
public:
    std::deque<engine::Handle<PopupSetting>> event_lst;
    std::string currentEvent;  // the head's object name; empty when the queue is empty

    void PushPopup(engine::GameObject* popup);
    void PushPopup(PopupSetting* popup);
    // False when refused (already queued).
    bool Push(PopupSetting* popup);
    // False when the queue was empty.
    bool Pop();
    void EnterPopup();
    void EnterPopup(PopupSetting* popup);
    // The head's closing animation ended: the next one shows. Removes the head whoever calls.
    void ExitPopup();
    // `popup` has closed: as ExitPopup() when it is the head; a waiting one only leaves the
    // queue (the head stays). Every popup's closing end does this for itself.
    void ExitPopup(PopupSetting* popup);
    void DEBUG_CurrenEventList() const;
    // The same popup or a copy of the same template is queued.
    bool Contains(const PopupSetting* popup) const;
    bool IsQueued(const PopupSetting* popup) const;

    void Update() override;

private:
    void Refresh();
};

}  // namespace game
