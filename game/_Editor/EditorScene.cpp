#include "_Editor/EditorScene.h"

#include "_Editor/EditorEngine.h"
#include "_Editor/EditorPaletteData.h"
#include "_GamePlay/GameScene.h"
#include "_GamePlay/SpecialTileItemList.h"
#include "_GamePlay/TabletContainer.h"
#include "_GamePlay/_GameBlock/_Editor/EditorToggleManager.h"
#include "_GamePlay/_MapEditor/MapEditor.h"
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
    using engine::GameObject;
    Problem().clear();
    const EditorPaletteData palette = EditorPaletteData::Load(&Problem());

    // The board and its managers as the stage scene builds them, for test play; the turn loop
    // starts only when a test play does.
    const GameScene::Board board = GameScene::BuildBoard();
    GameObject* managers = board.managers;
    GameObject* paletteObject = GameObject::Create("EditorSpriteContainer");
    auto* paletteCatalogue = paletteObject->AddComponent<SpriteContainer>();
    palette.FillCatalogue(*paletteCatalogue);

    auto* tablets = managers->AddComponent<TabletContainer>();
    tablets->FillStandard();  // the shapes the stage scene plays
    // The special cells' tables are the board's (the stage scene's data); the panel edits them.
    auto* specials = managers->GetComponent<SpecialTileItemList>();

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
    hub->returnStage = [self = engine::Handle<MapEditor>(editor)] {
        if (MapEditor* e = self.get()) e->ReturnStage();
    };
    editor->SetPanels(hub);
    editor->toggleManager = engine::Handle<EditorToggleManager>(hub);

    GameObject::Create("EditorEngine")->AddComponent<EditorEngine>()->editor = engine::Handle<MapEditor>(editor);
}

}  // namespace

void EditorScene::Register() { engine::SceneManager::Register(kName, &Build); }

const std::string& EditorScene::PaletteProblem() { return Problem(); }

}  // namespace game
