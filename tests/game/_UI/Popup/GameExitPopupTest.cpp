/*
 * Drives the quit dialog through the lobby's back key. The first press opens it from the template
 * named in `BackKeyPop`, the second closes it with no quit request, and after a reopening the Exit
 * button makes that request.
 */
#include "_UI/Popup/GameExitPopup.h"

#include <gtest/gtest.h>

#include "_UI/City/LoadManager.h"

#include "game/_UI/Popup/LobbyFixture.h"

class GameExitPopupTest : public LobbyTest {};

TEST_F(GameExitPopupTest, TheBackKeyOpensItAndClosesItWithoutQuittingTheExitButtonQuits) {
    manager->BackKeyPop = game::GameExitPopup::kTemplate;
    // Cleared first so that the later check proves the opening set it; the flag is static, so the
    // test also clears it on leaving.
    game::LoadManager::checkIsCanRewardBtn = false;
    manager->OnBackKey();
    rt().Step();
    ASSERT_EQ(Count<game::GameExitPopup>(), 1);
    EXPECT_TRUE(game::LoadManager::checkIsCanRewardBtn);
    manager->OnBackKey();
    Seconds(0.5f);
    EXPECT_EQ(Count<game::GameExitPopup>(), 0);
    EXPECT_FALSE(engine::Application::QuitRequested());

    manager->OnBackKey();
    rt().Step();
    ASSERT_TRUE(Press("Pop_GameExit/Panel/Exit"));
    EXPECT_TRUE(engine::Application::QuitRequested());
    game::LoadManager::checkIsCanRewardBtn = false;
}
