/*
 * Keeps popups in a first-in, first-out list and shows them one after another. PushPopup leaves a
 * newcomer inactive unless it is alone, ExitPopup removes an entry and activates the next head,
 * and Update drops entries whose objects are gone. Each change made here is followed by a log line
 * and Refresh, so currentEvent follows the head's name.
 */
#include "_UI/Popup/EventQueueManager.h"

#include <algorithm>

#include "_UI/Popup/PopupSetting.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

void EventQueueManager::PushPopup(engine::GameObject* popup) {
    PushPopup(popup ? popup->GetComponent<PopupSetting>() : nullptr);
}

void EventQueueManager::PushPopup(PopupSetting* popup) {
    if (!popup) {
        engine::Log::Error("푸시할 팝업이 존재하지 않습니다.");
        return;
    }
    if (!Push(popup)) {
        // The copy that was refused goes away; the queued one stays as it was.
        bool queuedItself = false;
        // A popup pushed twice is refused because of its own entry, and destroying it would take
        // the queued popup away; only a separate copy is destroyed.
        for (const auto& h : event_lst) queuedItself = queuedItself || h.get() == popup;
        if (!queuedItself) engine::GameObject::Destroy(popup->gameObject());
        return;
    }
    // Size 1 after the push means the queue was empty, so this popup shows now; at size 2 or more
    // it waits inactive.
    popup->gameObject()->SetActive(event_lst.size() == 1);
}

bool EventQueueManager::Contains(const PopupSetting* popup) const {
    for (const auto& h : event_lst) {
        const PopupSetting* q = h.get();
        // Entries whose popup no longer exists are skipped, so they do not block a new copy.
        if (q && (q == popup || q->gameObject()->name() == popup->gameObject()->name())) return true;
    }
    return false;
}

bool EventQueueManager::Push(PopupSetting* popup) {
    if (!popup) return false;
    if (Contains(popup)) {
        engine::Log::Warn("{} 팝업 푸시 실패: 중복되는 팝업", popup->gameObject()->name());
        return false;
    }
    event_lst.emplace_back(popup);
    DEBUG_CurrenEventList();
    Refresh();
    return true;
}

// Only removes the head; activating the next popup is left to ExitPopup.
bool EventQueueManager::Pop() {
    if (event_lst.empty()) {
        engine::Log::Warn("팝업 풀 실패: 리스트에 팝업이 없음");
        return false;
    }
    event_lst.pop_front();
    DEBUG_CurrenEventList();
    Refresh();
    return true;
}

void EventQueueManager::EnterPopup() {
    if (!event_lst.empty()) EnterPopup(event_lst.front().get());
}

void EventQueueManager::EnterPopup(PopupSetting* popup) {
    if (popup) popup->gameObject()->SetActive(true);
}

void EventQueueManager::ExitPopup() {
    Pop();
    if (!event_lst.empty()) EnterPopup();
}

bool EventQueueManager::IsQueued(const PopupSetting* popup) const {
    for (const auto& h : event_lst)
        if (h.get() == popup) return true;
    return false;
}

void EventQueueManager::ExitPopup(PopupSetting* popup) {
    // Popups that were never queued also come here when they close, and they must not remove the
    // head.
    if (!popup || !IsQueued(popup)) return;
    if (event_lst.front().get() == popup) {
        ExitPopup();
        return;
    }
    std::erase_if(event_lst, [popup](const engine::Handle<PopupSetting>& h) { return h.get() == popup; });
    DEBUG_CurrenEventList();
    Refresh();
}

void EventQueueManager::DEBUG_CurrenEventList() const {
    std::string line = "현재 메인씬 시작 이벤트 리스트: ";
    int i = 0;
    for (const auto& h : event_lst) {
        const PopupSetting* p = h.get();
        line += "ID " + std::to_string(i++) + ": " + (p ? p->gameObject()->name() : std::string("(gone)")) + ", ";
    }
    engine::Log::Info("{}", line);
}

void EventQueueManager::Refresh() {
    const PopupSetting* head = event_lst.empty() ? nullptr : event_lst.front().get();
    currentEvent = head ? head->gameObject()->name() : std::string();
}

void EventQueueManager::Update() {
    // Entries whose popup was destroyed without handing over.
    auto gone = [](const engine::Handle<PopupSetting>& h) {
        const PopupSetting* p = h.get();
        return !p || p->gameObject()->IsPendingDestroy();
    };
    if (std::none_of(event_lst.begin(), event_lst.end(), gone)) return;
    // Read before the erase, which changes the front. The list has an entry here, since none_of
    // returns true for an empty one.
    const bool headGone = gone(event_lst.front());
    std::erase_if(event_lst, gone);
    DEBUG_CurrenEventList();
    Refresh();
    if (headGone) EnterPopup();
}

}  // namespace game
