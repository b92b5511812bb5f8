#pragma once
// A lobby scene as far as its popups need it: player data in a fresh store, the popup layer
// with its registry and start-up queue, every lobby popup template registered, the services'
// messages going to this scene. Frames are 1/64 s.

#include <string>

#include "_Module/TextLogSink.h"
#include "_Small Function/PlayerData.h"
#include "_UI/Popup/EventQueueManager.h"
#include "_UI/Popup/LobbyPopups.h"
#include "_UI/Popup/PopupList.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/Application.h"
#include "engine/DeviceInfo.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/TempDir.h"
#include "engine/WallClock.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiInspect.h"

class LobbyTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        game::TextLogSink::Reset();
        engine::DeviceInfo::Reset();
        engine::Application::Reset();
        engine::WallClock::SetFixed({2026, 3, 10, 13, 20, 5});
        ASSERT_TRUE(engine::PlayerPrefs::Open(dir.path()));
        player = engine::GameObject::Create("PlayerData")->AddComponent<game::PlayerData>();
        game::LobbyPopups::Register();
        manager = game::PopupManager::MakeInScene();
        manager->gameObject()->AddComponent<game::PopupList>();
        queue = manager->gameObject()->AddComponent<game::EventQueueManager>();
        rt().Step();
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        UiTest::TearDown();
        game::TextLogSink::Reset();
        engine::DeviceInfo::Reset();
        engine::Application::Reset();
        engine::WallClock::Set(nullptr);
    }
    void Seconds(float s) { rt().RunFrames(static_cast<long>(s * 64 + 0.5f)); }
    bool Press(const std::string& path) {
        const bool ok = engine::ui::UiInspect::Press(path);
        rt().Step();
        return ok;
    }
    // Opens the listed popup and lets it run its first frame.
    template <class T>
    T* OpenListed(const std::string& field) {
        engine::GameObject* g = manager->OpenListed(field);
        rt().Step();
        return g ? g->GetComponent<T>() : nullptr;
    }
    template <class T>
    int Count() const {
        int n = 0;
        for (game::PopupSetting* p : manager->Popups())
            if (dynamic_cast<T*>(p) && !p->IsClosing()) ++n;
        return n;
    }

    TempDir dir{"tp-lobby"};
    game::PlayerData* player = nullptr;
    game::PopupManager* manager = nullptr;
    game::EventQueueManager* queue = nullptr;
};
