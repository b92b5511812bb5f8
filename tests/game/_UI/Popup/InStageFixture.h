#pragma once
// A stage scene as far as its popups need it: player data in a fresh store, the block and
// stage managers, the in-stage display and the popup layer with its door (whose other
// requests the recording stand-in takes), and every in-stage popup template registered.
// Frames are 1/64 s.

#include <string>

#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/GameUI.h"
#include "_GamePlay/RecordingStagePopups.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_Small Function/PlayerData.h"
#include "_UI/Popup/InStagePopups.h"
#include "_UI/Popup/LoadingImageManager.h"
#include "_UI/Popup/PopupLoadingTutorial.h"
#include "_UI/Popup/PopupList.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/StagePopupDoor.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/TempDir.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiInspect.h"

class InStageTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A person plays here: the automatic player's switches are process-wide, and a
        // headless session run earlier in the process may have left them on.
        game::EditorAutoModeControll::Reset();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dir.path()));
        player = engine::GameObject::Create("PlayerData")->AddComponent<game::PlayerData>();
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        blocks = managers->AddComponent<game::BlockManager>();
        blocks->IsSwapAble = true;
        stage = managers->AddComponent<game::StageManager>();
        engine::GameObject* ui = engine::GameObject::Create("GameUI");
        gameUI = ui->AddComponent<game::GameUI>();
        recorder = ui->AddComponent<game::RecordingStagePopups>();
        stage->gameUI = gameUI;
        game::InStagePopups::Register();
        manager = game::PopupManager::MakeInScene();
        manager->gameObject()->AddComponent<game::PopupList>();
        manager->BackKeyPop = "Popup_GamePause";
        door = manager->gameObject()->AddComponent<game::StagePopupDoor>();
        door->rest = recorder;
        gameUI->popupManager = door;
        rt().Step();
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        UiTest::TearDown();
    }
    void Seconds(float s) { rt().RunFrames(static_cast<long>(s * 64 + 0.5f)); }
    int OpenCount() const { return static_cast<int>(manager->Popups().size()); }
    // The scene changes under way through the loading screen whose "Scene,picture" starts with
    // `prefix` (a stage's drawn picture reads 0); the test scene has none of those scenes, so a
    // cover gives up a little later.
    int Leaving(const std::string& prefix = {}) const {
        int n = 0;
        for (game::PopupSetting* p : manager->Popups())
            if (auto* cover = dynamic_cast<game::PopupLoadingTutorial*>(p); cover && !cover->targetScene().empty()) {
                const int picture = game::LoadingImageManager::LoadingImageNumber;
                const std::string name = cover->targetScene() + "," +
                                         std::to_string(picture < game::LoadingImageManager::kPictureCount ? 0 : picture);
                n += name.rfind(prefix, 0) == 0;
            }
        return n;
    }
    bool Press(const std::string& path) {
        const bool ok = engine::ui::UiInspect::Press(path);
        rt().Step();
        return ok;
    }

    TempDir dir{"tp-instage"};
    game::PlayerData* player = nullptr;
    game::BlockManager* blocks = nullptr;
    game::StageManager* stage = nullptr;
    game::GameUI* gameUI = nullptr;
    game::RecordingStagePopups* recorder = nullptr;
    game::PopupManager* manager = nullptr;
    game::StagePopupDoor* door = nullptr;
};
