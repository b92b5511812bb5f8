#include "_UI/Popup/UseItemPopup.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "_UI/Popup/BuyItemPopup.h"
#include "game/_UI/Popup/InStageFixture.h"

class UseItemPopupTest : public InStageTest {};

TEST_F(UseItemPopupTest, ArmingShowsTheUsePopupAndTheBackKeyDisarms) {
    player->SetItemCross(2);
    stage->ClickItemButton(2);
    rt().Step();
    ASSERT_EQ(stage->SelectItem, game::EUseItem::CROSS);
    auto* p = manager->TopPopup()->gameObject()->GetComponent<game::UseItemPopup>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->_itemName->term(), "Cross Bomb");
    EXPECT_TRUE(blocks->SwapsAllowed()) << "the board stays open for the booster's tap";
    manager->OnBackKey();
    rt().Step();
    EXPECT_EQ(stage->SelectItem, game::EUseItem::NONE);
    EXPECT_FALSE(gameUI->itemOutlines[1]);
}

TEST_F(UseItemPopupTest, AnEmptyBoosterOpensTheBuyPopupUnlessInTestPlay) {
    player->SetItemHammer(0);
    stage->ClickItemButton(1);
    rt().Step();
    ASSERT_NE(manager->TopPopup(), nullptr);
    EXPECT_NE(manager->TopPopup()->gameObject()->GetComponent<game::BuyItemPopup>(), nullptr);
    EXPECT_EQ(stage->SelectItem, game::EUseItem::NONE);
    manager->CloseAllPopups();
    Seconds(0.5f);

    stage->IsTestMode = true;
    stage->ClickItemButton(1);
    rt().Step();
    EXPECT_EQ(stage->SelectItem, game::EUseItem::HAMMER);
    EXPECT_NE(manager->TopPopup()->gameObject()->GetComponent<game::UseItemPopup>(), nullptr);
}
