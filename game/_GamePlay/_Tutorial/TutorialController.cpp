/*
 * Plays a stage's practice tutorial as a row of chapters laid over the board. MakeInScene builds
 * all the pieces hidden, Init loads the chapters, and TutorialStart shows the first, so Init has
 * to come before it. A met condition leads to NextChapter, which leaves the current chapter, moves
 * the index on, and either enters the next one or ends the tutorial. The awaited condition, swap
 * cell and swap direction are copied from the chapter on entry and reset on exit; the hand, the
 * swap filter and the input checks read those copies.
 */
#include "_GamePlay/_Tutorial/TutorialController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_GamePlay/_Tutorial/TutorialHand.h"
#include "_Module/EDepth.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace game {

namespace {

using engine::GameObject;
using engine::ui::UiFactory;

// Above every piece at rest (specials 900), below the lifted ones (their depth + 1000).
constexpr int kDarkOrder = 1000;
// One above the dark layer, so the lit background covers it, while a lifted piece of depth 400
// draws at 1400 and stays on top.
constexpr int kLampOrder = 1001;  // a lifted cell's own background
constexpr int kHandOrder = 3500;  // over the effects
constexpr int kOverlayCanvasOrder = 50;  // over the board and its buttons, under the popups

// These become the hand animator's parameters, and SetHand clears exactly this list. A name
// returned by HandBoolOf must therefore appear here, or it would stay set.
const char* const kHandBools[] = {"Up", "Down", "Left", "Right"};

// Returns null for a direction without a pointing pose, and SetHand then sets no parameter.
const char* HandBoolOf(EDirection d) {
    switch (d) {
        case EDirection::UP: return "Up";
        case EDirection::LEFT: return "Left";
        case EDirection::RIGHT: return "Right";
        case EDirection::DOWN: return "Down";
        default: return nullptr;
    }
}

// Does nothing when the handle no longer leads to an object, so callers need not test their
// handles.
void Show(const engine::Handle<GameObject>& h, bool on) {
    if (GameObject* g = h.get()) g->SetActive(on);
}

}  // namespace

// ---------------------------------------------------------------- the overlay pieces

TutorialController* TutorialController::MakeInScene() {
    // The board side, in the world: the dark layer, the lit cells and the hand. Its collider
    // lies under every piece, so a touch beside the pieces reaches it and a drag on a piece
    // stays the piece's.
    GameObject* root = GameObject::Create("TutorialController");
    auto* controller = root->AddComponent<TutorialController>();
    auto* touch = root->AddComponent<engine::Collider2D>();
    touch->size = {200, 200};
    touch->order = -1000;

    GameObject* dark = GameObject::Create("DarkBackground", root);
    auto* darkRenderer = dark->AddComponent<engine::SpriteRenderer>();
    darkRenderer->sprite = engine::Sprite::Make("tuto:dark");
    darkRenderer->size = {200, 200};
    darkRenderer->color = {0, 0, 0, 0.62f};
    darkRenderer->sortingOrder = kDarkOrder;
    dark->SetActive(false);
    controller->darkBackground = darkRenderer;

    GameObject* hand = GameObject::Create("Hand", root);
    auto* handAnimator = hand->AddComponent<engine::Animator>();
    auto pointing = std::make_shared<engine::AnimatorController>("TutorialHand");
    pointing->AddState({"Point", TutorialHand::kPeriod, true, {}});
    for (const char* b : kHandBools) pointing->AddBool(b);
    handAnimator->SetController(pointing);
    controller->handAnimator = handAnimator;
    controller->handObject = hand;
    // The picture hangs below the hand object: SetHand places the parent on a cell, and the motion
    // component gets the child to work with.
    GameObject* handPicture = GameObject::Create("Picture", hand);
    auto* handRenderer = handPicture->AddComponent<engine::SpriteRenderer>();
    handRenderer->sprite = engine::Sprite::Make("tuto:hand");
    handRenderer->size = {0.9f, 0.9f};
    handRenderer->sortingOrder = kHandOrder;
    auto* motion = hand->AddComponent<TutorialHand>();
    motion->animator = controller->handAnimator;
    motion->picture = handPicture;
    hand->SetActive(false);

    // The screen side: the text box with the character, the "touch to go on" line and the
    // skip button. Nothing here but the button takes the pointer.
    engine::Canvas* canvas = UiFactory::MakeCanvas("TutorialCanvas", kOverlayCanvasOrder);
    GameObject* overlay = canvas->gameObject();
    controller->overlay = overlay;
    auto* box = UiFactory::Panel(overlay, "TextBox", {980, 250}, controller->TextBoxYTopPosition,
                                 {0.98f, 0.96f, 0.9f, 0.97f}, 32);
    // If the box took the pointer, a touch on it would not reach the board collider, and a chapter
    // waiting for a touch would not move on.
    box->raycastTarget = false;
    controller->textboxRectTransform = box->gameObject()->GetComponent<engine::ui::RectTransform>();
    auto* character = UiFactory::Picture(box->gameObject(), "Character", "tuto:character", {190, 190}, {-375, 0});
    character->raycastTarget = false;
    controller->charObject = character->gameObject();
    auto* text = UiFactory::Label(box->gameObject(), "Explanation", "", {700, 170}, {95, 18}, 40);
    controller->explanationText = text;
    auto* next = UiFactory::Label(box->gameObject(), "NextText", "", {700, 50}, {95, -92}, 30,
                                  {0.45f, 0.38f, 0.3f, 1});
    next->SetTerm("Tutorial_Next");
    controller->nextTextObject = next->gameObject();
    auto* skip = UiFactory::MakeButton(overlay, "Skip", "Tutorial_Skip", {200, 84}, {420, 380}, true,
                                       {0.55f, 0.55f, 0.6f, 1});
    // The stage is looked up at the click, not captured, so the button holds no pointer that could
    // outlive it. Skipping goes through the stage rather than ending the chapters directly.
    skip->onClick.AddListener([] {
        if (StageManager* stage = StageManager::GetInstance()) stage->TutorialEnd();
    });
    controller->skipButton = skip->gameObject();
    overlay->SetActive(false);

    // An inactive root is what IsActive reports as "no tutorial", so swaps stay unrestricted until
    // TutorialStart.
    root->SetActive(false);
    return controller;
}

