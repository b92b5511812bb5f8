// The combo banners, the shuffle notice, the few-moves warning and the extra-moves banner.

#include <gtest/gtest.h>

#include "_UI/Popup/ComboPopup.h"
#include "game/_UI/Popup/InStageFixture.h"
#include "_UI/Popup/MovePlusPopup.h"

using engine::ui::UiInspect;

class InStageNoticesTest : public InStageTest {};

// Six is the shortest cascade with a banner. The inner loop looks for all three names in each
// case, so a wrong banner or an additional one fails as well as a missing one.
TEST_F(InStageNoticesTest, ComboBannerByCascadeLengthOutsideTheBackKey) {
    const struct {
        int count;
        const char* banner;  // null: none
    } cases[] = {{5, nullptr}, {6, "Popup_Combo_Nice"}, {7, "Popup_Combo_Perfect"}, {12, "Popup_Combo_Fantastic"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        door->OnComboPop(c.count);
        rt().Step();
        for (const char* name : {"Popup_Combo_Nice", "Popup_Combo_Perfect", "Popup_Combo_Fantastic"})
            EXPECT_EQ(UiInspect::Find(name) != nullptr, c.banner && std::string(name) == c.banner) << name;
        EXPECT_EQ(OpenCount(), 0) << "banners are not the manager's children";
        Seconds(1.5f);
        EXPECT_EQ(UiInspect::Find("Popup_Combo_Nice"), nullptr) << "a banner removes itself";
    }
}

// The fixture sets `BackKeyPop` to the pause popup, so a key press that got past the notice would
// open it. Its absence is therefore the proof that the notice took the key.
TEST_F(InStageNoticesTest, ShuffleAndExtraMovesSwallowTheBackKey) {
    door->OnShufflePop();
    rt().Step();
    manager->OnBackKey();
    rt().Step();
    EXPECT_EQ(OpenCount(), 1);
    EXPECT_EQ(UiInspect::Find("Popup_GamePause"), nullptr) << "the key stops at the notice";
    Seconds(2);
    EXPECT_EQ(OpenCount(), 0);

    stage->PreMoveCount = 0;
    door->OnClickMovePlus(0);
    rt().Step();
    manager->OnBackKey();
    rt().Step();
    EXPECT_EQ(UiInspect::Find("Popup_GamePause"), nullptr);
}

// Type 0 takes the count from 2 to 7 and type 1 from 2 to 5.
TEST_F(InStageNoticesTest, EachStageMovePlusAddsExactlyOneMove) {
    const struct {
        int type;
        int moves;
    } cases[] = {{0, 5}, {1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        stage->PreMoveCount = 2;
        door->OnClickMovePlus(c.type);
        // 22 frames in, some moves must have arrived but not all of them; adding the whole amount
        // at once would pass the final check but fail here.
        Seconds(0.35f);
        EXPECT_GT(stage->PreMoveCount, 2);
        EXPECT_LT(stage->PreMoveCount, 2 + c.moves) << "the moves come one by one";
        // Long enough for the remaining moves and for the banner to close, so the next case starts
        // with no popup open.
        Seconds(2);
        EXPECT_EQ(stage->PreMoveCount, 2 + c.moves);
        EXPECT_EQ(OpenCount(), 0);
    }
}
