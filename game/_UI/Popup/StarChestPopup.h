#pragma once
// The star chest ("Popup_StarChestOpen"): one opening pays a random amount of gold from its list
// and two different boosters, stored the moment the chest opens (before any animation, so
// closing early keeps it), and counts one more opening. The chest's animation then reveals the
// three rewards and offers the claim button, whose press flies them to their counters; after the
// last landing the popup offers one more chest while 20 more stars wait, else it closes.
// An opening checks the chest rule itself as it pays: without 20 stars beyond the used ones
// (and outside the test mode) nothing is paid and the popup closes.
//
// Sections: template; opening; animation handlers; flights; closing.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "_Module/EUseItem.h"
#include "_UI/Popup/PopupSetting.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class StarChestMoveObject;
class UserGold;

class StarChestPopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_StarChestOpen";
    static constexpr const char* kTimeline = "StarChest";

    struct ItemAndSprite {
        EUseItem eUseitem = EUseItem::NONE;
        std::string eUseSprite;
    };

    engine::Handle<engine::Animator> animator;
    int goldValue = 0;
    engine::Handle<engine::GameObject> closeButton, openButton, oneMorePanel;
    std::vector<ItemAndSprite> itemAndSprites;
    std::vector<int> getGoldList;
    std::array<engine::Handle<engine::ui::Image>, 3> rewardImages;  // gold, first booster, second
    std::array<engine::Handle<engine::ui::Text>, 3> rewardTexts;
    engine::Handle<engine::ui::Text> rewardGoldText;
    engine::Handle<engine::ui::Image> showItemSprite_0, showItemSprite_1;
    engine::Handle<engine::ui::Text> showItemValue_0, showItemValue_1;
    engine::Handle<UserGold> userGold;
    std::vector<engine::Handle<StarChestMoveObject>> moveObjects;
    std::array<engine::Handle<engine::GameObject>, 3> showParticles;
    EUseItem rewarditem_1 = EUseItem::NONE, rewarditem_2 = EUseItem::NONE;
    int moveAnimations = 0;

    // The draws (tests replace them): an index into the gold list, and a booster 1..4.
    static inline std::function<int(int count)> goldRoll;
    static inline std::function<int()> boosterRoll;

    static void Register();

    void PressedBackKey() override;
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }
    void OnEvent(const std::string& event, const std::string& arg) override;

    // --- opening: pays one chest when the rule holds; false (nothing paid) otherwise
    bool ItemSetting();
    // --- animation handlers
    void AnimationStart();
    void rewardItemActive();
    void ButtonActive();
    void ObjectsMove();
    void OneMoreOpen();
    void OneMoreClose();
    // A flight landed.
    void EndMoveAnimation();

    int openings() const { return openings_; }

private:
    engine::Routine Flights();
    void Trigger(const char* name);
    int openings_ = 0;  // chests paid by this popup
};

}  // namespace game
