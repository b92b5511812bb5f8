#pragma once
// A stand-in for the stage's popup layer, for tests that play the stage's rules without the
// popups: it records every request of the stage and plays the few answers the stage depends
// on. The continue offer follows the real price rule (500, 700, then 1000 gold; after three
// continues the fail result opens instead), the gold is taken once when the player pays, and
// the extra-moves banner hands out its moves one by one.

#include <string>
#include <vector>

#include "_GamePlay/IStagePopups.h"
#include "engine/Component.h"

namespace game {

class RecordingStagePopups : public engine::Component, public IStagePopups {
public:
    static constexpr int kMaxContinues = 3;
    static constexpr float kBannerSeconds = 1.2f;  // how long the clear banner shows
    // The gold a continue costs after `continues` continues.
    static int ContinuePrice(int continues);

    int movesPerGrant = 5;              // moves the extra-moves banner adds
    std::vector<std::string> calls;     // every request, in order, e.g. "OnMissionClear(2)"
    bool continueOfferOpen = false;
    int offeredContinues = 0;           // the count the open offer was made for
    bool failResultOpen = false;
    int clearResults = 0;
    int lastClearStars = 0;

    // The player's answers to an open continue offer. Paying takes the price from the gold
    // and continues; with too little gold the shop opens and the offer stays (false).
    bool PayContinue();
    // Only during the first two continues.
    bool WatchAdContinue();
    void DeclineContinue();

    // How many requests start with `prefix`.
    int Count(const std::string& prefix) const;

    void OnCongratulationClear() override;
    void OnMissionClear(int stars) override;
    void OnBuyToRemainMove(int continues) override;
    void OnMissionFail() override;
    void OnClickMovePlus(int type) override;
    void OnClickUseItem(int slot) override;
    void OnClickBuyItem(int slot) override;
    void OnBackKey() override;
    void OnShufflePop() override;
    void OnComboPop(int count) override;
    void OnMoveWarring() override;
    void OnClickMissionGuid() override;
    void CallLoadingTutorialPop(const std::string& scene, int picture) override;

private:
    void Record(const std::string& call) { calls.push_back(call); }
};

}  // namespace game
