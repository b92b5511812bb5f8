/*
 * Opens the result of a bonus stage through StageEndPopups and reads back what it shows and pays.
 * One test steps through star totals and opened boxes to check the progress text, the bar and the
 * replay button. The other checks that the gold is added once and that the way to the map is
 * already taken when more input arrives.
 */
#include "_UI/Popup/BonusStageClearPopup.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/_UI/Popup/StageEndFixture.h"

using engine::ui::UiInspect;
using game::BonusStageClearPopup;

class BonusStageClearPopupTest : public StageEndTest {
protected:
    // `total` stars spread over stages of three.
    void Stars(int total) {
        // Fills stages from 1 up with three stars each and gives the last one the rest: 50 makes
        // sixteen stages of three and one of two.
        for (int stage = 1; total > 0; ++stage, total -= 3) player->SetLevelStartCount(stage, std::min(3, total));
    }
};

TEST_F(BonusStageClearPopupTest, StarsGatheredTowardTheNextBox) {
    struct Row {
        // Each opened box uses up 30 stars: 45 with one box leaves 15, half a bar. 95 with two
        // leaves 35, where the bar stops at full, and 50 with two would fall below zero and reads
        // as 0.
        int stars, boxes;
        const char* text;
        float fill;
        // True in the rows where the stars left over reach a whole box.
        bool replay;
    };
    // In rising star totals: stored stars only ever rise.
    const Row rows[] = {{30, 0, "30 / 30", 1.0f, true}, {45, 1, "15 / 30", 0.5f, false}, {50, 2, "0 / 30", 0.0f, false},
                        {95, 2, "35 / 30", 1.0f, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        Stars(r.stars);
        player->SetStarBoxOpenCount(r.boxes);
        ASSERT_NE(game::StageEndPopups::OnBonusMissionEnd(0), nullptr);
        rt().Step();
        EXPECT_EQ(UiInspect::TextOf("Popup_BonusResult/Panel/StarCount"), r.text);
        EXPECT_FLOAT_EQ(UiInspect::Find("Popup_BonusResult/Panel/StarBar")->GetComponent<engine::ui::Image>()->fillAmount,
                        r.fill);
        EXPECT_EQ(UiInspect::IsShown("Popup_BonusResult/Panel/Replay"), r.replay);
        // Removed directly and stepped away, so that the next row's lookups by path find the new
        // popup and not this one.
        engine::GameObject::Destroy(UiInspect::Find("Popup_BonusResult"));
        rt().Step();
    }
}

TEST_F(BonusStageClearPopupTest, GoldIsPaidOnceAndTheMapButtonActsOnce) {
    player->SetGold(10);
    game::StageManager::IsFeverOn = true;
    engine::GameObject* g = game::StageEndPopups::OnBonusMissionEnd(120);
    ASSERT_NE(g, nullptr);
    // OnBonusMissionEnd was already given the 120, so handing it over again must not pay twice: 10
    // becomes 130, not 250.
    g->GetComponent<BonusStageClearPopup>()->SetGoldText(120);
    rt().Step();
    EXPECT_EQ(player->Gold(), 130);
    EXPECT_EQ(UiInspect::TextOf("Popup_BonusResult/Panel/GoldText"), "+120");
    EXPECT_FALSE(game::StageManager::IsFeverOn);
    ASSERT_TRUE(Press("Popup_BonusResult/Panel/Map"));
    EXPECT_TRUE(manager->IsChangingScene());
    // This press and the back key after it arrive with the scene change already under way.
    Press("Popup_BonusResult/Panel/Map");
    manager->OnBackKey();
    rt().Step();
    EXPECT_TRUE(g->GetComponent<BonusStageClearPopup>()->GetButton);
}
