/*
 * Plays a real stage scene through key presses and counts booster blocks on the board to see when
 * a key is honoured. A press is an injected key followed by one engine frame, and waiting means
 * running frames until the board accepts a move. The board is not rebuilt between the cases.
 */
#include "_GamePlay/BoardBoosterKeys.h"

#include <gtest/gtest.h>

#include "game/_GamePlay/StageSceneFixture.h"

#include "_GamePlay/ProcessWide.h"
#include "_GamePlay/StageSession.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/TempDir.h"

using namespace game;

namespace {

class BoardBoosterKeysTest : public StageSceneTest {
protected:
    // The managers are fetched anew at each poll and may still be null early in the scene, which
    // counts as not ready.
    static bool RunUntilTheBoardIsThePlayers(long maxFrames = 6000) {
        return engine::Runtime::Get().RunUntil(
            [] {
                const LogicManager* logic = LogicManager::GetInstance();
                const BlockManager* blocks = BlockManager::GetInstance();
                return logic && blocks && logic->IsState("WAITUSERINPUT") && blocks->SwapOkay();
            },
            maxFrames);
    }
    // Uses the block manager without a null check, so call it only after a wait for the board has
    // succeeded.
    static std::size_t Count(EID kind) { return BlockManager::GetInstance()->GetBlocksToUseID(kind).size(); }
    static void Press(char key) {
        engine::Input::InjectKeyDown(key);
        engine::Runtime::Get().Step();
    }
};

}  // namespace

// In a stage scene, G and S place the two boosters while the board is the player's; a key
// pressed while the board is still being dealt does nothing.
TEST_F(BoardBoosterKeysTest, TheKeysPlaceTheBoostersOnlyWhileTheBoardWaitsForAMove) {
    StageSession::Begin(1, 1, false);
    Press(BoardBoosterKeys::kGreatBombKey);
    ASSERT_TRUE(RunUntilTheBoardIsThePlayers());
    // Counted after the wait, so a press kept back and acted on later would fail here too.
    EXPECT_EQ(Count(EID::BOOSTER_GREATBOMB), 0u) << "pressed before the board was the player's";

    struct Case {
        char key;
        EID kind;
    };
    for (const Case c : {Case{BoardBoosterKeys::kGreatBombKey, EID::BOOSTER_GREATBOMB},
                         Case{BoardBoosterKeys::kAsteriskKey, EID::BOOSTER_ASTERISK}}) {
        SCOPED_TRACE(c.key);
        Press(c.key);
        EXPECT_EQ(Count(c.kind), 1u);
        EXPECT_FALSE(BlockManager::GetInstance()->SwapOkay()) << "its animation holds the board";
        Press(c.key);
        EXPECT_EQ(Count(c.kind), 1u) << "a second press during the animation does nothing";
        // The next case needs a free board, or its key would be ignored.
        ASSERT_TRUE(RunUntilTheBoardIsThePlayers());
        EXPECT_EQ(Count(c.kind), 1u);
    }
}
