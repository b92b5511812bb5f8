/*
 * Builds offer rows and answers their buy buttons with a message instead of a purchase.
 */
#include "_UI/Popup/ShopRows.h"

#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/TextLogPopup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

// The returned button is a direct child of the row, and callers rely on that: they take its parent
// to show or hide the whole row.
engine::ui::Button* ShopRows::OfferRow(engine::GameObject* parent, const std::string& name,
                                       const std::string& titleTerm, const std::string& price, engine::Vec2 offset) {
    auto* row = UiFactory::Panel(parent, name, {kRowWidth, kRowHeight}, offset, {1, 1, 1, 1}, 24);
    engine::GameObject* g = row->gameObject();
    UiFactory::Label(g, "Title", "", {460, 100}, {-160, 0}, 40)->SetTerm(titleTerm);
    auto* buy = UiFactory::MakeButton(g, "Buy", price, {260, 100}, {260, 0});
    return buy;
}

// The message popup is opened first and its text set afterwards. Without a popup manager or a
// TextLogPopup on the opened object, the log line is the only trace.
void ShopRows::StoreNotConnected() {
    engine::Log::Info("Shop: no store is connected; nothing bought");
    PopupManager* m = PopupManager::GetInstance();
    engine::GameObject* g = m ? m->CallTextLog(-1) : nullptr;
    if (auto* p = g ? g->GetComponent<TextLogPopup>() : nullptr) p->SetMessageTerm(kStoreNotConnectedTerm);
}

}  // namespace game
