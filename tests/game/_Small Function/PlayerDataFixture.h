#pragma once
// A fresh runtime and a fresh preference store in a folder of its own. Launch() plays a new
// launch of the game: the store is reopened and a new player-data object loads from it.

#include "_Small Function/PlayerData.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Haptics.h"
#include "engine/PlayerPrefs.h"
#include "engine/TempDir.h"

class PlayerDataTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Haptics::SetEnabled(true);
        ASSERT_TRUE(engine::PlayerPrefs::Open(dir.path()));
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        engine::Haptics::SetEnabled(true);
        EngineTest::TearDown();
    }

    // A player-data object as the boot scene makes it (its creation installs the key table).
    game::PlayerData* Create() {
        return engine::GameObject::Create("PlayerData")->AddComponent<game::PlayerData>();
    }
    game::PlayerData* Launch() {
        engine::PlayerPrefs::Close();
        engine::Runtime::Reset();
        engine::Haptics::SetEnabled(true);
        EXPECT_TRUE(engine::PlayerPrefs::Open(dir.path()));
        game::PlayerData* data = Create();
        data->LoadData();
        return data;
    }

    TempDir dir{"tp-playerdata"};
};
