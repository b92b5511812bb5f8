#pragma once
// A stage scene without a built board: the stage manager, its display, the recording popups,
// the player data and empty board managers, with stage records served from memory and the
// parts not built yet played by a scripted seam that counts what the stage asked of them.

#include <map>
#include <string>
#include <vector>

#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/EffectTemplates.h"
#include "_GamePlay/GameUI.h"
#include "_GamePlay/ProcessWide.h"
#include "_GamePlay/RecordingStagePopups.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/StageSeams.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/DynamicObjectPool.h"
#include "_Module/ServiceSeams.h"
#include "_Module/StageMapData.h"
#include "game/_Small Function/PlayerDataFixture.h"

class StageRecords : public game::BoardDataSource {
public:
    std::map<int, game::StageMapData> records;
    const game::StageMapData* GetMapDataOrNULL(int stageNum) const override {
        auto it = records.find(stageNum);
        return it == records.end() ? nullptr : &it->second;
    }
    const game::StageMapData* GetBonusMapDataOrNull(int) const override { return nullptr; }
    const game::BlockProperty* GetObstacleDataOrNULL(game::EID) const override { return nullptr; }
};

class ScriptedStageSeams : public game::StageSeams {
public:
    std::vector<std::string> events;
    std::vector<int> arrivals;
    int recordUpdates = 0;
    int missiles = 0;
    int editorVictories = 0;
    int editorFails = 0;

    void CreateChangeBlockMissile(engine::GameObject* start) override {
        ++missiles;
        StageSeams::CreateChangeBlockMissile(start);  // the points, as on a board without NORMAL blocks
    }
    void EditorShowVictoryPopup() override { ++editorVictories; }
    void EditorShowFailPopup() override { ++editorFails; }
    void LogEvent(const std::string& name) override { events.push_back(name); }
    void TrackArrival(int stageNumber) override { arrivals.push_back(stageNumber); }
    void UpdateRecord() override { ++recordUpdates; }
};

class StageTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        game::ProcessWide::Reset();
        game::StageSeams::Install(&seams);
        game::BoardDataSource::SetCurrent(&data);
        player = Create();
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        // The flights of collected pieces and the score texts come from the pool.
        game::EffectTemplates::Register();
        pool = managers->AddComponent<game::DynamicObjectPool>();
        pool->_objectPrefabs = {"MissionItemRootingOb", "ScoreText"};
        pool->_objectParents.assign(2, engine::Handle<engine::GameObject>(managers));
        pool->_amountToBuffer = {0, 0};
        pool->Init();
        blocks = managers->AddComponent<game::BlockManager>();
        board = managers->AddComponent<game::TileManager>();
        stage = engine::GameObject::Create("StageManager")->AddComponent<game::StageManager>();
        ui = engine::GameObject::Create("GameUI")->AddComponent<game::GameUI>();
        popups = engine::GameObject::Create("PopupManager")->AddComponent<game::RecordingStagePopups>();
        ui->popupManager = popups;
        stage->gameUI = ui;
    }
    void TearDown() override {
        game::ProcessWide::Reset();
        game::BoardDataSource::SetCurrent(nullptr);
        PlayerDataTest::TearDown();
    }

    static game::StageMapData Record(int moves, std::vector<std::int32_t> spawn,
                                     std::vector<std::int32_t> missions) {
        game::StageMapData r;
        r.moveCount = moves;
        r.basicBlocks = std::move(spawn);
        r.missions = std::move(missions);
        return r;
    }
    // A 20-move stage of four colours asking for 10 red blocks and 3 ice pieces.
    static game::StageMapData TwentyMoves() {
        return Record(20, {250000, 250001, 250002, 250003}, {100000, 30126});
    }

    // Stage n from the start of the play, as the board set-up state runs it.
    void Play(int n, const game::StageMapData& record) {
        data.records[n] = record;
        Play(n);
    }
    void Play(int n) {
        game::StageManager::StageNumber = n;
        stage->Init();
        stage->GameStart();
    }

    ScriptedStageSeams seams;
    StageRecords data;
    game::DynamicObjectPool* pool = nullptr;
    game::BlockManager* blocks = nullptr;
    game::TileManager* board = nullptr;
    game::PlayerData* player = nullptr;
    game::StageManager* stage = nullptr;
    game::GameUI* ui = nullptr;
    game::RecordingStagePopups* popups = nullptr;
};
