/*
 * Puts a switch for automatic play on the world map and mirrors the list of test stages beside it.
 * Register adds a build step that creates the widget; from then on the button flips the static
 * mode flag, and Update rewrites the text when the list's length changes.
 */
#include "_UI/TemporaryScript.h"

#include <memory>
#include <string>

#include "_GamePlay/LogicStates/WaitUserInputLogic.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "engine/GameObject.h"
#include "_UI/City/MainScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void TemporaryScript::Register() {
    MainScene::AddBuildStep("TemporaryScript", [] {
        const engine::Vec2 size{MainScene::kWidgetSize, MainScene::kWidgetSize * 0.5f};
        // Without a widget node there is no parent to build under, so the step ends quietly.
        if (engine::ui::RectTransform* node = MainScene::AddWidget(MainScene::Side::Left, "AutoTest", size))
            Build(node->gameObject());
    });
}

TemporaryScript* TemporaryScript::Build(engine::GameObject* parent) {
    const float w = MainScene::kWidgetSize;
    auto* view = parent->AddComponent<TemporaryScript>();
    auto* button = UiFactory::MakeButton(parent, "Auto", "Auto", {w, w * 0.5f}, {0, 0}, false, {0.45f, 0.45f, 0.55f, 0.95f});
    engine::Handle<TemporaryScript> self(view);
    button->onClick.AddListener([self] {
        if (TemporaryScript* s = self.get()) s->OnClickAuto();
    });
    // The label's centre is 280 past the button's edge and its width is 520, so its left-aligned
    // text begins 20 units right of the button.
    auto* label = UiFactory::Label(parent, "AutoText", "", {520, w * 0.5f}, {w / 2 + 280, 0}, 36, {1, 1, 1, 1});
    label->alignment = engine::ui::Text::Align::Left;
    view->text = label;
    return view;
}

void TemporaryScript::Start() {
    // The list is static and shared, so this empties it for its other users too. Count goes to 0
    // with it, so Update sees no change.
    EditorAutoModeControll::TestStageList.clear();
    Count = 0;
    if (engine::ui::Text* t = text.get()) {
        t->SetText("Auto ");
        t->gameObject()->SetActive(false);
    }
}

void TemporaryScript::OnClickAuto() {
    engine::ui::Text* t = text.get();
    if (EditorAutoModeControll::_isAutoMode) {
        EditorAutoModeControll::_isAutoMode = false;
        if (t) t->gameObject()->SetActive(false);
        return;
    }
    // The flag must be set before the state change below: a board already waiting is given a fresh
    // waiting state, which then begins with automatic play on.
    EditorAutoModeControll::_isAutoMode = true;
    if (t) t->gameObject()->SetActive(true);
    LogicManager* logic = LogicManager::GetInstance();
    if (logic && logic->IsState("WAITUSERINPUT"))
        logic->ChangeLogicState(std::make_shared<LogicStates::WaitUserInputLogic>());
}

void TemporaryScript::Update() {
    const auto& list = EditorAutoModeControll::TestStageList;
    // Length alone signals a change. Stages 3 and 7 give "Auto 3, 7", written even while the text
    // is hidden.
    if (static_cast<int>(list.size()) == Count) return;
    Count = static_cast<int>(list.size());
    std::string shown = "Auto ";
    for (std::size_t i = 0; i < list.size(); ++i) shown += (i ? ", " : "") + std::to_string(list[i]);
    if (engine::ui::Text* t = text.get()) t->SetText(shown);
}

}  // namespace game
