#pragma once
// The popup manager of a scene, as far as the board and the core services use it. The popups
// themselves come with the popup screens; until then each request is only recorded, so a
// caller's behaviour can be followed.

#include <vector>

#include "_Module/Singleton.h"

namespace game {

class PopupManager : public Singleton<PopupManager> {
public:
    // The stage has been cleared and its victory ceremony runs.
    bool IsStageClear = false;
    // An item-use animation of a shop or booster popup is playing (set by CashItemUseing).
    bool IsItemAnimation = false;

    // A text popup with the term of `kind` (0 "SuccessSave" ... 8 "NoReward_0").
    void CallTextLog(int kind) { textLogKinds.push_back(kind); }
    // The turning loading popup that closes itself after about 5 s.
    void CallLoadingPop() { ++loadingPops; }
    void OpenPausePopup() { ++pausePopups; }

    // What was asked for so far.
    std::vector<int> textLogKinds;
    int loadingPops = 0;
    int pausePopups = 0;
};

}  // namespace game
