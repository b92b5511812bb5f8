#include "_UI/Popup/PopupManager.h"

#include <algorithm>

#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_Small Function/PlayerData.h"
#include "_UI/Popup/GetCoinPopup.h"
#include "_UI/Popup/NotchHighlight.h"
#include "_UI/Popup/PopupList.h"
#include "_UI/Popup/PopupSetting.h"
#include "_UI/UserGold.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::GameObject;

// ---------------------------------------------------------------- making the popup layer

PopupManager* PopupManager::MakeInScene() {
    engine::Canvas* canvas = engine::ui::UiFactory::MakeCanvas("PopupCanvas", kCanvasOrder);
    engine::ui::RectTransform* node = engine::ui::UiFactory::Node(canvas->gameObject(), kObjectName);
    node->Stretch();
    return node->gameObject()->AddComponent<PopupManager>();
}

// ---------------------------------------------------------------- openers

namespace {
GameObject* Make(const std::string& name, GameObject* parent) {
    if (name.empty()) {
        engine::Log::Warn("PopupManager: this scene offers no such popup");
        return nullptr;
    }
    GameObject* g = engine::Templates::Instantiate(name, parent);
    if (!g) engine::Log::Error("PopupManager: no popup template '{}'", name);
    return g;
}
}  // namespace

GameObject* PopupManager::Open(const std::string& templateName) { return Make(templateName, gameObject()); }

GameObject* PopupManager::OpenBanner(const std::string& templateName) {
    return Make(templateName, gameObject()->parent() ? gameObject()->parent() : gameObject());
}

GameObject* PopupManager::OpenListed(const std::string& field) {
    const PopupList* list = PopupList::GetInstance();
    if (!list) {
        engine::Log::Error("PopupManager: the scene has no PopupList for '{}'", field);
        return nullptr;
    }
    for (const auto& f : PopupList::Fields())
        if (field == f.name) return Open(list->*(f.member));
    engine::Log::Error("PopupManager: PopupList has no field '{}'", field);
    return nullptr;
}

GameObject* PopupManager::OpenPausePopup() {
    if (BackKeyPop.empty()) return nullptr;
    return Open(BackKeyPop);
}

// ---------------------------------------------------------------- closing

std::vector<PopupSetting*> PopupManager::Popups() const {
    std::vector<PopupSetting*> out;
    const GameObject* g = gameObject();
    for (int i = 0; i < g->childCount(); ++i) {
        GameObject* c = g->GetChild(i);
        if (c->IsPendingDestroy()) continue;
        if (auto* p = c->GetComponent<PopupSetting>()) out.push_back(p);
    }
    return out;
}

void PopupManager::CloseAllPopups() {
    std::vector<engine::Handle<PopupSetting>> popups;
    for (PopupSetting* p : Popups()) popups.emplace_back(p);
    for (auto it = popups.rbegin(); it != popups.rend(); ++it)
        if (PopupSetting* p = it->get()) p->OffPopupSetting();
}

PopupSetting* PopupManager::TopPopup() const {
    const auto popups = Popups();
    for (auto it = popups.rbegin(); it != popups.rend(); ++it)
        if ((*it)->gameObject()->activeSelf()) return *it;
    return nullptr;
}

// ---------------------------------------------------------------- back key

void PopupManager::DeleteExceptionPopup() {
    GameObject* g = gameObject();
    for (int i = g->childCount() - 1; i >= 0; --i) {
        GameObject* c = g->GetChild(i);
        if (c->IsPendingDestroy()) continue;
        if (!c->GetComponent<PopupSetting>() && !c->GetComponent<GetCoinPopup>()) GameObject::Destroy(c);
    }
}

void PopupManager::OnBackKey() {
    if (StageManager* stage = StageManager::GetInstance(); stage && stage->IsTutorialActive()) {
        stage->TutorialEnd();
        return;
    }
    DeleteExceptionPopup();
    if (IsStageClear || IsItemAnimation) return;
    if (PopupSetting* top = TopPopup()) {
        top->PressedBackKey();
        return;
    }
    OpenPausePopup();
}

// ---------------------------------------------------------------- notch overlays

void PopupManager::SetNotchHighlight(bool value) {
    notchCount = std::max(0, notchCount + (value ? 1 : -1));
    for (const auto& h : notchHighlights)
        if (NotchHighlight* n = h.get()) n->SetPopupActive(notchCount > 0);
}

// ---------------------------------------------------------------- gold counters

void PopupManager::GoldAdd(UserGold* g) {
    if (!g) return;
    for (const auto& h : golds)
        if (h.get() == g) return;
    golds.emplace_back(g);
}

void PopupManager::GoldRemove(UserGold* g) {
    if (!g) return;
    g->StopAnimations();
    std::erase_if(golds, [g](const engine::Handle<UserGold>& h) { return !h || h.get() == g; });
}

void PopupManager::GoldRefresh() {
    for (const auto& h : std::vector<engine::Handle<UserGold>>(golds))
        if (UserGold* g = h.get(); g && g->isActiveAndEnabled()) g->Goldsynchronization();
}

void PopupManager::GoldFix() {
    for (const auto& h : std::vector<engine::Handle<UserGold>>(golds))
        if (UserGold* g = h.get()) g->GoldFixed();
}

UserGold* PopupManager::GetGold(UserGold* g) {
    UserGold* best = nullptr;
    float bestY = 0;
    for (const auto& h : golds) {
        UserGold* c = h.get();
        if (!c || c == g || !c->gameObject()->activeInHierarchy()) continue;
        const auto* rt = c->gameObject()->GetComponent<engine::ui::RectTransform>();
        const auto r = rt ? rt->ScreenRect() : std::nullopt;
        const float y = r ? r->y + r->height / 2 : c->gameObject()->position().y;
        if (!best || y > bestY) {
            best = c;
            bestY = y;
        }
    }
    return best ? best : g;
}

// ---------------------------------------------------------------- frame

void PopupManager::Start() {
    for (UserGold* g : engine::Runtime::Get().FindObjectsOfType<UserGold>()) GoldAdd(g);
    if (BlockManager::GetInstance())
        if (const PlayerData* p = PlayerData::GetInstance(); p && p->PresentLevel() + 1 == StageManager::StageNumber)
            _isFirst = true;
    isStart = true;
}

void PopupManager::Update() {
    // Unscaled, so a popup that stops game time does not stop the key.
    BackKeyDelay -= engine::Time::unscaledDeltaTime();
    if (!IsStageClear && BackKeyDelay <= 0 && engine::Input::GetBackKey()) {
        OnBackKey();
        BackKeyDelay = kBackKeyRepeat;
    }
}

}  // namespace game
