#pragma once
// The button that pays a reward for a watched advertisement, by the kind its placement sets:
// gold (MAIN in the lobby, RESULT, SHOP), a start booster on the board (PLAY), extra moves
// (MOVE, through its animator), the roulette's own spin (ROULETTE pays here nothing) or a
// continue (CONTINUE, behind an interstitial, through the popup manager's reward continue). It
// pays at most once per showing and hides; its owner shows it again. Without internet at its
// creation it hides for good. A press whose advertisement cannot be shown opens the no-reward
// popup in its failure state, over whatever is open.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

class PopupManager;

enum class ERewardType : int { MAIN = 0, PLAY = 1, MOVE = 2, RESULT = 3, ROULETTE = 4, SHOP = 5, CONTINUE = 6 };
const char* ToString(ERewardType t);

class RewardAdsButton : public engine::Component {
public:
    int RewardCoin = 100;
    ERewardType RewardType = ERewardType::MAIN;
    std::vector<engine::Handle<engine::GameObject>> RewardImageObj;
    engine::Handle<engine::Animator> animator;
    int RewardAnimType = 0;
    std::vector<engine::Handle<engine::GameObject>> rewardItemObj;  // PLAY: one icon per booster
    engine::Handle<engine::ui::Image> _image;
    bool isNetworkOk = true;
    engine::Handle<PopupManager> popupManager;
    int ranNum = 0;

    void SetRewardAnimType(int v) { RewardAnimType = v; }
    // Adds a MAIN button to the main scene's right widget column.
    static void AddToMap();

    void ShowAds();
    void GetReward();
    void SetActiveMode(bool value);
    void ApplyActvie(bool value);
    void ItemChange();
    void CancelReward();
    void CloseRewardPopup();
    bool paidThisShowing() const { return paid_; }

    void Start() override;
    void Update() override;

private:
    PopupManager* Manager() const;
    bool paid_ = false;  // this showing has paid
};

}  // namespace game
