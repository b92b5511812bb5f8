#pragma once
// One row of the world map's ring: a fixed pattern of stage buttons and decorations laid out
// left to right, made once and renumbered whenever the row moves to another map row. A button
// whose stage lies past the last one gives its place to a decoration.

#include <vector>

#include "_UI/City/StageRingModel.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/RectTransform.h"

namespace game {

class StageButton;
class DynamicScrollList_Plumkit;

enum class ButtonKined { Button = 0, Decoration1 = 1, Decoration2 = 2, Decoration3 = 3 };

class ScrollMoveParent : public engine::Component {
public:
    static constexpr float kButtonSize = 140;
    static constexpr float kDecoSize = 80;

    std::vector<ButtonKined> myButtons;  // the row's pattern, left to right
    engine::Handle<DynamicScrollList_Plumkit> scrollList;
    engine::Vec2 deskSize{1080, 240};
    // The pattern's slots share the row's width less this margin at either end (x).
    engine::Vec2 mPadding{60, 0};
    float mSpacingX = 0;
    int DecoButtonTotalCount = 0;
    std::vector<engine::Handle<StageButton>> buttonList;
    std::vector<engine::Handle<engine::GameObject>> DecoButton;
    // Per button, the decoration shown in its place past the last stage.
    std::vector<engine::Handle<engine::GameObject>> emptyButtons;

    int GetButtonCount() const;
    // Makes the row's buttons and decorations (once).
    void CreateButtons();
    // Numbers the row from `FirstStage` and sets every button's state.
    void ChangeButtons(int FirstStage);

private:
    engine::GameObject* CreateDecoration(int kind, float x);
    engine::GameObject* CreateStageButton(float x);
};

}  // namespace game
