/*
 * Asks for consent to the terms and the privacy policy and stores it once the boxes are ticked.
 * Register builds the boxes and collects them in _toggleList; the confirm button and the back key
 * both go through PrivacyCheck, which reads that list, closes the popup and records the consent.
 * The other button only opens the policy and leaves the popup as it is.
 */
#include "_UI/Popup/PrivacyPolicyPopup.h"

#include "_Small Function/PlayerData.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/Templates.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void PrivacyPolicyPopup::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {900, 900}, "Consent_Title", false);
        auto* p = g.AddComponent<PrivacyPolicyPopup>();
        engine::GameObject* panel = f.panel->gameObject();
        UiFactory::Label(panel, "Text", "", {800, 200}, {0, 220}, 36)->SetTerm("Consent_Text");
        const char* boxes[][2] = {{"TermsBox", "Consent_Terms"}, {"PrivacyBox", "Consent_Privacy"}};
        float y = 40;
        for (const auto& b : boxes) {
            auto* t = UiFactory::MakeToggle(panel, b[0], "", {700, 90}, {0, y});
            if (auto* label = t->gameObject()->FindChild("Label"))
                if (auto* text = label->GetComponent<engine::ui::Text>()) text->SetTerm(b[1]);
            // Every box in this list must be ticked, so a row added to `boxes` becomes required
            // without further changes. The rows step down by 120, here y = 40 and -80.
            p->_toggleList.emplace_back(t);
            y -= 120;
        }
        auto* read = UiFactory::MakeButton(panel, "ReadPolicy", "PrivacyPolicy", {380, 100}, {-200, -320}, true,
                                           {0.3f, 0.55f, 0.85f, 1});
        auto* ok = UiFactory::MakeButton(panel, "Confirm", "OK", {320, 100}, {220, -320}, true);
        p->Bind(read, [p] { p->PrivacyPolicyOpenRUL(); });
        p->Bind(ok, [p] { p->PrivacyCheck(); });
    });
}

bool PrivacyPolicyPopup::PrivacyCheck() {
    if (IsClosing()) return false;
    // A toggle that no longer exists is skipped and does not block the consent.
    for (const auto& h : _toggleList)
        if (const engine::ui::Toggle* t = h.get(); t && !t->isOn()) return false;
    // Closing may end the popup at once, so no member is used after this; the IsClosing check
    // above keeps a second press from storing again.
    OffPopupSetting();
    if (PlayerData* player = PlayerData::GetInstance()) {
        if (player->NumLanguage() == kKoreanLanguage)
            player->SetIsTermsOfUse_KR(true);
        else
            player->SetIsTermsOfUse_EU(true);
    }
    return true;
}

void PrivacyPolicyPopup::PrivacyPolicyOpenRUL() {
    if (PopupManager* m = PopupManager::GetInstance()) m->OnClickPrivacyPolicyURL();
}

}  // namespace game
