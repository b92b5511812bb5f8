/*
 * Shows the saving box and pays it out. CheckSavingCoin is the single place that draws: it reads
 * the stored coins, picks a band and sets texts, picture, gauge and buttons from it. Update calls
 * it whenever the stored amount differs from savingCoin, and OpenBox calls it after a payment. The
 * payment itself goes through RewardTransaction, which empties the box and adds the gold together.
 */
#include "_UI/Popup/SavingPopup.h"

#include <algorithm>

#include "05.Controllers/SavingInfomation.h"
#include "_Module/SoundManager.h"
#include "_Small Function/PlayerData.h"
#include "_Small Function/RewardTransaction.h"
#include "_UI/Popup/PopupFrame.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

// Tested from the highest limit down, so the first match is the right band. 2,999 coins fall
// through to band 0, which cannot be opened; 3,000 reach band 1, which has the same line of text
// but can.
SavingPopup::Band SavingPopup::BandFor(int shown) {
    if (shown >= SavingInfomation::isTotalSavingCoin) return {3, "SavingBox_Full", true};
    if (shown >= SavingInfomation::isLeastSavingCoin2) return {2, "SavingBox_Least", true};
    if (shown >= SavingInfomation::isLeastSavingCoin1) return {1, "SavingBox_Empty", true};
    return {0, "SavingBox_Empty", false};
}

void SavingPopup::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {900, 1150}, "SavingBox_Title");
        auto* p = g.AddComponent<SavingPopup>();
        engine::GameObject* panel = f.panel->gameObject();
        p->mainSprites = {"saving:box:0", "saving:box:1", "saving:box:2", "saving:box:3"};
        p->mainImage = UiFactory::Picture(panel, "MainImage", p->mainSprites[0], {360, 360}, {0, 220});
        p->savingBoxInfo = UiFactory::Label(panel, "Info", "", {780, 90}, {0, -10}, 40);
        UiFactory::Panel(panel, "GaugeBack", {700, 60}, {0, -120}, {0.3f, 0.28f, 0.26f, 1}, 30);
        p->savingGauge_Front = UiFactory::Panel(panel, "GaugeFront", {700, 60}, {0, -120}, {1, 0.78f, 0.2f, 1}, 30);
        p->mySavingGoldText = UiFactory::Label(panel, "Coins", "", {500, 80}, {0, -210}, 56);
        auto* open = UiFactory::MakeButton(panel, "OpenButton", "SavingBox_Open", {420, 130}, {0, -370}, true);
        p->openButton = open->gameObject();
        // The grey form lies exactly over the open button and has no handler. CheckSavingCoin
        // shows one of the two at a time.
        auto* grey = UiFactory::Panel(panel, "OpenButtonGrey", {420, 130}, {0, -370}, {0.6f, 0.6f, 0.6f, 1}, 36);
        UiFactory::Label(grey->gameObject(), "Label", "", {400, 110}, {0, 0}, 44)->SetTerm("SavingBox_Open");
        p->openButtonGrey = grey->gameObject();
        engine::Handle<SavingPopup> self(p);
        p->Bind(open, [self] {
            if (SavingPopup* s = self.get()) s->OpenBox();
        });
        if (f.closeButton)
            p->Bind(f.closeButton, [self] {
                if (SavingPopup* s = self.get()) s->OffPopupSetting();
            }, true);
    });
}

void SavingPopup::OnPopupSetting() {
    OpenCommon(false);
    CheckSavingCoin();
}

void SavingPopup::OffPopupSetting() {
    if (SoundManager* s = SoundManager::GetInstance()) s->Play(s->PopupShop);
    CloseCommon();
    CloseWith("Off");
}

void SavingPopup::Update() {
    const PlayerData* player = PlayerData::GetInstance();
    // Before the first drawing savingCoin is -1, and the popup is left alone until OnPopupSetting
    // has run.
    if (savingCoin >= 0 && player && savingCoin != player->SavingCoin()) CheckSavingCoin();
}

void SavingPopup::CheckSavingCoin() {
    PlayerData* player = PlayerData::GetInstance();
    const int stored = player ? player->SavingCoin() : 0;
    // 9,500 stored coins are shown as 9,000. The cut value is also stored, because Update compares
    // with the stored one and would otherwise redraw the popup in every frame.
    const int shown = std::clamp(stored, 0, SavingInfomation::isTotalSavingCoin);
    if (player && shown != stored) player->SetSavingCoin(shown);
    savingCoin = shown;
    const Band band = BandFor(shown);
    if (auto* t = mySavingGoldText.get()) t->SetText(std::to_string(shown));
    if (engine::GameObject* b = openButton.get()) b->SetActive(band.canOpen);
    if (engine::GameObject* b = openButtonGrey.get()) b->SetActive(!band.canOpen);
    if (auto* img = mainImage.get(); img && band.picture < static_cast<int>(mainSprites.size()))
        img->SetSprite(mainSprites[band.picture]);
    if (auto* t = savingBoxInfo.get()) t->SetTerm(band.term);
    // The cast comes before the division; two whole numbers would give 0 for all but a full box.
    // 4,500 coins fill half.
    if (auto* gauge = savingGauge_Front.get())
        gauge->fillAmount = static_cast<float>(shown) / SavingInfomation::isTotalSavingCoin;
}

int SavingPopup::OpenBox() {
    PlayerData* player = PlayerData::GetInstance();
    if (!player) return 0;
    // The check, the emptied box and the gold are one commit: once paid the box holds 0 and a
    // further press (or a stale popup) finds nothing to pay, and a kill in the middle leaves
    // neither an emptied box without its gold nor gold with the box still full.
    const int coins = std::min(player->SavingCoin(), SavingInfomation::isTotalSavingCoin);
    if (coins < SavingInfomation::isLeastSavingCoin1) return 0;
    const bool paid = RewardTransaction::PayGold(
        [](PlayerData& p) {
            // The limit is checked again on the data being changed; false here stops the payment
            // and leaves the box as it is.
            if (p.SavingCoin() < SavingInfomation::isLeastSavingCoin1) return false;
            p.SetSavingCoin(0);
            return true;
        },
        coins);
    if (!paid) return 0;
    engine::Log::Info("Saving box opened: {} gold", coins);
    CheckSavingCoin();
    return coins;
}

}  // namespace game
