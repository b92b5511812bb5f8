#pragma once
// The heads-up display of a normal stage, as plain values a renderer reads: stage number,
// score, moves, mission slots, booster stocks and outlines, score bar and stars, the skip
// hint and the rewarded play-item button. It holds no game state: the stage manager pushes
// every value here. It is also the stage's door to the popups. Slots beyond those the scene
// provides are ignored.

#include <array>
#include <string>
#include <vector>

#include "_GamePlay/IStagePopups.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"

namespace game {

class BIAnimController;
class RewardAdsButton;
class StageClearDelegate;

class GameUI : public engine::Component {
public:
    static constexpr int kItemSlots = 4;  // hammer, cross, bomb, colour
    static constexpr int kStars = 3;
    static constexpr int kDefaultMissionSlots = 4;

    struct Text {
        bool shown = true;
        std::string text;
    };

    struct MissionSlot {
        bool containerShown = false;
        bool imageShown = false;
        engine::SpritePtr sprite;
        Text count{false, ""};
        bool checkShown = false;
        bool particleShown = false;
        engine::Handle<engine::GameObject> anchor;  // where flying pieces land (scene data)
    };

    // --- scene links
    engine::Handle<engine::Component> popupManager;   // a component implementing IStagePopups
    engine::Handle<engine::GameObject> moveCountAnchor;  // start of the remaining-move missiles
    // Where the score stars sit: a reached star bursts there (scene data, like the anchors).
    std::array<engine::Handle<engine::GameObject>, kStars> starAnchors;

    // --- values
    Text stageNumberText;
    Text scoreText;
    Text moveCountText;
    std::vector<MissionSlot> missionSlots = std::vector<MissionSlot>(kDefaultMissionSlots);
    std::array<bool, kItemSlots> itemOutlines{};
    std::array<std::string, kItemSlots> itemCounts;
    float scoreBar = 0;
    std::array<bool, kStars> starsLit{};  // a lit star has its cover hidden
    int moveStars = 0;                    // extra-move stars shown at the move counter
    std::vector<std::string> moveCountTriggers;  // triggers sent to the move counter's animator
    bool fadedOutForClear = false;        // the objects hidden when the stage is cleared
    bool skipTextShown = false;
    // The rewarded play-item button (a PLAY RewardAdsButton, scene link): shown and given a
    // new booster by ShowReward_PlayAdButton; without it only the values below record that.
    engine::Handle<RewardAdsButton> reward_PlayItemObj;
    bool rewardPlayItemShown = false;
    int rewardPlayItemRefreshes = 0;
    std::vector<std::string> rewardPlayItemTriggers;
    bool isReward_PlayItem = false;       // the few-moves warning already brought the button up
    engine::Handle<engine::GameObject> stageClearBanner;
    engine::Handle<StageClearDelegate> stageClearDelegate;  // scene link
    engine::Handle<BIAnimController> bIAnimController;       // the banner's, found when it opens

    // --- values
    void SetStageNumber(int n);
    void SetScore(int n);
    void SetMoveCount(int n);
    void SetMissionImage(int i, engine::SpritePtr sprite);
    void SetMissionCount(int i, int n);
    void SetMissionCheck(int i);
    void ShowParticle_Mission(int i);
    engine::GameObject* GetMissionTransform(int i) const;
    engine::GameObject* GetMoveCountTransform() const { return moveCountAnchor.get(); }
    // "+" for an empty stock (buy more).
    void SetItemCount(int hammer, int cross, int bomb, int colour);
    void OnItemOutline(int i);
    void OffItemOutline();
    void SetScoreBar(float f) { scoreBar = f; }
    void StarOn(int i);
    void MoveStarOn() { ++moveStars; }
    void SetSkipText(bool b) { skipTextShown = b; }
    void SetActiceFalse();
    void GameClear() { fadedOutForClear = true; }
    void ShowReward_PlayAdButton();
    void ShowFiveCountAnim() { moveCountTriggers.emplace_back("Warring"); }
    void ShowFiveCountPopup();
    // Wires the clear banner's timeline events to the display's delegate (nothing without the
    // banner's timeline player or the delegate).
    void SetStageClearPopupSetting(engine::GameObject* banner);

    // --- popup doors
    void ShowVictoryPopup();
    void ShowClearPopup(int stars);  // a cleared stage shows at least one star
    void ShowFailPopup(int continues);
    void ShowMissionFail();
    void ShowAddMoveCountPopup(int type);
    void ShowItemPopup(int slot);
    void ClickBuyItem(int slot);
    void CancelItem();
    void ShowShufflePopup();
    void ShowComboPopup(int count);
    void ShowMissionGuid();
    void CallLoadingTutorialPop(const std::string& scene, int picture);

    IStagePopups* Popups() const;

private:
    MissionSlot* Slot(int i);
};

}  // namespace game
