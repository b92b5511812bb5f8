#pragma once
// The template of the notice that a rewarded advertisement could not be shown
// (Pop_RewardExcption): a dimmed screen with the message and an OK button. It carries no popup
// class: its button removes it, and so does the back key (the popup manager removes every child
// that is not a popup). The popup manager's ExceptionPopup opens it.

namespace game {

class RewardExceptionNotice {
public:
    static constexpr const char* kTemplate = "Pop_RewardExcption";
    static void Register();
};

}  // namespace game