// The canvas is not created under the controller's object, so switching that object does not hide
// it; start and end must both call this.
void TutorialController::SetOverlay(bool shown) { Show(overlay, shown); }

void TutorialController::SetDarkBackground(bool on) {
    if (engine::SpriteRenderer* r = darkBackground.get()) {
        r->gameObject()->SetActive(on);
        r->SetEnabled(on);
    }
}

// Works from the swapPosition and swapDirection members, not from the chapter, so these must be
// set before the hand is shown.
void TutorialController::SetHand(bool on) {
    engine::Animator* a = handAnimator.get();
    GameObject* hand = handObject.get();
    if (!a || !hand) return;
    // All directions are cleared first; otherwise the previous chapter's direction would stay set
    // beside the new one.
    for (const char* b : kHandBools) a->SetBool(b, false);
    if (!on) {
        hand->SetActive(false);
        return;
    }
    const TileManager* board = TileManager::GetInstance();
    // If the board or the cell is missing, the hand keeps its last position but is still shown.
    if (const GameTile* cell = board ? board->GetTileOrNull(swapPosition) : nullptr) {
        hand->SetPosition(cell->GetWorldPosition());
        if (auto* motion = hand->GetComponent<TutorialHand>())
            if (const GameTile* other = board->GetConnectedTileOrNull(swapPosition, swapDirection)) {
                const engine::Vec3 a0 = cell->GetWorldPosition(), a1 = other->GetWorldPosition();
                // The larger axis difference is the distance to the neighbour in any straight
                // direction: from (0, 0) to (0, -0.8) it is 0.8. With no neighbour, the motion
                // keeps its previous value.
                motion->cell = std::max(std::abs(a1.x - a0.x), std::abs(a1.y - a0.y));
            }
    }
    hand->SetActive(true);
    if (const char* b = HandBoolOf(swapDirection)) a->SetBool(b, true);
}

