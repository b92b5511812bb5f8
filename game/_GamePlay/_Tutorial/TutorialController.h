#pragma once
// The practice tutorial of a stage: chapters that darken the board, lift chosen cells above the
// dark layer, point a hand at the swap to make and show a text box, each waiting until the
// player has made that swap or touched the screen. While a swap chapter waits only the shown
// swap is allowed. The stage manager forwards every request here.
//
// Sections: links and state; chapters (Init, Start, Enter, Exit, Next, End); what the stage asks
// (conditions, the swap check, the hand); input and the touch delay; the overlay pieces.

#include <vector>

#include "_GamePlay/_Tutorial/TutorialChapter.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class TutorialController : public engine::Component {
public:
    static constexpr float kTouchDelay = 0.5f;  // seconds between two touches that advance

    // --- scene links
    engine::Handle<engine::SpriteRenderer> darkBackground;
    engine::Handle<engine::GameObject> charObject;  // the character
    engine::Handle<engine::ui::Text> explanationText;
    engine::Handle<engine::Animator> handAnimator;
    engine::Handle<engine::GameObject> handObject;
    engine::Handle<engine::ui::RectTransform> textboxRectTransform;
    engine::Handle<engine::GameObject> skipButton;
    engine::Handle<engine::GameObject> nextTextObject;
    engine::Handle<engine::GameObject> overlay;  // the text box layer, shown with this object
    std::vector<engine::Handle<engine::GameObject>> disableObjects;  // hidden while it runs
    // Lit cell backgrounds over the dark layer, one per highlighted cell (made as needed).
    std::vector<engine::Handle<engine::SpriteRenderer>> cellLamps;

    // --- state
    bool isFirstTurn = true;
    engine::Vec2 TextBoxYTopPosition{0, 225};
    engine::Vec2 TextBoxYDownPosition{0, -300};
    std::vector<TutorialChapter> chapters;
    int cNumber = 0;
    ETutorialCondition condition = ETutorialCondition::NONE;
    EDirection swapDirection = EDirection::NONE;
    Vector2Int swapPosition{0, 0};
    float touchDelayTime = 0;

    ETutorialCondition Condition() const { return condition; }
    EDirection SwapDirection() const { return swapDirection; }
    Vector2Int SwapPosition() const { return swapPosition; }

    // Builds the controller and its overlay in the active scene, hidden.
    static TutorialController* MakeInScene();

    // --- chapters
    void Init();  // this stage's chapters, from the data container
    void TutorialStart();
    void Enter();
    void Exit();
    void NextChapter();
    void EndTutorial();

    // --- what the stage asks
    void ConditionClear(ETutorialCondition c);
    void ConditionClear(int value);  // advances when value is the current condition, nothing else
    bool IsActive() const;
    bool IsSwapAbleInTuto(Vector2Int cell, EDirection direction) const;
    void HideHand();
    void CloseHighlight();
    void SetHandStatusExternal(bool b);

    // --- input
    void OnPointerDown() override;
    void FixedUpdate() override;

private:
    const TutorialChapter* Current() const;
    void SetDarkBackground(bool on);
    void SetHand(bool on);
    void SetHighlight(bool value);
    void SetCharacter(bool on);
    void SetTextBox(const TutorialChapter& chapter);
    void SetDisabledObjects(bool hidden);
    void SetOverlay(bool shown);
};

}  // namespace game
