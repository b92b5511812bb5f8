#pragma once
// The editor scene's hub wired as the scene wires it (palette data from the shipped assets,
// the palette's catalogue, the special cells' shipped tables), over an editor opened on a record.

#include <optional>

#include "_Editor/EditorPaletteData.h"
#include "_GamePlay/SpecialTileItemData.h"
#include "_GamePlay/SpecialTileItemList.h"
#include "_GamePlay/_GameBlock/_Editor/EditorToggleManager.h"
#include "_Module/SpriteContainer.h"
#include "game/_GamePlay/_MapEditor/EditorFixture.h"

namespace game::test {

class HubTest : public EditorTest {
protected:
    // A fresh editor and hub on the record (the plain record when none is given), after the
    // hub's first frame; the palette is the shipped one unless another is given.
    EditorToggleManager& OpenHub(std::optional<StageMapData> record = Plain(),
                                 std::optional<EditorPaletteData> paletteData = std::nullopt) {
        source_.record = std::move(record);
        const EditorPaletteData palette = paletteData ? std::move(*paletteData) : EditorPaletteData::Load();
        auto* catalogueObject = engine::GameObject::Create("EditorSpriteContainer");
        catalogue_ = catalogueObject->AddComponent<SpriteContainer>();
        palette.FillCatalogue(*catalogue_);
        specials_ = engine::GameObject::Create("specials")->AddComponent<SpecialTileItemList>();
        SpecialTileItemData::Load().Fill(*specials_);
        editor_ = engine::GameObject::Create("editor")->AddComponent<MapEditor>();
        editor_->tabletContainer = tablets_;
        hub_ = engine::GameObject::Create("hub")->AddComponent<EditorToggleManager>();
        hub_->editor = engine::Handle<MapEditor>(editor_);
        hub_->SpriteContainer_ = engine::Handle<SpriteContainer>(catalogue_);
        hub_->specialTileItemList = engine::Handle<SpecialTileItemList>(specials_);
        hub_->BuildPalette(palette);
        editor_->SetPanels(hub_);
        editor_->toggleManager = engine::Handle<EditorToggleManager>(hub_);
        editor_->Init();
        rt().Step();  // the hub's first frame
        return *hub_;
    }

    // Closes the hub and editor opened last, so the next OpenHub starts afresh.
    void CloseHub() {
        engine::GameObject::Destroy(hub_->gameObject());
        engine::GameObject::Destroy(editor_->gameObject());
        rt().Step();
    }
    // A press and release on the cell's view tile, as one click of the mouse.
    void Stroke(Vector2Int cell) {
        editor_->PointerPress(ViewIndex(*editor_, cell));
        editor_->PointerRelease();
    }

    // Chooses the object as its palette toggle would.
    void Choose(EID id) { hub_->SetObjectID(id); }
    // Clicks the colour entry holding that colour value.
    void ChooseColour(int value) {
        auto& list = hub_->SelectColorGroup;
        for (std::size_t i = 0; i < list.Entries().size(); ++i)
            if (list.Entries()[i]._myStatus.Value == value) {
                list.Click(static_cast<int>(i), ToggleListControll::Role::COLOR);
                return;
            }
        ADD_FAILURE() << "no colour entry " << value;
    }
    void ChooseHp(int hp) {
        auto& list = hub_->SelectHPGroup;
        for (std::size_t i = 0; i < list.Entries().size(); ++i)
            if (list.Entries()[i]._myStatus.Value == hp) {
                list.Click(static_cast<int>(i), ToggleListControll::Role::HP);
                return;
            }
        ADD_FAILURE() << "no hit-point entry " << hp;
    }
    std::vector<int> Shown(const ToggleListControll& list) const {
        std::vector<int> values;
        for (const auto& e : list.Entries())
            if (e.shown) values.push_back(e._myStatus.Value);
        return values;
    }

    SpriteContainer* catalogue_ = nullptr;
    SpecialTileItemList* specials_ = nullptr;
    MapEditor* editor_ = nullptr;
    EditorToggleManager* hub_ = nullptr;
};

}  // namespace game::test
