#include "_GamePlay/GameScene.h"

#include "_ControllerEvent/StageClearDelegate.h"
#include "_GamePlay/BoardBoosterKeys.h"
#include "_GamePlay/BoardTemplates.h"
#include "_GamePlay/CameraShake.h"
#include "_GamePlay/BonusGameUI.h"
#include "_GamePlay/CameraWork.h"
#include "_GamePlay/EffectTemplates.h"
#include "_GamePlay/GameUI.h"
#include "_GamePlay/MissionCollectContainer.h"
#include "_GamePlay/SpecialTileItemData.h"
#include "_GamePlay/SpecialTileItemList.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/TabletContainer.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "_GamePlay/_Manager/ParticleManager.h"
#include "_GamePlay/_Manager/PlayManager.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_GamePlay/_Tutorial/TutorialController.h"
#include "_Module/DynamicObjectPool.h"
#include "_Module/EnumNames.h"
#include "_Module/SpriteCatalogueDefaults.h"
#include "_Module/SpriteContainer.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "_Module/Moving.h"
#include "_UI/Popup/PopupList.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/InStagePopups.h"
#include "_UI/Popup/LobbyPopups.h"
#include "_UI/Popup/MiniTutorialPopup.h"
#include "_UI/Popup/StageEndPopups.h"
#include "_UI/Popup/StagePopupDoor.h"
#include "_UI/StageButtons.h"

