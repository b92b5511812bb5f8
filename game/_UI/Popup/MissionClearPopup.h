#pragma once
// The result of a cleared stage: stage number, score and stars; it keeps the stage's best
// stars, pays the clear gold (20 on a first clear, else 1) and, on the first clear of every
// 15th stage, an item; it offers free gold, gold for an advertisement and a booster for an
// advertisement (with a cool-down); leaving may first prompt for a store review, then goes to
// the world map, the same stage or the next one through the loading screen.
//
// Sections: template; reward step; buttons; booster cool-down; leave routine.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "_Module/EUseItem.h"
#include "_UI/Popup/PopupSetting.h"
#include "_UI/Popup/RewardItem.h"
#include "engine/Handle.h"
#include "engine/WallClock.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
class Image;
}  // namespace ui
}  // namespace engine

namespace game {

class PlayerData;

class MissionClearPopup : public PopupSetting {
public:
    static constexpr int kFirstClearGold = 20;
    static constexpr int kReplayGold = 1;
    static constexpr int kFreeGold = 50;
    static constexpr int kAdGold = 150;
    static constexpr int kItemStageEvery = 15;
    static constexpr int kReviewFromLevel = 15;
    static constexpr float kCoolTime = 300;  // seconds between two booster advertisements
    static constexpr int kMapPicture = 100;  // the loading screen's black picture

    engine::Handle<engine::ui::Text> StageText, ScoreText, rewardText, SpecialrewardText, timeText;
    engine::Handle<engine::GameObject> NextButton;
    engine::Handle<engine::ui::Image> rewardImage, specialRewardImageforNormalSatage, specialRewardSpr;
    engine::Handle<engine::GameObject> rewardObj, specialRewardObjforNormalSatage, SpecialAdRewardImageObj;
    std::array<engine::Handle<engine::GameObject>, 3> RewardedButton;  // free, gold ad, booster ad
    std::array<engine::Handle<engine::GameObject>, 3> BlackIMG;        // their covers
    std::array<engine::Handle<engine::GameObject>, 3> stars;           // the stars shown
    std::vector<RewardItem> _ClearRewardItem;  // by draw index 1..4; [0] unused
    std::vector<std::string> _RewardItemSprite;
    float CoolTime = kCoolTime;

    bool rewardStage = false;
    bool IsNext = false;
    bool GetButton = false;
    int nextSceneValue = 0;  // 0 world map, 1 the same stage, 2 the next stage
    int GetCoinValue = 0;
    int MissionClearGold = 0;
    int specialRewardInt = 0;
    int getStar = 0, beforeStar = 0;
    float coolRemaining = 0;  // seconds of booster cool-down left

    // The draw of an item kind: 1..3 hammer, 4..6 cross, 7..9 bomb, 10 colour (r in 1..10).
    static int ItemForRoll(int r);
    // A roll for the draw; tests replace it.
    static inline std::function<int()> roll;
    // "m:ss" of the whole seconds in `seconds` (245 -> "4:05").
    static std::string CoolText(float seconds);
    // The store-review prompt is due on leaving.
    static bool ReviewDue(const PlayerData& player, const engine::DateTime& now);

    static void Register();

    // --- reward step (called by the opener before the popup's first frame)
    void GetStars(int num, int BeforeStar);
    void StageAndScore(int stage, int score);

    void PressedBackKey() override { OnClickGoMain(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }
    void Start() override;
    void Update() override;

    // --- buttons
    void OnClickGoMain() { LeaveButton(0); }
    void OnClickRePlay() { LeaveButton(1); }
    void OnClickNextStage() { LeaveButton(2); }
    void OnClickStarChest();  // the star chest, over the result (not once leaving)
    void OnClickPellan();     // the maker's developer page in the store
    void FreeGold();
    void ShowRewardAD();
    void ShowSRewardAD();
    void GoldAdReward();   // the gold advertisement was watched
    void SpecialReward();  // the booster advertisement was watched

    // The leave routine has started the scene change (once).
    bool loaded() const { return loaded_; }

private:
    int DrawItem();
    void UseButton(int i);
    void StartCoolDown();
    void LeaveButton(int value);
    void TryLoad();

    bool starsPaid_ = false;  // the clear was reported to this popup (paid once)
    bool leaving_ = false;  // the leave routine runs (it waits while IsNext is false)
    bool loaded_ = false;
    bool coolRunning_ = false;
    int coolShown_ = -1;  // the whole seconds the timer shows
    engine::Handle<engine::GameObject> reviewPopup_;
};

}  // namespace game
