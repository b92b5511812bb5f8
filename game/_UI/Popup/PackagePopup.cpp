#include "_UI/Popup/PackagePopup.h"

#include "_Module/SoundManager.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/ShopRows.h"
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
        float y = 240;
        for (const auto& r : rows) {
            auto* buy = ShopRows::OfferRow(panel, r[0], r[1], r[2], {0, y});
            p->Bind(buy, [] { ShopRows::StoreNotConnected(); });
            p->packages.emplace_back(buy->gameObject()->parent());
            y -= 180;
        }
        p->Bind(f.closeButton, [p] { p->OffPopupSetting(); }, true);
    });
}

void PackagePopup::OnPopupSetting() {
    // OpenCommon raises the notch highlight and registers the counter; the shop sound instead.
    if (SoundManager* s = SoundManager::GetInstance()) s->Play(s->PopupShop);
    openSound = false;
    OpenCommon(true, Gold.get());
}

void PackagePopup::OffPopupSetting() {
    if (IsClosing()) return;
    if (SoundManager* s = SoundManager::GetInstance()) s->Play(s->PopupShop);
    CloseCommon();
    CloseWith("Off");
}

}  // namespace game
