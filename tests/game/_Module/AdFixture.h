#pragma once
// The advertisement manager on a services object that survives scene loads, over a fresh
// mediation stand-in, with the player data of a fresh store. Scenes "MainScene", "GameScene"
// and "BonusScene" are empty. Frames are 1/64 s of real and game time.

#include <string>

#include "_GamePlay/StageManager.h"
#include "_Module/ADManager.h"
#include "_Module/FirebaseManager.h"
#include "_Module/MaxContainer.h"
#include "_Module/TextLogSink.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/TextLogPopup.h"
#include "engine/AdMediation.h"
#include "engine/Analytics.h"
#include "engine/Attribution.h"
#include "engine/DeviceInfo.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "game/_Small Function/PlayerDataFixture.h"

class AdTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        engine::AdMediation::Reset();
        engine::Analytics::Reset();
        engine::Attribution::Reset();
        engine::DeviceInfo::Reset();
        game::TextLogSink::Reset();
        // No message popup here (an earlier test may have registered it): the player's
        // messages are recorded, where the tests read them.
        engine::Templates::Unregister(game::TextLogPopup::kTemplate);
        game::ADManager::firebaseEventParamValue.clear();
        game::StageManager::StageNumber = 1;
        engine::Templates::Register("Popup_TestPause", [](engine::GameObject&) {});
        for (const char* name : {"MainScene", "GameScene", "BonusScene"})
            engine::SceneManager::Register(name, [name](engine::Scene&) {
                // The stage's popup manager lives in the stage scene; its back key opens the
                // pause popup.
                if (std::string(name) == "GameScene")
                    game::PopupManager::MakeInScene()->BackKeyPop = "Popup_TestPause";
            });
    }
    void TearDown() override {
        engine::AdMediation::Reset();
        engine::Analytics::Reset();
        engine::Attribution::Reset();
        engine::DeviceInfo::Reset();
        game::TextLogSink::Reset();
        game::StageManager::StageNumber = 0;
        PlayerDataTest::TearDown();
    }

    // The boot scene's services; the advertisements have loaded once this returns.
    void Boot(bool withAnalyticsManager = true) {
        services = engine::GameObject::Create("Services");
        engine::GameObject::DontDestroyOnLoad(services);
        data = services->AddComponent<game::PlayerData>();
        data->LoadData();
        if (withAnalyticsManager) services->AddComponent<game::FirebaseManager>();
        ads = services->AddComponent<game::ADManager>();
        rt().RunFrames(4);  // start, service ready, first loads answered
        engine::Analytics::Reset();
    }
    void Enter(const std::string& scene) {
        rt().LoadSceneImmediate(scene);
        rt().Step();
    }
    game::MaxContainer& Back() { return static_cast<game::MaxContainer&>(*ads->adBase); }
    int PausePopups() {
        game::PopupManager* popups = game::PopupManager::GetInstance();
        return popups ? popups->gameObject()->childCount() : 0;
    }
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : engine::Analytics::Events()) n += e.name == event;
        return n;
    }

    game::PlayerData* data = nullptr;
    engine::GameObject* services = nullptr;
    game::ADManager* ads = nullptr;
};
