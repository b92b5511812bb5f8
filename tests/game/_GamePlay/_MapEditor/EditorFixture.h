#pragma once
// An editor opened on a chosen stage record, with the shipped block data (for the layers of
// the kinds), a tablet catalogue and a fresh save folder.

#include <optional>

#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/TabletContainer.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_MapEditor/MapEditor.h"
#include "_Module/DataContainer.h"
#include "_Module/ResourceLoader.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/TempDir.h"
#include "game/_Module/StageMapFixture.h"

namespace game::test {

// Answers one record for every stage number (the store's when none is set; the store's base
// and test records for -2 and -1) and the shipped block data.
class OneRecordSource : public BoardDataSource {
public:
    const DataContainer* store = nullptr;
    std::optional<StageMapData> record;

    const StageMapData* GetMapDataOrNULL(int stageNum) const override {
        return record && stageNum >= 0 ? &*record : store->GetMapDataOrNULL(stageNum);
    }
    const StageMapData* GetBonusMapDataOrNull(int) const override { return nullptr; }
    const BlockProperty* GetObstacleDataOrNULL(EID id) const override { return store->GetObstacleDataOrNULL(id); }
};

class EditorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StageManager::StageNumber = 12;
        store_.InitData();
        source_.store = &store_;
        BoardDataSource::SetCurrent(&source_);
        ResourceLoader::SetSaveFolder(saveDir_.path());
        tablets_ = engine::GameObject::Create("tablets")->AddComponent<TabletContainer>();
        tablets_->FillStandard();  // hit points 0 to 4: 1 x 1, 1 x 2, 2 x 2, 2 x 3, 3 x 3
    }
    void TearDown() override {
        BoardDataSource::SetCurrent(nullptr);
        ResourceLoader::SetSaveFolder({});
        StageManager::StageNumber = 0;
        // The hub's automatic-play toggles are process-wide: none outlives its test.
        EditorAutoModeControll::Reset();
        EngineTest::TearDown();
    }

    // A fresh editor scene on the record (the base record when none is given).
    MapEditor& Open(std::optional<StageMapData> record = std::nullopt) {
        source_.record = std::move(record);
        // One editor per scene: the one opened before goes first.
        if (editorObject_) {
            engine::GameObject::Destroy(editorObject_);
            engine::Runtime::Get().Step();
        }
        editorObject_ = engine::GameObject::Create("editor");
        auto* editor = editorObject_->AddComponent<MapEditor>();
        editor->tabletContainer = tablets_;
        editor->Init();
        return *editor;
    }

    // A sound one-section record of normal cells, three colours and one mission.
    static StageMapData Plain() {
        StageMapData d = SoundStageRecord();
        d.basicBlocks = {300000, 300001, 300002};
        return d;
    }

    DataContainer store_;
    OneRecordSource source_;
    TempDir saveDir_{"tp-editor"};
    TabletContainer* tablets_ = nullptr;
    engine::GameObject* editorObject_ = nullptr;
};

// View index of the cell in the shown section.
inline int ViewIndex(const MapEditor& editor, Vector2Int cell) {
    return (cell.y - editor.preMap.y * 9) * 9 + (cell.x - editor.preMap.x * 9);
}

}  // namespace game::test