// Acts on the cells of the current chapter, so switching off must happen while cNumber still
// points at the chapter that was lit.
void TutorialController::SetHighlight(bool value) {
    const TutorialChapter* chapter = Current();
    TileManager* board = TileManager::GetInstance();
    // Counts the lamps in use. When switching off it stays 0, so the last loop hides every lamp.
    std::size_t lamp = 0;
    if (chapter && board) {
        for (Vector2Int at : chapter->highlightPosition) {
            board->SetSpecialHighlight(value, at);
            GameTile* cell = board->GetTileOrNull(at);
            if (!cell) continue;
            // Lifts the blocks on all three layers of the cell, so a cover or floor piece does not
            // stay behind under the dark layer.
            for (EDepth d : {EDepth::FLOOR, EDepth::NORMAL, EDepth::TOP})
                if (GameBlock* b = cell->GetBlockOrNULL(d)) b->SetHighlight(value);
            if (!value) continue;
            // The cell's own background, lit over the dark layer.
            if (lamp == cellLamps.size()) {
                GameObject* g = GameObject::Create("CellLamp" + std::to_string(lamp), gameObject());
                auto* r = g->AddComponent<engine::SpriteRenderer>();
                r->sortingOrder = kLampOrder;
                cellLamps.emplace_back(r);
            }
            if (engine::SpriteRenderer* r = cellLamps[lamp].get()) {
                const engine::SpriteRenderer* own = cell->_renderer.get();
                // Copies the look of the cell's own renderer so the lamp matches the background it
                // covers; the stock sprite and size serve cells without one.
                r->sprite = own && own->sprite ? own->sprite : engine::Sprite::Make("tuto:cell");
                r->size = own ? own->size : engine::Vec2{0.8f, 0.8f};
                r->gameObject()->SetPosition(cell->GetWorldPosition());
                r->gameObject()->SetActive(true);
            }
            ++lamp;
        }
    }
    for (std::size_t i = lamp; i < cellLamps.size(); ++i)
        if (engine::SpriteRenderer* r = cellLamps[i].get()) r->gameObject()->SetActive(false);
}

void TutorialController::SetCharacter(bool on) { Show(charObject, on); }

void TutorialController::SetTextBox(const TutorialChapter& chapter) {
    engine::ui::RectTransform* box = textboxRectTransform.get();
    if (!box) return;
    // A chapter without text hides the box, which also clears away the text of the chapter before
    // it.
    box->gameObject()->SetActive(chapter.HasText());
    if (!chapter.HasText()) return;
    if (engine::ui::Text* t = explanationText.get()) t->SetTerm(chapter.explanation);
    box->SetAnchoredPosition(chapter.isTextboxDown ? TextBoxYDownPosition : TextBoxYTopPosition);
}

void TutorialController::SetDisabledObjects(bool hidden) {
    // The flag is inverted: hidden = true switches the listed objects off.
    for (const auto& h : disableObjects) Show(h, !hidden);
}

// ---------------------------------------------------------------- chapters

const TutorialChapter* TutorialController::Current() const {
    // An index past the last chapter gives null, which NextChapter takes as the end of the
    // tutorial.
    if (cNumber < 0 || static_cast<std::size_t>(cNumber) >= chapters.size()) return nullptr;
    return &chapters[static_cast<std::size_t>(cNumber)];
}

void TutorialController::Init() {
    // A replay in the same scene starts over rather than appending the chapters again.
    chapters.clear();
    cNumber = 0;
    const PracticeTutorialDataList* list = BoardDataSource::TutorialData(StageManager::StageNumber);
    // A stage without tutorial data leaves the list empty, and TutorialStart then shows nothing.
    if (!list) return;
    for (const PracticeTutorialData& step : list->pracTutoDatas) chapters.push_back(TutorialChapter::From(step));
}

void TutorialController::TutorialStart() {
    if (chapters.empty()) {
        engine::Log::Warn("stage {}: its practice tutorial has no steps; nothing is shown", StageManager::StageNumber);
        return;
    }
    cNumber = 0;
    Show(skipButton, true);
    Show(nextTextObject, true);
    // The controller and overlay are switched on before Enter, which sets up only the pieces
    // inside them.
    gameObject()->SetActive(true);
    SetOverlay(true);
    Enter();
    SetDisabledObjects(true);
}

void TutorialController::Enter() {
    const TutorialChapter* chapter = Current();
    if (!chapter) return;
    // These three come first because SetHand below reads the swap cell and direction from the
    // members.
    condition = chapter->condition;
    swapDirection = chapter->swapDirection;
    swapPosition = chapter->swapPosition;
    SetCharacter(chapter->isShowCharacter);
    SetDarkBackground(chapter->isDarkBackground);
    SetHighlight(true);
    // CloseHighlight may have hidden the button during the previous chapter, so each entry shows
    // it again.
    Show(skipButton, true);
    SetHand(chapter->isShowHand);
    SetTextBox(*chapter);
    SetDisabledObjects(true);
}

