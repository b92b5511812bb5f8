/*
 * Asks the player to rate the game. The review button opens the store page, sets the rated flag
 * and closes; the close button and the back key go straight to OffPopupSetting. OpenCommon is not
 * used here, so there is no swap lock or notch count to undo on closing.
 */
#include "_UI/Popup/RateUsPopup.h"

#include "07. Settings/StaticGameSettings.h"
#include "_Module/DebugUtils.h"
#include "_Module/SoundManager.h"
#include "_Small Function/PlayerData.h"
#include "_UI/Popup/PopupFrame.h"
#include "engine/Templates.h"
#include "engine/UrlOpener.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void RateUsPopup::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {860, 700}, "RateUs_Title");
        auto* p = g.AddComponent<RateUsPopup>();
        engine::GameObject* panel = f.panel->gameObject();
        UiFactory::Label(panel, "Question", "", {760, 200}, {0, 90}, 42)->SetTerm("RateUs_Question");
        auto* review = UiFactory::MakeButton(panel, "Review", "RateUs_Review", {380, 120}, {0, -190}, true);
        // Review and close are both bound with `once` and share one flag, so whichever is pressed
        // first shuts out the other.
        p->Bind(review, [p] { p->OnClickReview(); }, true);
        p->Bind(f.closeButton, [p] { p->OffPopupSetting(); }, true);
    });
}

void RateUsPopup::OnPopupSetting() {
    if (SoundManager* s = SoundManager::GetInstance()) s->Play(s->DailyBonus);
}

void RateUsPopup::OnClickReview() {
    using Korv_Tools::Utils::DEBUG::DebugUtils;
    using Korv_Tools::Utils::DEBUG::OSTYPE;
    // Every system other than iOS gets the AOS address.
    engine::UrlOpener::Open(DebugUtils::OsType() == OSTYPE::IOS ? StaticGameSettings::IOSStoreURL()
                                                                 : StaticGameSettings::AOSStoreURL());
    if (PlayerData* p = PlayerData::GetInstance()) p->SetIsRateUs(true);
    OffPopupSetting();
}

void RateUsPopup::OffPopupSetting() {
    // The back key does not pass through Bind, so without this check the sound would play again on
    // each press during the close.
    if (IsClosing()) return;
    PlayPopupSound();
    CloseWith("Off");
}

}  // namespace game
