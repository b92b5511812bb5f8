/*
 * Registers a builder that puts the stage scene together in code: camera, sprite catalogue, then
 * the board's root and one object holding the managers. The order follows the dependencies: the
 * templates are registered before their keys are read for the pool, and the camera work exists
 * before the board is pointed at it.
 */
#include "app/GameScene.h"

#include "_GamePlay/BoardTemplates.h"
#include "_GamePlay/CameraWork.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/DynamicObjectPool.h"
#include "_Module/EnumNames.h"
#include "_Module/SpriteCatalogueDefaults.h"
#include "_Module/SpriteContainer.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace app {

namespace {

void Build(engine::Scene&) {
    using engine::GameObject;
    game::BoardTemplates::Register();

    GameObject* cameraObject = GameObject::Create(engine::Camera::kMainName);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 6.4f;
    auto* cameraWork = cameraObject->AddComponent<game::CameraWork>();

    GameObject* catalogue = GameObject::Create(game::SpriteContainer::kObjectName);
    game::SpriteCatalogueDefaults::Fill(*catalogue->AddComponent<game::SpriteContainer>());

    GameObject* boardRoot = GameObject::Create("Board");
    GameObject* managers = GameObject::Create("Managers");
    auto* pool = managers->AddComponent<game::DynamicObjectPool>();
    pool->_objectPrefabs = game::BoardTemplates::Keys();
    // The pool's three lists run in parallel, so parents and buffer counts must be as long as the
    // list of keys.
    pool->_objectParents.assign(pool->_objectPrefabs.size(), engine::Handle<GameObject>(boardRoot));
    pool->_amountToBuffer.assign(pool->_objectPrefabs.size(), 0);
    // Relies on the keys being non-empty with the tile template first.
    pool->_amountToBuffer[0] = 81;  // "GameTile": a whole section of cells up front

    auto* board = managers->AddComponent<game::TileManager>();
    board->mainCamera = cameraWork;
    // One sprite per tile kind, in the order of the enum's entries; changing that order moves the
    // sprites to other indices.
    for (const auto& kind : game::EnumNames::Entries<game::ETileKind>())
        board->tileSprites.push_back(engine::Sprite::Make("tile:" + std::string(kind.name)));
    managers->AddComponent<game::BlockManager>();
    managers->AddComponent<game::StageManager>();
    managers->AddComponent<game::AnimationManager>();
}

}  // namespace

void GameScene::Register() { engine::SceneManager::Register(kName, &Build); }

}  // namespace app
