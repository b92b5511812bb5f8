/*
 * Builds the two-column language list and turns the toggle that is on into a language number.
 * Opening and tapping share one path: OnPopupSetting switches on the toggle that ChosenIndex
 * picks, the change event reaches the toggle's listener, and LanguageSave hands the number to
 * LanguageManager. LanguageSave takes that number from the toggle's place among its siblings, so
 * the order of kDeviceLanguages, the creation order and the _language list have to stay the same.
 */
#include "_UI/Popup/LanguagePopup.h"

#include <string>

#include "_Module/LanguageManager.h"
#include "_Small Function/PlayerData.h"
#include "_UI/Popup/PopupFrame.h"
#include "engine/DeviceInfo.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::SystemLanguage;
using engine::ui::UiFactory;

namespace {
// The device language each language number stands for, in number order.
constexpr SystemLanguage kDeviceLanguages[LanguageManager::kLanguageCount] = {
    SystemLanguage::English,    SystemLanguage::French,   SystemLanguage::German,
    SystemLanguage::Spanish,    SystemLanguage::Italian,  SystemLanguage::Russian,
    SystemLanguage::Portuguese, SystemLanguage::Turkish,  SystemLanguage::Korean,
    SystemLanguage::Japanese,   SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional,
    SystemLanguage::Indonesian, SystemLanguage::Malay,    SystemLanguage::Thai,
    SystemLanguage::Arabic};
}  // namespace

void LanguagePopup::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {960, 1320}, "Language");
        auto* p = g.AddComponent<LanguagePopup>();
        engine::GameObject* list = UiFactory::Node(f.panel->gameObject(), "Languages", {880, 1040}, {0, -60})->gameObject();
        auto* group = list->AddComponent<engine::ui::ToggleGroup>();
        for (int i = 0; i < LanguageManager::kLanguageCount; ++i) {
            // The first eight go in the left column, the rest in the right. For i = 9 that gives x
            // = 220 and y = 455 - 130 = 325, the second row on the right.
            const float x = i < 8 ? -220.0f : 220.0f;
            const float y = 455.0f - static_cast<float>(i % 8) * 130.0f;
            auto* t = UiFactory::MakeToggle(list, engine::DeviceInfo::LanguageName(kDeviceLanguages[i]),
                                            LanguageManager::LanguageName(i + 1), {400, 90}, {x, y}, group);
            // The listener keeps handles, so an event that comes after the popup is gone finds
            // null and does nothing.
            engine::Handle<LanguagePopup> self(p);
            engine::Handle<engine::ui::Toggle> toggle(t);
            t->onValueChanged.AddListener([self, toggle](bool) {
                if (LanguagePopup* s = self.get(); s && !s->IsClosing()) s->LanguageSave(toggle.get());
            });
            p->_language.emplace_back(t->gameObject());
        }
        p->Bind(f.closeButton, [p] { p->OffPopupSetting(); }, true);
    });
}

int LanguagePopup::ChosenIndex(int storedNumber, const std::vector<std::string>& objectNames,
                               const std::string& deviceLanguageName) {
    // With 16 names a stored 3 gives position 2. A stored 0 falls through to the name search,
    // where a match on the sixth object gives 5.
    const int count = static_cast<int>(objectNames.size());
    if (storedNumber >= 1 && storedNumber <= count) return storedNumber - 1;
    for (int i = 0; i < count; ++i)
        if (objectNames[static_cast<std::size_t>(i)] == deviceLanguageName) return i;
    return 0;
}

void LanguagePopup::OnPopupSetting() {
    PlayerData* player = PlayerData::GetInstance();
    std::vector<std::string> names;
    // A vanished toggle still adds an empty name; skipping it would shift the later positions away
    // from their language numbers.
    for (const auto& h : _language) names.push_back(h ? h->name() : std::string());
    if (names.empty()) return;
    // Zero means nothing is stored yet, so it takes the device language without the warning below.
    const int stored = player ? player->NumLanguage() : 0;
    const bool valid = stored >= 1 && stored <= static_cast<int>(names.size());
    if (stored != 0 && !valid)
        engine::Log::Warn("LanguagePopup: stored language number {} is not in the table; the device language is used",
                          stored);
    const int index =
        ChosenIndex(stored, names, engine::DeviceInfo::LanguageName(engine::DeviceInfo::systemLanguage()));
    if (!valid && player) player->SetNumLanguage(index + 1);
    if (engine::GameObject* g = _language[static_cast<std::size_t>(index)].get())
        if (auto* t = g->GetComponent<engine::ui::Toggle>()) {
            // A toggle that is already on has no change to report, so its language is applied
            // directly; otherwise SetIsOn leads to LanguageSave through the listener.
            if (t->isOn()) LanguageSave(t);
            else t->SetIsOn(true);
        }
    PlayPopupSound();
}

void LanguagePopup::LanguageSave(engine::ui::Toggle* toggle) {
    // The listener forwards changes in both directions, so the toggle going off has to be ignored
    // here or it would set its own language.
    if (!toggle || !toggle->isOn()) return;
    // Sibling 0 is language 1. Another child placed in front of the toggles would shift the
    // numbers.
    if (LanguageManager* l = LanguageManager::GetInstance()) l->SetLanguage(toggle->gameObject()->GetSiblingIndex() + 1);
}

void LanguagePopup::OffPopupSetting() {
    if (IsClosing()) return;
    PlayPopupSound();
    CloseWith("Off");
}

}  // namespace game
