/*
 * Asks before a cloud load and starts it on confirmation. OnClickLoadButton tests the network
 * first, then opens the spinner and calls GpgsSaveManager, or has PopupManager show the no-network
 * message. Both branches end in OffPopupSetting, which closes without a named animation and
 * without a sound of its own.
 */
#include "_UI/Popup/LoadQuestionPopup.h"

#include "_Module/GpgsSaveManager.h"
#include "_Module/TextLogSink.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/DeviceInfo.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void LoadQuestionPopup::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {860, 620}, "");
        auto* p = g.AddComponent<LoadQuestionPopup>();
        UiFactory::Label(f.panel->gameObject(), "Question", "", {760, 260}, {0, 70}, 42)->SetTerm("LoadDataSelect");
        auto* ok = UiFactory::MakeButton(f.panel->gameObject(), "Load", "Load", {320, 120}, {0, -190}, true);
        p->Bind(ok, [p] { p->OnClickLoadButton(); }, true);
        p->Bind(f.closeButton, [p] { p->OffPopupSetting(); }, true);
    });
}

void LoadQuestionPopup::OnClickLoadButton() {
    PopupManager* m = PopupManager::GetInstance();
    if (engine::DeviceInfo::internetReachable()) {
        // The spinner goes up before the load is requested, so it is already showing however soon
        // the load answers.
        if (m) m->CallLoadingPop();
        if (GpgsSaveManager* s = GpgsSaveManager::GetInstance()) s->LoadFromCloud(GpgsSaveManager::kSaveName);
    } else if (m) {
        m->CallTextLog(TextLogSink::NotConnectNetwork);
    }
    OffPopupSetting();
}

}  // namespace game
