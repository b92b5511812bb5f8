/*
 * Adds the daily gift button to the bottom bar and limits the gift to one per calendar day. A
 * press opens the popup and gives it a claim callback; that callback, not the press, stores the
 * day and refreshes the button. Availability is worked out from the stored day on each check, so
 * no separate flag has to be kept in step.
 */
#include "_UI/City/DailyGiftButton.h"

#include "_Small Function/PlayerData.h"
#include "_UI/City/LobbyButtons.h"
#include "_UI/Popup/DailyBonusPopup.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::DateTime;
using engine::ui::UiFactory;

namespace {
// Never opened: any real day comes after it.
const DateTime kNever{1, 1, 1, 0, 0, 0};
}  // namespace

void DailyGiftButton::AddToMap() {
    engine::GameObject* bar = engine::Runtime::Get().Find("BottomBar");
    if (!bar) return;
    // Left of the PLAY button, which spans the bar's middle 560 of 1080.
    auto* b = UiFactory::MakeButton(bar, "DailyGiftButton", "DailyBonus_Title", {220, 150}, {-405, 0}, true,
                                    {0.35f, 0.7f, 0.45f, 1});
    auto* self = b->gameObject()->AddComponent<DailyGiftButton>();
    self->button = b;
    self->label = LobbyButtons::SetLabelSize(b);
    engine::Handle<DailyGiftButton> handle(self);
    b->onClick.AddListener([handle] {
        if (DailyGiftButton* g = handle.get()) g->OnClick();
    });
}

bool DailyGiftButton::IsAvailable(const DateTime& today) {
    const DateTime last = PlayerData::LoadGameDateTime(kLastOpenedKey, kNever);
    // Only the dates count, not the hours: a gift taken at 23:50 is available again at 00:10.
    return last.Date() < today.Date();
}

void DailyGiftButton::OnClick() {
    PopupManager* popups = PopupManager::GetInstance();
    // A live handle in open_ means the gift popup is still up, so a second press can't stack
    // another one.
    if (!popups || open_.get() || !IsAvailable(engine::WallClock::Now())) return;
    engine::GameObject* g = DailyBonusPopup::OnClickDailyBonus(popups);
    auto* popup = g ? g->GetComponent<DailyBonusPopup>() : nullptr;
    if (!popup) return;
    open_ = g;
    engine::Handle<DailyGiftButton> self(this);
    popup->claim = [self](PlayerData&) {
        // The day is read again at the claim: a popup opened at 23:59 and claimed at 00:01 uses up
        // the new day. A false result stores nothing.
        const DateTime today = engine::WallClock::Now();
        if (!IsAvailable(today)) return false;
        PlayerData::SaveGameDateTime(kLastOpenedKey, today.Date());
        // The day is saved even if the button is gone by now; only the redraw needs it.
        if (DailyGiftButton* b = self.get()) b->Refresh();
        return true;
    };
}

void DailyGiftButton::Refresh() {
    const bool available = IsAvailable(engine::WallClock::Now());
    if (engine::ui::Button* b = button.get()) b->interactable = available;
    if (engine::ui::Text* t = label.get()) t->SetTerm(available ? "DailyBonus_Title" : "DailyGift_Taken");
}

}  // namespace game
