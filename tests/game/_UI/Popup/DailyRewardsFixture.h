#pragma once
// The lobby fixture with the daily-reward popups registered and the sprites they name. Fresh()
// reads the stored values into a new player-data object, as the next launch would find them.

#include "_Module/ADManager.h"
#include "_UI/City/DailyRewards.h"
#include "_UI/City/LoadManager.h"
#include "_UI/Popup/PopupSetting.h"
#include "engine/Analytics.h"
#include "engine/AdMediation.h"
#include "engine/Templates.h"

#include "game/_UI/Popup/LobbyFixture.h"

class DailyRewardsTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        engine::AdMediation::Reset();
        engine::Analytics::Reset();
        game::LoadManager::Reset();
        game::DailyRewards::Register();
    }
    void TearDown() override {
        engine::AdMediation::Reset();
        engine::Analytics::Reset();
        game::LoadManager::Reset();
        LobbyTest::TearDown();
    }
    // The advertisement manager, started, its first advertisements loaded.
    game::ADManager* StartAds() {
        auto* ads = engine::GameObject::Create("Ads")->AddComponent<game::ADManager>();
        rt().RunFrames(4);
        return ads;
    }
    int Events(const std::string& name) const {
        int n = 0;
        for (const auto& e : engine::Analytics::Events()) n += e.name == name;
        return n;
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
