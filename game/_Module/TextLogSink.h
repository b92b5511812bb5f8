#pragma once
// Where services below the popups send the player's short messages (the text popup's terms)
// and ask for the top popup (the loading spinner) to close. The popup manager installs itself
// here; until it does, both are only logged, and the terms shown are kept for inspection.

#include <functional>
#include <string>
#include <vector>

namespace game {

class TextLogSink {
public:
    enum Kind {
        SuccessSave = 0,
        SuccessLoad = 1,
        FailedSave = 2,
        FailedLoad = 3,
        LoadDataSelect = 4,
        NotConnectNetwork = 5,
        NoReward = 8,
    };

    struct Handlers {
        std::function<void(int kind)> callTextLog;
        std::function<void()> closeTopPopup;
    };

    // The localisation term of a kind; empty for a kind without one.
    static std::string Term(int kind);

    static void CallTextLog(int kind);
    // The message logged and kept for inspection (what happens while nothing is installed,
    // and when the installed popup layer cannot show it).
    static void Record(int kind);
    static void CloseTopPopup();

    static void Install(Handlers handlers);
    // Back to nothing installed, nothing recorded.
    static void Reset();

    // Recorded while nothing is installed.
    static const std::vector<std::string>& ShownTerms();
    static int ClosedPopups();
};

}  // namespace game
