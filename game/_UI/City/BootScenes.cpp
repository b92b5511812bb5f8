/*
 * Builds the two boot scenes in code and registers the scenes and widgets of the game. Launch
 * registers everything and then opens the start scene, which holds a plain background and a
 * LoadDummy. The loading scene creates the services, then its picture, and last the LoadManager,
 * which is given the gauge to drive.
 */
#include "_UI/City/BootScenes.h"

#include "_GamePlay/GameScene.h"
#include "_Module/ServicesBoot.h"
#include "_UI/City/LoadDummy.h"
#include "_UI/City/DailyRewards.h"
#include "_UI/City/LobbyButtons.h"
#include "_UI/City/LoadManager.h"
#include "_UI/City/LoadingBarController.h"
#include "_UI/City/MainScene.h"
#include "_UI/TemporaryScript.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

namespace {

constexpr engine::Color kBootBackground{0.1f, 0.12f, 0.22f, 1};

void BuildStart(engine::Scene&) {
    engine::Canvas* canvas = UiFactory::MakeCanvas("StartCanvas");
    UiFactory::Blocker(canvas->gameObject(), "Background", kBootBackground);
    engine::GameObject::Create("LoadDummy")->AddComponent<LoadDummy>();
}

void BuildLoad(engine::Scene&) {
    // Comes first in the scene, so the services exist before the LoadManager is created.
    ServicesBoot::Make();  // the run's services, started by the boot below
    engine::Canvas* canvas = UiFactory::MakeCanvas("LoadCanvas");
    engine::GameObject* root = canvas->gameObject();
    UiFactory::Blocker(root, "Background", kBootBackground);
    auto* title = UiFactory::Label(root, "Title", "", {900, 200}, {0, 300}, 110, {1, 0.85f, 0.3f, 1});
    title->SetTerm("Intro_Title");
    auto* loading = UiFactory::Label(root, "Loading", "", {800, 80}, {0, -380}, 44, {0.85f, 0.88f, 0.95f, 1});
    loading->SetTerm("Boot_Loading");
    UiFactory::Panel(root, "GaugeBack", {760, 56}, {0, -470}, {0.2f, 0.22f, 0.32f, 1}, 28);
    // The bar is 20 narrower and 16 lower than its back on the same centre, which leaves a rim of
    // 10 at the sides and 8 above and below. It starts empty.
    auto* bar = UiFactory::Panel(root, "Gauge", {740, 40}, {0, -470}, {0.98f, 0.75f, 0.2f, 1}, 20);
    bar->fillAmount = 0;
    auto* gauge = bar->gameObject()->AddComponent<LoadingBarController>();
    gauge->_mImage = bar;
    auto* boot = engine::GameObject::Create("LoadManager")->AddComponent<LoadManager>();
    boot->LoadingGauge = gauge;
}

}  // namespace

void BootScenes::Register() {
    engine::SceneManager::Register(kStartScene, &BuildStart);
    engine::SceneManager::Register(kLoadScene, &BuildLoad);
    MainScene::Register();
    LobbyButtons::Register();
    DailyRewards::Register();
    TemporaryScript::Register();
    GameScene::Register();
}

void BootScenes::Launch() {
    // Registration has to come before the load, since the start scene is looked up by the name
    // registered here.
    Register();
    engine::Runtime::Get().LoadSceneImmediate(kStartScene);
}

}  // namespace game
