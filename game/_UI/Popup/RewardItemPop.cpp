/*
 * Shows four booster pictures and pays out the boosters as the popup opens, not when it closes.
 * The player therefore has them however the popup ends.
 */
#include "_UI/Popup/RewardItemPop.h"

#include "_Small Function/PlayerData.h"
#include "_Small Function/RewardTransaction.h"
#include "_UI/Popup/PopupFrame.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UiFactory.h"

namespace game {

void RewardItemPop::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {860, 600}, "RewardItem_Title", false);
        // Counts from 1 because the picture keys run from "booster:1" to "booster:4"; x comes out
        // as -270, -90, 90 and 270.
        for (int i = 1; i <= 4; ++i)
            engine::ui::UiFactory::Picture(f.panel->gameObject(), "Booster" + std::to_string(i), "booster:" + std::to_string(i),
                                           {140, 140}, {-270.0f + 180.0f * static_cast<float>(i - 1), -60})
                ->raycastTarget = false;
        g.AddComponent<RewardItemPop>();
    });
}

void RewardItemPop::OnPopupSetting() {
    // Set before paying, so a second setup call on this popup pays nothing more.
    if (paid_) return;
    paid_ = true;
    RewardTransaction::Pay(nullptr, {{EUseItem::HAMMER, kEach}, {EUseItem::COLOR, kEach}, {EUseItem::CROSS, kEach},
                                     {EUseItem::BOMB, kEach}});
}

}  // namespace game
