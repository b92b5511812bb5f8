#pragma once
// The fail result: the missions left (a tick for those done), gold for an advertisement, the
// in-stage shop, and the way out to the world map or the same stage. On the way out, every
// third press while the limited package is not owned first offers it; the way out goes on
// when the offer closes.

#include <vector>

#include "_UI/Popup/PopupSetting.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class MissionFailPopup : public PopupSetting {
public:
    static constexpr int kMissionSlots = 4;
    static constexpr int kRewardCoinValue = 100;
    static constexpr int kOfferEvery = 3;  // presses between two limited offers
    static constexpr int kMapPicture = 100;

    std::vector<engine::Handle<engine::ui::Image>> _failMissionImages;
    std::vector<engine::Handle<engine::ui::Text>> _failMissionTexts;
    std::vector<engine::Handle<engine::GameObject>> _failMissionCheckMark;
    engine::Handle<UserGold> Gold;
    engine::Handle<engine::GameObject> AdsBtn;
    int RewardCoinValue = kRewardCoinValue;
    bool GetButton = false;
    int nextSceneValue = 0;
    bool IsNext = false;

    static void Register();

    void PressedBackKey() override { OnClickGoMain(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }
    void Start() override;
    void Update() override;

    void OnClickGoMain() { LimitedOfferThen(0); }
    void OnClickRePlay() { LimitedOfferThen(1); }
    void ShowAd();
    void OnClickShopButton();
    void MissionList();

    // The scene change has been asked for (once).
    bool loaded() const { return loaded_; }

private:
    void LimitedOfferThen(int value);
    void Leave(int value);

    bool loaded_ = false;
    int pendingLeave_ = -1;  // the leave waiting for the limited offer to close
    engine::Handle<engine::GameObject> offer_;
};

}  // namespace game
