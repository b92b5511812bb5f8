/*
 * Drives a SoundManager and checks the outcome in two places: the state of its AudioSources, and
 * the operations that a recording audio device logged for them. Play, pause and resume calls are
 * checked directly after the call. Volume is different: the manager writes it during a frame, so
 * those cases call rt().Step() after each flag change before looking. Cases that count events rely
 * on the log holding just what happened since the test began or since the last Clear().
 */
#include "_Module/SoundManager.h"

#include <gtest/gtest.h>

#include <set>

#include "game/_Module/SoundFixture.h"
#include "engine/LogCapture.h"

using namespace engine;
using namespace game;
using Op = RecordingAudioDevice::Op;

// Muting works through the volume alone, so the piece keeps running: one Play and no Stop across
// off and on. The three Volume events are 1.0 to 0.8 on the first frame, 0.8 to 0, and 0 back to
// 0.8.
TEST_F(SoundTest, MusicVolumeFollowsTheFlagWithoutRestartingThePiece) {
    PlayerData* player = MakePlayer();
    SoundManager* sm = MakeManager();
    sm->PlayBGM(1);
    rt().Step();
    AudioSource* bgm = sm->BGMSource.get();
    EXPECT_FLOAT_EQ(bgm->volume(), 0.8f);

    player->SetIsPlayBGM(false);
    rt().Step();
    EXPECT_EQ(bgm->volume(), 0.0f);
    EXPECT_TRUE(bgm->isPlaying());

    player->SetIsPlayBGM(true);
    rt().Step();
    EXPECT_FLOAT_EQ(bgm->volume(), 0.8f);
    EXPECT_EQ(PlaysOn(bgm, Op::Play), 1);
    EXPECT_EQ(PlaysOn(bgm, Op::Stop), 0);
    // Every frame writes the volume, but the device hears only the changes.
    EXPECT_EQ(PlaysOn(bgm, Op::Volume), 3);
}

TEST_F(SoundTest, EffectVolumesFollowTheirOwnFlag) {
    PlayerData* player = MakePlayer();
    SoundManager* sm = MakeManager();
    player->SetIsPlaySFX(false);
    rt().Step();
    for (auto& h : sm->SFXSource) EXPECT_EQ(h->volume(), 0.0f);
    EXPECT_FLOAT_EQ(sm->BGMSource->volume(), 0.8f);
    player->SetIsPlaySFX(true);
    rt().Step();
    for (auto& h : sm->SFXSource) EXPECT_FLOAT_EQ(h->volume(), 0.8f);
}

// The ads flag outranks the rest for music: it gives 0 without player data, and still gives 0 once
// player data with music switched on appears. Effects do not heed it and go to 0.8.
TEST_F(SoundTest, AdsTimeSilencesMusicAndNoPlayerDataLeavesVolumes) {
    SoundManager* sm = MakeManager();
    rt().Step();
    EXPECT_EQ(sm->BGMSource->volume(), 1.0f);  // no player data: untouched
    EXPECT_EQ(sm->SFXSource[0]->volume(), 1.0f);
    sm->IsAdsTime = true;
    rt().Step();
    EXPECT_EQ(sm->BGMSource->volume(), 0.0f);

    MakePlayer();  // music and effects on by default
    rt().Step();
    EXPECT_EQ(sm->BGMSource->volume(), 0.0f);
    EXPECT_FLOAT_EQ(sm->SFXSource[0]->volume(), 0.8f);
}

TEST_F(SoundTest, EffectGoesToTheFirstIdleChannelElseLayersOnTheFirst) {
    SoundManager* sm = MakeManager(3);
    AudioSource* ch[3] = {sm->SFXSource[0].get(), sm->SFXSource[1].get(), sm->SFXSource[2].get()};
    sm->Play(sm->BombRainbow);  // channel 0 idle
    sm->Play(sm->BombX);        // channel 0 busy -> 1
    EXPECT_EQ(PlaysOn(ch[0], Op::PlayOneShot), 1);
    EXPECT_EQ(PlaysOn(ch[1], Op::PlayOneShot), 1);
    sm->Play(sm->GetCoin);  // first two busy -> third
    EXPECT_EQ(PlaysOn(ch[2], Op::PlayOneShot), 1);
    EXPECT_EQ(log->events().back().clip, "GetCoin");
    sm->Play(sm->BlockSwap);  // all busy -> layered on the first
    EXPECT_EQ(PlaysOn(ch[0], Op::PlayOneShot), 2);
    EXPECT_EQ(PlaysOn(ch[1], Op::PlayOneShot), 1);
    EXPECT_EQ(PlaysOn(ch[2], Op::PlayOneShot), 1);
    EXPECT_EQ(log->Count(Op::Stop), 0);  // nothing is cut off

    // Once the first two have finished, the first idle one is picked again.
    rt().RunUntil([&] { return !ch[0]->isPlaying() && !ch[1]->isPlaying(); }, 600);
    // Channels 0 and 1 are both idle here, so landing on channel 0 shows that the search starts at
    // the lowest index and does not continue after the last one used.
    sm->Play(sm->Hint);
    EXPECT_EQ(log->events().back().source, ch[0]->GetInstanceID());
}

