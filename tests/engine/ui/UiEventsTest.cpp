/*
 * Sends injected pointer events through the whole path, from the hit test to buttons, scroll views
 * and colliders on the board. Most tests count clicks in local variables and press the screen
 * centre, (540, 960), where UiFactory puts a node without an offset. Which node gets the press
 * depends on canvas order, sibling order and raycastTarget. Injected events are handled in
 * rt().Step(), so counts are read only after it.
 */
#include "engine/ui/UiEvents.h"

#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiInspect.h"

using namespace engine;
using namespace engine::ui;

namespace {
class UiEventsTest : public UiTest {
protected:
    // The listener keeps the pointer to the count, so the variable must outlive all clicks on the
    // button.
    Button* Counted(GameObject* parent, const std::string& name, Vec2 offset, int* count) {
        Button* b = UiFactory::MakeButton(parent, name, name, {200, 100}, offset);
        b->onClick.AddListener([count] { ++*count; });
        return b;
    }
    void Click(Vec2 at) {
        Input::InjectPointerDown(at);
        Input::InjectPointerUp(at);
        rt().Step();
    }
};

// Stands in for an object of the game world and counts the presses that get past the user
// interface.
struct BoardPiece : Component {
    int downs = 0;
    void OnPointerDown() override { ++downs; }
};
}  // namespace

TEST_F(UiEventsTest, TheLastChildAndTheHighestCanvasAreHitFirst) {
    Canvas* low = UiFactory::MakeCanvas("Low", 0);
    Canvas* high = UiFactory::MakeCanvas("High", 5);
    int a = 0, b = 0, c = 0;
    Counted(high->gameObject(), "OnHigh", {0, 0}, &c);
    Counted(low->gameObject(), "First", {0, 0}, &a);
    Counted(low->gameObject(), "Second", {0, 0}, &b);
    Click({540, 960});
    EXPECT_EQ(c, 1);  // the canvas drawn last, though created earlier
    high->gameObject()->SetActive(false);
    Click({540, 960});
    EXPECT_EQ(b, 1);  // the later sibling
    EXPECT_EQ(a, 0);
}

TEST_F(UiEventsTest, APopupBackdropBlocksEverythingBeneathABannerBlocksNothing) {
    Canvas* canvas = UiFactory::MakeCanvas("c");
    int under = 0, onPopup = 0;
    Counted(canvas->gameObject(), "Under", {0, 0}, &under);
    // A banner: a panel that takes no pointer.
    Image* banner = UiFactory::Panel(canvas->gameObject(), "Banner", {900, 300});
    banner->raycastTarget = false;
    Click({540, 960});
    EXPECT_EQ(under, 1);
    // A popup: a backdrop over the whole canvas and a button of its own far from "Under".
    RectTransform* popup = UiFactory::Node(canvas->gameObject(), "Popup");
    popup->Stretch();
    UiFactory::Blocker(popup->gameObject(), "Dim");
    // The button is centred at y 960 - 600 = 360, so it leaves the middle of the screen to the
    // backdrop.
    Counted(popup->gameObject(), "Ok", {0, -600}, &onPopup);
    Click({540, 960});
    EXPECT_EQ(under, 1);
    // Names what covers the button, which shows that the click was stopped by the backdrop and not
    // lost elsewhere.
    EXPECT_EQ(UiInspect::HitAt(UiInspect::Find("Under"))->name(), "Dim");
    ASSERT_TRUE(UiInspect::Press("Ok"));
    rt().Step();
    EXPECT_EQ(onPopup, 1);
}

TEST_F(UiEventsTest, AClickNeedsThePressAndTheReleaseOnTheSameInteractableButton) {
    Canvas* canvas = UiFactory::MakeCanvas("c");
    int count = 0;
    Button* b = Counted(canvas->gameObject(), "B", {0, 0}, &count);
    // Released off the button: no click.
    Input::InjectPointerDown({540, 960});
    // The button covers y 910 to 1010, so the pointer is well above it when released.
    Input::InjectPointerMove({540, 1400});
    Input::InjectPointerUp({540, 1400});
    rt().Step();
    EXPECT_EQ(count, 0);
    b->interactable = false;
    Click({540, 960});
    b->interactable = true;
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;  // a closing popup's buttons
    Click({540, 960});
    EXPECT_EQ(count, 0);
    // The button's own flag is true again here; the group above it alone makes it disabled.
    EXPECT_EQ(b->state(), Selectable::State::Disabled);
    group->interactable = true;
    Click({540, 960});
    EXPECT_EQ(count, 1);
}

TEST_F(UiEventsTest, APressOnTheUserInterfaceNeverReachesTheBoardBeneath) {
    GameObject* piece = GameObject::Create("piece");
    piece->AddComponent<Collider2D>();  // a unit box at the world origin
    auto* board = piece->AddComponent<BoardPiece>();
    // Maps the screen centre to the world origin at 100 pixels per unit, so the press falls on the
    // piece.
    Input::SetScreenToWorld([](Vec2 s) { return Vec2{(s.x - 540) / 100, (s.y - 960) / 100}; });
    Click({540, 960});
    EXPECT_EQ(board->downs, 1);
    Canvas* canvas = UiFactory::MakeCanvas("c");
    UiFactory::Panel(canvas->gameObject(), "Panel", {300, 300});
    Click({540, 960});
    EXPECT_EQ(board->downs, 1);
    // This point maps to (0, 5.4), outside the unit box, so the count stays at 1 until the mapping
    // below puts the origin under it.
    Click({540, 1500});  // beside the panel the board is reachable
    Input::SetScreenToWorld([](Vec2 s) { return Vec2{(s.x - 540) / 100, (s.y - 1500) / 100}; });
    Click({540, 1500});
    EXPECT_EQ(board->downs, 2);
}

TEST_F(UiEventsTest, DraggingInAScrollViewScrollsInsteadOfClicking) {
    Canvas* canvas = UiFactory::MakeCanvas("c");
    ScrollRect* sr = UiFactory::MakeScrollView(canvas->gameObject(), "List", {600, 800}, {600, 2000});
    sr->movementType = ScrollRect::MovementType::Clamped;
    int count = 0;
    Button* row = Counted(sr->content->gameObject(), "Row", {0, 0}, &count);
    row->gameObject()->GetComponent<RectTransform>()->At({0.5f, 1}, {500, 100}, {0, -60});
    const Vec2 at = UiInspect::CenterOf(row->gameObject());
    Input::InjectPointerDown(at);
    // The pointer moves by less than half the row's height of 100, so it is released over the same
    // button; it is the drag that cancels the click. The scale is 1, so 40 pixels move the content
    // by 40 units.
    Input::InjectPointerMove(at + Vec2{0, 40});
    Input::InjectPointerUp(at + Vec2{0, 40});
    rt().Step();
    EXPECT_EQ(count, 0);
    EXPECT_NEAR(sr->content->anchoredPosition().y, 40, 0.01f);
    // The row moved with the content, so its centre has to be looked up again.
    Click(UiInspect::CenterOf(row->gameObject()));
    EXPECT_EQ(count, 1);
}
