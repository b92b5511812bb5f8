#include "_Editor/EditorScene.h"

#include "_Editor/EditorEngine.h"
#include "_Editor/EditorPaletteData.h"
#include "_GamePlay/SpecialTileItemList.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/TabletContainer.h"
#include "_GamePlay/_GameBlock/_Editor/EditorToggleManager.h"
#include "_GamePlay/_MapEditor/MapEditor.h"
#include "_Module/DynamicObjectPool.h"
#include "_Module/SpriteCatalogueDefaults.h"
#include "_Module/SpriteContainer.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace game {

namespace {

std::string& Problem() {
    static std::string problem;
    return problem;
}

void Build(engine::Scene&) {
    constexpr const char* kName = EditorScene::kName;
    using engine::GameObject;
    Problem().clear();
    const EditorPaletteData palette = EditorPaletteData::Load(&Problem());

    // The board's catalogue (every picture) for what the board shows; the palette's own.
    GameObject* catalogue = GameObject::Create(SpriteContainer::kObjectName);
    SpriteCatalogueDefaults::Fill(*catalogue->AddComponent<SpriteContainer>());
    GameObject* paletteObject = GameObject::Create("EditorSpriteContainer");
    auto* paletteCatalogue = paletteObject->AddComponent<SpriteContainer>();
    palette.FillCatalogue(*paletteCatalogue);

    GameObject* managers = GameObject::Create("Managers");
    managers->AddComponent<DynamicObjectPool>();
    managers->AddComponent<StageManager>();
    auto* tablets = managers->AddComponent<TabletContainer>();
    tablets->FillStandard();  // the shapes the stage scene plays
    auto* specials = managers->AddComponent<SpecialTileItemList>();
    palette.FillSpecialTiles(*specials);

    GameObject* editorObject = GameObject::Create("MapEditor");
    auto* editor = editorObject->AddComponent<MapEditor>();
    editor->tabletContainer = engine::Handle<TabletContainer>(tablets);

    GameObject* hubObject = GameObject::Create("EditorToggleManager");
    auto* hub = hubObject->AddComponent<EditorToggleManager>();
    hub->editor = engine::Handle<MapEditor>(editor);
    hub->SpriteContainer_ = engine::Handle<SpriteContainer>(paletteCatalogue);
    hub->specialTileItemList = engine::Handle<SpecialTileItemList>(specials);
    hub->BuildPalette(palette);
    // The stage-number field reloads the editor on the new stage.
    hub->returnStage = [] { engine::SceneManager::LoadScene(kName); };
    editor->SetPanels(hub);

    GameObject::Create("EditorEngine")->AddComponent<EditorEngine>()->editor = engine::Handle<MapEditor>(editor);
}

}  // namespace

void EditorScene::Register() { engine::SceneManager::Register(kName, &Build); }

const std::string& EditorScene::PaletteProblem() { return Problem(); }

}  // namespace game
