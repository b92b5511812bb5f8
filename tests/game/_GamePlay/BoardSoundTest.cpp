// The board's sounds through the sound manager, as the desktop program installs them.

#include "_GamePlay/BoardSound.h"

#include <gtest/gtest.h>

#include "game/_Module/SoundFixture.h"

using namespace game;
using Op = engine::RecordingAudioDevice::Op;

namespace {
// The installed player is reached through static calls and so outlives a single test. TearDown
// therefore sets it back to null before the base fixture takes down the sound objects, in the
// reverse order of SetUp.
class BoardSoundTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        BoardSound::UseSoundManager();
    }
    void TearDown() override {
        BoardSound::SetPlayer(nullptr);
        SoundTest::TearDown();
    }
};
}  // namespace

TEST_F(BoardSoundTest, EveryNameTheBoardAsksForPlaysTheManagersClipOfThatName) {
    MakeManager();
    // Every name the board's code plays.
    for (const char* clip : {"BandageCreate", "BlockCreateItem", "BlockDestroy", "BlockDrop", "BlockSwap", "BombCircle",
                             "CashBlockSelect", "ChangeChameleon", "Gear", "GearActive", "GearPush", "Jam",
                             "LavaCreate", "RailActive", "TimeBomb", "TimeBombNoTime", "TurnSwitch", "UseHammer"}) {
        SCOPED_TRACE(clip);
        // The log is cleared for each name, so the counts below cover one Play call.
        log->Clear();
        BoardSound::Play(clip);
        EXPECT_EQ(log->Count(Op::PlayOneShot, clip), 1);
        // The count without a name catches a second clip played beside the right one, which the
        // named count alone would miss.
        EXPECT_EQ(log->Count(Op::PlayOneShot), 1);
    }
}

TEST_F(BoardSoundTest, UnknownNamesAndAMissingManagerPlayNothing) {
    BoardSound::Play("BlockSwap");  // no sound manager in the scene
    EXPECT_EQ(log->Count(Op::PlayOneShot), 0);
    // The same log runs on through the test. The unknown and the empty name must leave its count
    // at 0 even with a manager present, and the last call shows that the silence was not a broken
    // setup.
    MakeManager();
    BoardSound::Play("NoSuchClip");
    BoardSound::Play("");
    EXPECT_EQ(log->Count(Op::PlayOneShot), 0);
    BoardSound::Play("BlockSwap");
    EXPECT_EQ(log->Count(Op::PlayOneShot, "BlockSwap"), 1);
}
