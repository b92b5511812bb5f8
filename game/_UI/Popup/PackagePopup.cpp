/*
 * Builds the offer rows, the gold counter and the advertisement button into one template, then
 * opens and closes through the steps shared with other popups. The parts needed after building are
 * kept as handles on the component. The shop sound plays at both opening and closing.
 */
#include "_UI/Popup/PackagePopup.h"

#include "_Module/SoundManager.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/ShopRows.h"
#include "_UI/RewardAdsButton.h"
#include "_UI/UserGold.h"
#include "engine/Templates.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void PackagePopup::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {960, 1100}, "Packages");
        auto* p = g.AddComponent<PackagePopup>();
        engine::GameObject* panel = f.panel->gameObject();
        auto* goldText = UiFactory::Label(panel, "Gold", "0", {300, 80}, {-290, 440}, 44);
        auto* gold = goldText->gameObject()->AddComponent<UserGold>();
        gold->goldText = goldText;
        p->Gold = gold;
        const char* rows[][3] = {{"Package1", "Package_Starter", "$0.99"},
                                 {"Package2", "Package_Booster", "$4.99"},
                                 {"Package3", "Package_Big", "$9.99"}};
        // Each row moves y down by 180: the offers sit at 240, 60 and -120, and the advertisement
        // button takes the next place at -300. Another row pushes that button down as well.
        float y = 240;
        for (const auto& r : rows) {
            auto* buy = ShopRows::OfferRow(panel, r[0], r[1], r[2], {0, y});
            p->Bind(buy, [] { ShopRows::StoreNotConnected(); });
            // Keeps the object that holds the button, which is the parent, not the button itself.
            p->packages.emplace_back(buy->gameObject()->parent());
            y -= 180;
        }
        auto* ads = UiFactory::MakeButton(panel, "RewardAds", "", {380, 100}, {0, y}, false, {0.45f, 0.35f, 0.85f, 1});
        ads->gameObject()->FindChild("Label")->GetComponent<engine::ui::Text>()->SetTerm("RewardAds_Gold", {"100"});
        auto* reward = ads->gameObject()->AddComponent<RewardAdsButton>();
        reward->RewardType = ERewardType::SHOP;
        p->rewardAdsButton = reward;
        p->Bind(ads, [p] {
            if (RewardAdsButton* r = p->rewardAdsButton.get()) r->ShowAds();
        });
        p->Bind(f.closeButton, [p] { p->OffPopupSetting(); }, true);
    });
}

void PackagePopup::OnPopupSetting() {
    // OpenCommon raises the notch highlight and registers the counter; the shop sound instead.
    if (SoundManager* s = SoundManager::GetInstance()) s->Play(s->PopupShop);
    // Has to be cleared before OpenCommon, or the usual opening sound could join the shop sound.
    openSound = false;
    OpenCommon(true, Gold.get());
    if (RewardAdsButton* r = rewardAdsButton.get()) r->SetActiveMode(true);
}

void PackagePopup::OffPopupSetting() {
    // Without this guard a second press during the closing animation would play the sound and run
    // CloseCommon again.
    if (IsClosing()) return;
    if (SoundManager* s = SoundManager::GetInstance()) s->Play(s->PopupShop);
    CloseCommon();
    CloseWith("Off");
}

}  // namespace game