namespace game {

namespace {

// Effect templates of the stage that the board's own templates do not cover.
void RegisterEffectTemplates() {
    engine::Templates::Register("RemainMoveParticle", [](engine::GameObject& g) {
        auto* r = g.AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Sprite::Make("fx:missile");
        r->size = {0.5f, 0.5f};
        r->sortingOrder = 3000;
        g.AddComponent<game::Moving>();
    });
}

}  // namespace

GameScene::Board GameScene::BuildBoard() {
    using engine::GameObject;
    game::BoardTemplates::Register();
    game::EffectTemplates::Register();
    RegisterEffectTemplates();

    GameObject* cameraObject = GameObject::Create(engine::Camera::kMainName);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = game::CameraWork::kBaseSize;  // fitted to the screen when it starts
    auto* cameraWork = cameraObject->AddComponent<game::CameraWork>();

    GameObject* catalogue = GameObject::Create(game::SpriteContainer::kObjectName);
    game::SpriteCatalogueDefaults::Fill(*catalogue->AddComponent<game::SpriteContainer>());

    GameObject* boardRoot = GameObject::Create("Board");
    // Blast effects stay still while the board shakes.
    GameObject* effectsRoot = GameObject::Create("Effects");
    GameObject* managers = GameObject::Create("Managers");
    auto* pool = managers->AddComponent<game::DynamicObjectPool>();
    pool->_objectPrefabs = game::BoardTemplates::Keys();
    pool->_objectPrefabs.push_back("RemainMoveParticle");
    pool->_objectParents.assign(pool->_objectPrefabs.size(), engine::Handle<GameObject>(boardRoot));
    for (const std::string& key : game::EffectTemplates::PooledKeys()) {
        pool->_objectPrefabs.push_back(key);
        pool->_objectParents.emplace_back(effectsRoot);
    }
    pool->_amountToBuffer.assign(pool->_objectPrefabs.size(), 0);
    pool->_amountToBuffer[0] = 81;  // "GameTile": a whole section of cells up front

    auto* board = managers->AddComponent<game::TileManager>();
    board->mainCamera = cameraWork;
    // The tablets' shapes by the number a stage record stores with each (the editor lays the same).
    auto* tablets = managers->AddComponent<game::TabletContainer>();
    tablets->FillStandard();
    board->tabletContainer = tablets;
    for (const auto& kind : game::EnumNames::Entries<game::ETileKind>())
        board->tileSprites.push_back(engine::Sprite::Make("tile:" + std::string(kind.name)));
    // The special cells' spawn tables, shared with the editor's test play.
    game::SpecialTileItemData::Load().Fill(*managers->AddComponent<game::SpecialTileItemList>());
    auto* blocks = managers->AddComponent<game::BlockManager>();
    // The parts of a coloured big object, one picture per colour.
    for (const auto& colour : game::EnumNames::Entries<game::EColor>())
        if (colour.value != game::EColor::NONE)
            blocks->bigSideColorPartSprite.push_back(engine::Sprite::Make("BigSideColorPart:" + std::string(colour.name)));
    auto* stage = managers->AddComponent<game::StageManager>();
    auto* effects = managers->AddComponent<game::AnimationManager>();
    effects->notShakingObj = effectsRoot;
    game::EffectTemplates::MakeCursors(*effects, effectsRoot);
    auto* particles = managers->AddComponent<game::ParticleManager>();
    particles->particleTransform = effectsRoot;
    game::EffectTemplates::FillCatalogue(*particles);
    // The shake moves the picture of the board, not the board: pieces keep their places (their
    // flights and the rules read them), and the view is drawn offset by this object.
    GameObject* shakeOffset = GameObject::Create(GameScene::kBoardShakeName, cameraObject);
    managers->AddComponent<game::CameraShake>()->SetObject(shakeOffset);
    managers->AddComponent<game::LogicManager>();
    return {cameraObject, managers, stage};
}

namespace {

void Build(bool bonus) {
    using engine::GameObject;
    const GameScene::Board parts = GameScene::BuildBoard();
    GameObject* cameraObject = parts.camera;
    StageManager* stage = parts.stage;

    // The in-stage display; its popups go through the door on the popup layer (scene changes
    // through its loading screen), the door's stage-end requests to the stage-end popups.
    GameObject* ui = GameObject::Create("GameUI");
    auto* gameUI = ui->AddComponent<game::GameUI>();
    gameUI->stageClearDelegate = ui->AddComponent<game::StageClearDelegate>();
    // What flies to and from the display: collected pieces land on the mission icons, the
    // remaining moves leave from the move counter, reached stars burst on the score bar. The
    // display sits above the board and follows the camera, so these are the camera's
    // children; the drawing of the display places them under what it draws.
    for (std::size_t i = 0; i < gameUI->missionSlots.size(); ++i)
        gameUI->missionSlots[i].anchor = GameObject::Create("MissionAnchor" + std::to_string(i), cameraObject);
    gameUI->moveCountAnchor = GameObject::Create("MoveCountAnchor", cameraObject);
    for (std::size_t i = 0; i < gameUI->starAnchors.size(); ++i)
        gameUI->starAnchors[i] = GameObject::Create("StarAnchor" + std::to_string(i), cameraObject);
    stage->gameUI = gameUI;
    // The pictures of the flying pieces: those of their mission slots.
    auto* flights = parts.managers->AddComponent<game::MissionCollectContainer>();
    if (const game::SpriteContainer* sprites = game::SpriteContainer::FindInScene()) flights->FillFrom(*sprites);
    stage->missionCollectContainer = flights;
    parts.managers->AddComponent<game::BoardBoosterKeys>();

    // The popup layer over the board: the scene's popup registry and its manager; the back
    // key pauses when no popup takes it.
    game::InStagePopups::Register();
    game::LobbyPopups::Register();  // the stage's shops, messages and advertisement waits
    game::StageEndPopups::Register();
    game::MiniTutorialPopup::Register();
    game::PopupManager* popupManager = game::PopupManager::MakeInScene();
    auto* popupList = popupManager->gameObject()->AddComponent<game::PopupList>();
    popupList->TutorialsPopupList.assign(game::MiniTutorialPopup::kPages, game::MiniTutorialPopup::kTemplate);
    popupManager->BackKeyPop = bonus ? "Popup_BonusGamePause" : "Popup_GamePause";
    auto* stageEnd = popupManager->gameObject()->AddComponent<game::StageEndPopups>();
    auto* door = popupManager->gameObject()->AddComponent<game::StagePopupDoor>();
    door->rest = stageEnd;
    gameUI->popupManager = door;
    game::StageButtons* buttons = game::StageButtons::MakeInScene();
    if (!bonus) {
        // The practice tutorial; the boosters wait while it runs.
        game::TutorialController* tutorial = game::TutorialController::MakeInScene();
        for (int s = 0; s < game::StageButtons::kSlots; ++s)
            if (GameObject* b = buttons->gameObject()->FindChild("Booster" + std::to_string(s)))
                tutorial->disableObjects.emplace_back(b);
        stage->tutorialController = tutorial;
        buttons->AddPlayItemButton(*gameUI);
    }
    if (bonus) {
        // The bonus stage's clock and gold, over the same display.
        auto* bonusUI = ui->AddComponent<game::BonusGameUI>();
        bonusUI->popupManager = popupManager;
        stage->bonusGameUI = bonusUI;
    }

    // Last, so every manager exists when the stage starts.
    GameObject::Create("PlayManager")->AddComponent<game::PlayManager>();
}

}  // namespace

void GameScene::Register() {
    engine::SceneManager::Register(kName, [](engine::Scene&) { Build(false); });
    engine::SceneManager::Register(kBonusName, [](engine::Scene&) { Build(true); });
}

}  // namespace game
