#pragma once
// One stage button of a stage list: its number, picture by state (locked, current, cleared),
// the stars of a cleared stage, the mission icon and the colours of its number. The lists set
// it up; a press asks the list what to do with its stage, except in automatic mode, where it
// chooses the stage for the listed run.

#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

struct TextColorList {
    engine::Color MainColorText{1, 1, 1, 1};
    engine::Color TextShadowColor{0, 0, 0, 0.5f};
    engine::Color TextOutlineColor{0, 0, 0, 1};
};

class StageButton : public engine::Component {
public:
    int _stageNum = 0;
    engine::Handle<engine::ui::Image> buttonImage;
    engine::Handle<engine::ui::Image> _childStars;
    engine::Handle<engine::ui::Image> _childMission;
    engine::Handle<engine::ui::Text> stageNumberText;
    engine::Handle<engine::ui::Button> button;
    TextColorList beforeTextColorList;  // cleared
    TextColorList nowTextColorList;     // current
    TextColorList futureTextColorList;  // locked
    engine::Handle<engine::GameObject> stageRewardBox;

    // What a press does with the button's stage (set by the list that owns it).
    std::function<void(int)> onPressed;

    // Stores the number and shows it.
    void SetStageNum(int n);
    void SetMission(engine::SpritePtr sprite);
    void SetButtonSprite(engine::Color picture);
    // None hides the stars; another picture is set and shown.
    void SetStars(engine::SpritePtr sprite);
    void SetPressable(bool pressable);
    // 0 cleared, 1 current, any other number locked.
    const TextColorList& GetTextColors(int num) const;
    void ApplyTextColors(const TextColorList& colors);

    // The press: the list's action for this stage; in automatic mode it lists the stage for
    // the listed run instead, or takes it off the list when it is there.
    void StageStart();
};

}  // namespace game