// Leaves the text box and the disabled objects alone: Enter sets both for the next chapter, and
// EndTutorial hides the overlay and brings the objects back.
void TutorialController::Exit() {
    SetCharacter(false);
    SetDarkBackground(false);
    SetHighlight(false);
    SetHand(false);
    condition = ETutorialCondition::NONE;
    swapDirection = EDirection::NONE;
    swapPosition = {0, 0};
}

void TutorialController::NextChapter() {
    // Must come before the increment, because Exit takes the lit cells from the current chapter.
    // With two chapters, the index then goes from 1 to 2, Current returns null and the tutorial
    // ends.
    Exit();
    ++cNumber;
    if (Current()) Enter();
    else EndTutorial();
}

void TutorialController::EndTutorial() {
    // Blocks are reset through the block manager and the lamps directly, since after the last
    // chapter cNumber points past the list and SetHighlight would find no cells to reset.
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->HighlightOff();
    SetDarkBackground(false);
    SetHand(false);
    for (const auto& h : cellLamps)
        if (engine::SpriteRenderer* r = h.get()) r->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
    SetOverlay(false);
    condition = ETutorialCondition::NONE;
    // Only here do the objects hidden during the tutorial come back.
    SetDisabledObjects(false);
    if (StageManager* stage = StageManager::GetInstance()) stage->ShowReward_PlayAdButton();
}

// ---------------------------------------------------------------- what the stage asks

bool TutorialController::IsActive() const { return gameObject()->activeSelf(); }

void TutorialController::ConditionClear(ETutorialCondition c) {
    switch (c) {
        case ETutorialCondition::NONE: return;
        case ETutorialCondition::SWAP:
            // The stage's first rest reports a swap before the player has moved.
            if (isFirstTurn) {
                isFirstTurn = false;
                return;
            }
            if (condition != ETutorialCondition::SWAP) return;
            break;
        case ETutorialCondition::TOUCH:
            if (condition != ETutorialCondition::TOUCH || touchDelayTime > 0) return;
            break;
    }
    // Set after a swap as well, so a following touch chapter cannot be dismissed in the same
    // moment.
    touchDelayTime = kTouchDelay;
    NextChapter();
}

// Compares the plain number with the awaited condition; the first-turn skip and the touch delay do
// not apply on this path.
void TutorialController::ConditionClear(int value) {
    if (value == static_cast<int>(condition)) NextChapter();
}

bool TutorialController::IsSwapAbleInTuto(Vector2Int cell, EDirection direction) const {
    if (!IsActive() || condition != ETutorialCondition::SWAP) return true;
    // Both cell and direction must match. If the chapter asks for (3, 4) to the RIGHT, dragging
    // (4, 4) to the LEFT is refused although it would exchange the same two cells.
    return cell == swapPosition && direction == swapDirection;
}

void TutorialController::HideHand() {
    if (GameObject* hand = handObject.get()) hand->SetActive(false);
}

// Clears the view but keeps condition and cNumber, so the chapter is still being waited on and
// NextChapter can follow as usual.
void TutorialController::CloseHighlight() {
    if (!IsActive()) return;
    Show(skipButton, false);
    Show(nextTextObject, false);
    SetDarkBackground(false);
    if (engine::ui::RectTransform* box = textboxRectTransform.get()) box->gameObject()->SetActive(false);
    SetCharacter(false);
    SetHighlight(false);
}

void TutorialController::SetHandStatusExternal(bool b) {
    const TutorialChapter* chapter = Current();
    // A caller can hide the hand at any time but can show it only in a chapter that uses one.
    SetHand(b && chapter && chapter->isShowHand);
}

// ---------------------------------------------------------------- input

void TutorialController::OnPointerDown() {
    // The same test as the TOUCH case of ConditionClear: a touch counts only when awaited and once
    // the delay has run out.
    if (condition != ETutorialCondition::TOUCH || touchDelayTime > 0) return;
    touchDelayTime = kTouchDelay;
    NextChapter();
}

void TutorialController::FixedUpdate() {
    // Held at 0 so the delay does not run negative; both touch checks treat anything above 0 as
    // still waiting.
    touchDelayTime = std::max(0.0f, touchDelayTime - engine::Time::deltaTime());
}

}  // namespace game
