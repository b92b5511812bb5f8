#pragma once
// The lobby fixture with the daily-reward popups registered and the sprites they name. Fresh()
// reads the stored values into a new player-data object, as the next launch would find them.

#include "_UI/City/DailyRewards.h"
#include "engine/AdMediation.h"
#include "engine/Templates.h"

#include "game/_UI/Popup/LobbyFixture.h"

class DailyRewardsTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        engine::AdMediation::Reset();
        game::DailyRewards::Register();
    }
    void TearDown() override {
        engine::AdMediation::Reset();
        LobbyTest::TearDown();
    }
    // The store as a new launch reads it.
    game::PlayerData* Fresh() {
        auto* p = engine::GameObject::Create("NextLaunch")->AddComponent<game::PlayerData>();
        p->LoadData();
        return p;
    }
    template <class T>
    T* Find() const {
        for (game::PopupSetting* p : manager->Popups())
            if (auto* o = dynamic_cast<T*>(p)) return o;
        return nullptr;
    }
};
