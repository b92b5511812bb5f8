/*
 * Registers a template that builds six theme rows, a package button and the close handling, and
 * sets each row's look when the popup is set up. Each row carries a ThemeController holding its
 * open and closed labels; OnPopupSetting picks one of them from the player's level.
 */
#include "_UI/City/ThemePopup.h"

#include "_Small Function/PlayerData.h"
#include "_UI/City/ThemeController.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/ThemePackageSetting.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void ThemePopup::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {900, 1400}, "Theme_Title");
        auto* popup = g.AddComponent<ThemePopup>();
        engine::GameObject* panel = f.panel->gameObject();
        for (int i = 0; i < kThemes; ++i) {
            // Rows step down by 165 from the panel's middle line: row 0 sits at 370, row 1 at 205
            // and row 5 at -455, which leaves room for the button at -610.
            const float y = 370 - 165 * static_cast<float>(i);
            auto* row = UiFactory::Panel(panel, "Theme" + std::to_string(i), {780, 140}, {0, y},
                                         {0.88f, 0.84f, 0.78f, 1}, 24);
            auto* name = UiFactory::Label(row->gameObject(), "Name", "", {420, 80}, {-150, 0}, 46);
            // Names count from 1 while the index counts from 0.
            name->SetTerm("Theme_Name", {std::to_string(i + 1)});
            auto* open = UiFactory::Label(row->gameObject(), "Open", "", {300, 80}, {220, 0}, 42, {0.2f, 0.55f, 0.2f, 1});
            open->SetTerm("Theme_Open");
            auto* closed = UiFactory::Label(row->gameObject(), "Closed", "", {300, 80}, {220, 0}, 38,
                                            {0.45f, 0.4f, 0.38f, 1});
            // The closed label tells how many stages the theme needs: row 3 gets 300.
            closed->SetTerm("Theme_Closed", {std::to_string(kStagesPerTheme * i)});
            auto* theme = row->gameObject()->AddComponent<ThemeController>();
            theme->openObjects.emplace_back(open->gameObject());
            theme->closeObjects.emplace_back(closed->gameObject());
            // Must be added in row order, because OnPopupSetting takes the position in this list
            // as the theme number.
            popup->themeControllers.emplace_back(theme);
        }
        // Under the themes, the way to the package offers.
        auto* packages = UiFactory::MakeButton(panel, "PackageButton", "Packages", {360, 100}, {0, -610}, true,
                                               {0.95f, 0.6f, 0.2f, 1});
        auto* package = packages->gameObject()->AddComponent<ThemePackageSetting>();
        engine::Handle<ThemePackageSetting> packageHandle(package);
        popup->Bind(packages, [packageHandle] {
            if (ThemePackageSetting* p = packageHandle.get()) p->OnClickBuyPackage();
        });
        if (f.closeButton) {
            engine::Handle<ThemePopup> self(popup);
            popup->Bind(f.closeButton, [self] {
                if (ThemePopup* p = self.get()) p->OffPopupSetting();
            }, true);
        }
    });
}

// Integer division gives the highest open theme: level 99 gives 0, level 100 gives 1, and level
// 250 gives 2, so themes 0 to 2 show as open. Without player data the level counts as 0 and only
// theme 0 opens.
void ThemePopup::OnPopupSetting() {
    const PlayerData* player = PlayerData::GetInstance();
    const int present = player ? player->PresentLevel() : 0;
    for (size_t i = 0; i < themeControllers.size(); ++i)
        if (ThemeController* t = themeControllers[i].get())
            t->SetObject(present / kStagesPerTheme >= static_cast<int>(i));
}

void ThemePopup::OffPopupSetting() { engine::GameObject::Destroy(gameObject()); }

}  // namespace game