TEST_F(SoundTest, MissingClipsAndIdsPlayNothing) {
    SoundManager* sm = MakeManager();
    // Two entries make 0 and 1 the ids in range, so 2 is the first one past the end.
    sm->soundClip = {AudioClip::Effect("zero"), nullptr};
    sm->Play(nullptr);
    sm->Play(-1);
    sm->Play(2);
    sm->Play(1);  // an empty entry
    EXPECT_TRUE(log->events().empty());
    sm->Play(0);
    EXPECT_EQ(log->Count(Op::PlayOneShot, "zero"), 1);

    // A manager without channels plays nothing and does not fail.
    SoundManager* bare = GameObject::Create("bare")->AddComponent<SoundManager>();
    bare->Play(sm->GetCoin);
    bare->PlayBGM(0);
    bare->PauseBGM();
    bare->ResumeRGM();
    EXPECT_EQ(log->events().size(), 1u);
}

TEST_F(SoundTest, MusicIdOutOfRangeLogsThisAndKeepsThePiece) {
    SoundManager* sm = MakeManager();
    sm->PlayBGM(0);
    // Dropping the events of PlayBGM(0) lets the empty log below prove that a bad id neither stops
    // nor restarts the running piece.
    log->Clear();
    LogCapture lines;
    sm->PlayBGM(3);
    sm->PlayBGM(-1);
    EXPECT_TRUE(log->events().empty());
    EXPECT_TRUE(sm->BGMSource->isPlaying());
    EXPECT_EQ(sm->BGMSource->clip->name(), "BGM_WorldMap");
    int thisLines = 0;
    // Each of the two refused calls logs one line ending in "this". The length test must come
    // first: for a shorter line size() - 4 would wrap around and compare would throw
    // std::out_of_range.
    for (const auto& l : lines.Lines())
        if (l.size() >= 4 && l.compare(l.size() - 4, 4, "this") == 0) ++thisLines;
    EXPECT_EQ(thisLines, 2);
}

TEST_F(SoundTest, EmptyMusicEntryStopsTheMusic) {
    SoundManager* sm = MakeManager();
    sm->sceneBGM[2] = nullptr;
    sm->PlayBGM(0);
    sm->PlayBGM(2);
    EXPECT_FALSE(sm->BGMSource->isPlaying());
    EXPECT_EQ(log->Count(Op::Play), 1);
    EXPECT_EQ(log->events().back().op, Op::Stop);
    sm->PlayBGM(1);  // switching stops the old piece and loops the new one
    EXPECT_EQ(log->events().back().clip, "BGM_Stage");
    EXPECT_TRUE(log->events().back().loop);
}

TEST_F(SoundTest, PauseAndResumeTheMusic) {
    SoundManager* sm = MakeManager();
    sm->PlayBGM(1);
    sm->PauseBGM();
    EXPECT_FALSE(sm->BGMSource->isPlaying());
    sm->ResumeRGM();
    EXPECT_TRUE(sm->BGMSource->isPlaying());
    sm->ResumeRGM();  // already playing: no restart
    // PlayBGM gives one Play and the first resume the other, since resuming reaches the device as
    // a Play too.
    EXPECT_EQ(log->Count(Op::Play, "BGM_Stage"), 2);
}

TEST_F(SoundTest, NamedClipsAreTheVocabularyInDeclarationOrder) {
    const auto& named = SoundManager::NamedClips();
    ASSERT_EQ(named.size(), 97u);
    EXPECT_STREQ(named.front().name, "IntroSFX");
    EXPECT_STREQ(named[26].name, "BombDoubleRainbow");
    EXPECT_STREQ(named.back().name, "SeasonPass_NewItemOpen");
    SoundManager* sm = MakeManager();
    std::set<std::string> names;
    std::set<const AudioClip*> clips;
    for (const auto& c : named) {
        // The field is a pointer to member, so each row reads its clip out of this manager, and
        // the name comparison catches a row bound to the wrong member.
        const AudioClipPtr& clip = sm->*(c.field);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->name(), c.name);
        names.insert(c.name);
        clips.insert(clip.get());
    }
    EXPECT_EQ(names.size(), 97u);
    EXPECT_EQ(clips.size(), 97u);  // no two fields share a member
    EXPECT_EQ(sm->GetCoin->name(), "GetCoin");
}
