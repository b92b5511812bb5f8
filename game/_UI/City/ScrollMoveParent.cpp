/*
 * Builds a map row's widgets from its pattern and renumbers them in place as the row is reused.
 * CreateButtons fills buttonList and emptyButtons in step, with one hidden decoration at the same
 * x as each stage button, and ChangeButtons relies on that shared index to swap one for the other.
 * How a numbered button looks is left to the scroll list's NumberButton. CreateButtons has to run
 * first, or ChangeButtons finds nothing to number.
 */
#include "_UI/City/ScrollMoveParent.h"

#include "_UI/City/DynamicScrollList_Plumkit.h"
#include "_UI/City/StageButton.h"
#include "engine/GameObject.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

int ScrollMoveParent::GetButtonCount() const {
    int n = 0;
    for (ButtonKined k : myButtons) n += k == ButtonKined::Button ? 1 : 0;
    return n;
}

void ScrollMoveParent::CreateButtons() {
    if (!buttonList.empty()) return;
    const float width = deskSize.x;
    const float pad = mPadding.x;
    mSpacingX = myButtons.empty() ? 0 : (width - 2 * pad) / static_cast<float>(myButtons.size());
    for (size_t i = 0; i < myButtons.size(); ++i) {
        // Slot centres are measured from the row's middle: with width 1080, padding 60 and 4
        // slots, the spacing is 240 and the centres are -360, -120, 120 and 360.
        const float x = pad + mSpacingX * (static_cast<float>(i) + 0.5f) - width / 2;
        const ButtonKined k = myButtons[i];
        if (k == ButtonKined::Button) {
            engine::GameObject* b = CreateStageButton(x);
            buttonList.emplace_back(b->GetComponent<StageButton>());
            engine::GameObject* empty = CreateDecoration(0, x);
            // Stays hidden until ChangeButtons finds that the button beside it has no valid stage.
            empty->SetActive(false);
            emptyButtons.emplace_back(empty);
        } else {
            DecoButton.emplace_back(CreateDecoration(static_cast<int>(k), x));
            ++DecoButtonTotalCount;
        }
    }
}

engine::GameObject* ScrollMoveParent::CreateDecoration(int kind, float x) {
    auto* img = UiFactory::Picture(gameObject(), "Deco", "map:deco:" + std::to_string(kind), {kDecoSize, kDecoSize},
                                   {x, 0});
    img->raycastTarget = false;
    return img->gameObject();
}

engine::GameObject* ScrollMoveParent::CreateStageButton(float x) {
    engine::ui::RectTransform* node = UiFactory::Node(gameObject(), "StageButton", {kButtonSize, kButtonSize}, {x, 0});
    engine::GameObject* g = node->gameObject();
    auto* face = UiFactory::Panel(g, "Face", {kButtonSize, kButtonSize}, {0, 0}, {0.6f, 0.6f, 0.6f, 1}, kButtonSize / 2);
    auto* number = UiFactory::Label(face->gameObject(), "Number", "", {kButtonSize - 10, 70}, {0, 6}, 52, {1, 1, 1, 1});
    auto* stars = UiFactory::Picture(g, "Stars", "map:stars:1", {136, 48}, {0, -kButtonSize / 2 - 4});
    stars->raycastTarget = false;
    auto* mission = UiFactory::Picture(g, "Mission", "", {56, 56}, {kButtonSize / 2 - 10, kButtonSize / 2 - 10});
    mission->raycastTarget = false;
    auto* button = g->AddComponent<engine::ui::Button>();
    button->targetGraphic = face;
    auto* sb = g->AddComponent<StageButton>();
    sb->buttonImage = face;
    sb->stageNumberText = number;
    sb->_childStars = stars;
    sb->_childMission = mission;
    sb->button = button;
    sb->beforeTextColorList.MainColorText = {1, 1, 1, 1};
    sb->nowTextColorList.MainColorText = {1, 1, 0.85f, 1};
    sb->futureTextColorList.MainColorText = {0.85f, 0.85f, 0.88f, 1};
    // The listener keeps a handle instead of the raw pointer, so a press after the component is
    // gone does nothing.
    engine::Handle<StageButton> handle(sb);
    button->onClick.AddListener([handle] {
        if (StageButton* s = handle.get()) s->StageStart();
    });
    return g;
}

void ScrollMoveParent::ChangeButtons(int FirstStage) {
    DynamicScrollList_Plumkit* list = scrollList.get();
    if (!list) return;
    const int total = list->totalStage;
    // A row that begins past the last stage shows no decorations at all, neither its own nor the
    // replacements for its buttons.
    const bool decorations = FirstStage >= 0 && FirstStage <= total;
    for (auto& d : DecoButton)
        if (engine::GameObject* g = d.get()) g->SetActive(decorations);
    for (size_t i = 0; i < buttonList.size(); ++i) {
        StageButton* b = buttonList[i].get();
        if (!b) continue;
        const int n = FirstStage + static_cast<int>(i);
        // With 100 stages and a row of three starting at 99, the first two buttons show 99 and
        // 100, and the third, which would be 101, gives way to its decoration.
        const bool past = n > total || n < 1;
        b->gameObject()->SetActive(!past);
        if (engine::GameObject* e = emptyButtons[i].get()) e->SetActive(past && decorations);
        list->NumberButton(*b, n);
    }
}

}  // namespace game
