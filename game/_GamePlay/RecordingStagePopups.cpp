/*
 * Logs the stage's requests as text and keeps just enough state to play out a continue offer.
 * OnBuyToRemainMove opens the offer, or the fail result once the limit is reached; paying,
 * watching an ad or declining closes it. Paying and the ad call back into the stage, while
 * declining ends in OnMissionFail.
 */
#include "_GamePlay/RecordingStagePopups.h"

#include "_GamePlay/StageManager.h"
#include "_Small Function/PlayerData.h"

namespace game {

int RecordingStagePopups::ContinuePrice(int continues) {
    if (continues <= 0) return 500;
    if (continues == 1) return 700;
    return 1000;
}

bool RecordingStagePopups::PayContinue() {
    if (!continueOfferOpen) return false;
    StageManager* stage = StageManager::GetInstance();
    PlayerData* player = PlayerData::GetInstance();
    if (!stage || !player) return false;
    const int price = ContinuePrice(offeredContinues);
    // With 600 gold after one continue the price is 700: the shop request is recorded, no gold is
    // taken and the offer stays open for another try.
    if (player->Gold() < price) {
        Record("OnClickShopPlayButton");
        return false;
    }
    player->SetGold(player->Gold() - price);
    // Closed before the stage is called, so that an offer the stage might open during that call is
    // not wiped out afterwards.
    continueOfferOpen = false;
    stage->ContinueStage();
    return true;
}

bool RecordingStagePopups::WatchAdContinue() {
    // Offers made after 0 or 1 continues accept an ad; from 2 on only gold or declining is left.
    if (!continueOfferOpen || offeredContinues >= 2) return false;
    StageManager* stage = StageManager::GetInstance();
    if (!stage) return false;
    continueOfferOpen = false;
    stage->rewardContinue();
    return true;
}

void RecordingStagePopups::DeclineContinue() {
    if (!continueOfferOpen) return;
    continueOfferOpen = false;
    OnMissionFail();
}

// A match must begin at the first character, so "OnMission" counts both "OnMissionClear(2)" and
// "OnMissionFail". An empty prefix counts every call.
int RecordingStagePopups::Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& c : calls)
        if (c.rfind(prefix, 0) == 0) ++n;
    return n;
}

void RecordingStagePopups::OnCongratulationClear() { Record("OnCongratulationClear"); }

void RecordingStagePopups::OnMissionClear(int stars) {
    Record("OnMissionClear(" + std::to_string(stars) + ")");
    ++clearResults;
    lastClearStars = stars;
}

void RecordingStagePopups::OnBuyToRemainMove(int continues) {
    Record("OnBuyToRemainMove(" + std::to_string(continues) + ")");
    // At three continues the log holds this request followed by "OnMissionFail", and no offer is
    // opened.
    if (continues >= kMaxContinues) {
        OnMissionFail();
        return;
    }
    continueOfferOpen = true;
    offeredContinues = continues;
}

void RecordingStagePopups::OnMissionFail() {
    Record("OnMissionFail");
    continueOfferOpen = false;
    failResultOpen = true;
}

void RecordingStagePopups::OnClickMovePlus(int type) {
    Record("OnClickMovePlus(" + std::to_string(type) + ")");
    // Without a stage the request is still recorded, but no moves are granted.
    if (StageManager* stage = StageManager::GetInstance())
        for (int i = 0; i < movesPerGrant; ++i) stage->AddPreMoveCount();
}

void RecordingStagePopups::OnClickUseItem(int slot) { Record("OnClickUseItem(" + std::to_string(slot) + ")"); }
void RecordingStagePopups::OnClickBuyItem(int slot) { Record("OnClickBuyItem(" + std::to_string(slot) + ")"); }
void RecordingStagePopups::OnBackKey() { Record("OnBackKey"); }
void RecordingStagePopups::OnShufflePop() { Record("OnShufflePop"); }
void RecordingStagePopups::OnComboPop(int count) { Record("OnComboPop(" + std::to_string(count) + ")"); }
void RecordingStagePopups::OnMoveWarring() { Record("OnMoveWarring"); }
void RecordingStagePopups::OnClickMissionGuid() { Record("OnClickMissionGuid"); }

void RecordingStagePopups::CallLoadingTutorialPop(const std::string& scene, int picture) {
    Record("CallLoadingTutorialPop(" + scene + "," + std::to_string(picture) + ")");
}

}  // namespace game
