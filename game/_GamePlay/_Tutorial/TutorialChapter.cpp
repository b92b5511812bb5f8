/*
 * Turns one step of tutorial data into a chapter, range-checking its two enum numbers before
 * casting them and copying the rest.
 */
#include "_GamePlay/_Tutorial/TutorialChapter.h"

#include "engine/Log.h"

namespace game {

TutorialChapter TutorialChapter::From(const PracticeTutorialData& data) {
    TutorialChapter c;
    if (data.condition >= 0 && data.condition <= static_cast<int>(ETutorialCondition::TOUCH)) {
        c.condition = static_cast<ETutorialCondition>(data.condition);
    } else {
        engine::Log::Warn("tutorial step: condition {} is not a condition; the step waits for nothing",
                          data.condition);
    }
    // NONE is the upper bound and is accepted. A rejected number leaves the member at its default,
    // which is also NONE.
    if (data.swapDirection >= 0 && data.swapDirection <= static_cast<int>(EDirection::NONE)) {
        c.swapDirection = static_cast<EDirection>(data.swapDirection);
    } else {
        engine::Log::Warn("tutorial step: swap direction {} is not a direction; read as none", data.swapDirection);
    }
    c.explanation = data.explanation;
    c.isDarkBackground = data.isDarkBackground;
    c.isShowCharacter = data.isShowCharacter;
    c.isShowHand = data.isShowHand;
    // Cell code 305 becomes x 3, y 5; the list keeps its order.
    for (int code : data.highlightPosition) c.highlightPosition.push_back(CellOf(code));
    c.swapPosition = CellOf(data.swapPosition);
    c.charAnimTrigger = data.charAnimTrigger;
    c.isTextboxDown = data.isTextboxDown;
    return c;
}

}  // namespace game
