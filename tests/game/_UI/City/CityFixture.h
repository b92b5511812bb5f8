#pragma once
// A run of the game from its start scene on the headless screen: every scene registered, a
// preference store of its own, the process-wide hand-over values fresh.

#include "_GamePlay/ProcessWide.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_Small Function/PlayerData.h"
#include "_UI/City/BootScenes.h"
#include "_UI/City/LoadManager.h"
#include "_UI/Popup/LoadingImageManager.h"
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/TempDir.h"
#include "engine/WallClock.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiInspect.h"

class CityTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dir.path()));
        Fresh();
        // A morning: outside the lobby's timed offers, so a run shows the same popups any day.
        engine::WallClock::SetFixed({2026, 5, 4, 9, 30, 0});
    }
    void TearDown() override {
        UiTest::TearDown();
        Fresh();
        engine::PlayerPrefs::Close();
        engine::WallClock::Set(nullptr);
    }
    static void Fresh() {
        game::ProcessWide::Reset();
        game::LoadingImageManager::Reset();
        game::LoadManager::Reset();
        engine::Application::Reset();
        game::EditorAutoModeControll::_isAutoMode = false;
    }
    std::string SceneName() const {
        const engine::Scene* s = engine::SceneManager::GetActiveScene();
        return s ? s->name() : "";
    }
    // From the start scene until the main scene is up; false when it never comes.
    bool BootToMap(long maxFrames = 600) {
        game::BootScenes::Launch();
        return rt().RunUntil([&] { return SceneName() == "MainScene"; }, maxFrames);
    }
    // Stored progress the boot will read: the furthest stage reached and best stars per stage.
    static void StoreProgress(int presentLevel, std::vector<std::pair<int, int>> stars = {}) {
        auto* player = engine::GameObject::Create("StoredPlayer")->AddComponent<game::PlayerData>();
        player->SetPresentLevel(presentLevel);
        for (auto [stage, n] : stars) player->SetLevelStartCount(stage, n);
        engine::GameObject::Destroy(player->gameObject());
    }
    TempDir dir{"tp-city"};
};
