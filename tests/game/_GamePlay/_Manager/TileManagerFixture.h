#pragma once
// The board fixture the cell manager's tests share, with the big object that writes down the
// hits its pieces forward to it. Each test file names its own suite after the class it tests.

#include "_GamePlay/_Manager/TileManager.h"

#include <gtest/gtest.h>

#include <functional>

#include <optional>
#include <map>
#include <set>
#include <string>

#include "_GamePlay/ArrowController.h"
#include "_GamePlay/BoardSound.h"
#include "_GamePlay/CameraWork.h"
#include "_GamePlay/EffectTemplates.h"
#include "_GamePlay/DummyObject.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/HintInfo.h"
#include "_GamePlay/MissionKind.h"
#include "_GamePlay/Rail.h"
#include "_GamePlay/SpecialTileItemList.h"
#include "_GamePlay/StageSeams.h"
#include "_GamePlay/_Tutorial/TutorialController.h"
#include "_GamePlay/TabletContainer.h"
#include "_GamePlay/TurnLoopSeam.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_GameBlock/Gear.h"
#include "_GamePlay/_GameBlock/GearCore.h"
#include "_GamePlay/_GameBlock/ObConnection.h"
#include "_GamePlay/_GameBlock/Tablet.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/LogicStates/ObstacleLogic.h"
#include "_GamePlay/_Tutorial/Highlight.h"
#include "_Module/AutoDestroy.h"
#include "_Small Function/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/SpriteMask.h"
#include "engine/TempDir.h"
#include "engine/Templates.h"
#include "game/_GamePlay/BoardFixture.h"

namespace tilemanagertest {

using namespace game;
using boardtest::BoardTest;

// A big object that writes down the hits its pieces forward to it.
struct BigProbe : BigObject {
    std::vector<std::string> hits;
    static std::string At(Vector2Int c) { return std::to_string(c.x) + "," + std::to_string(c.y); }
    void SidePop(EColor, EDirection direction, Vector2Int cell) override {
        hits.push_back("side " + At(cell) + " " + std::to_string(static_cast<int>(direction)));
    }
    void BombPop(Vector2Int cell) override { hits.push_back("blast " + At(cell)); }
};

class TileManagerTest : public BoardTest {
protected:
    void UseBigProbes() {
        engine::Templates::Register("bckBig", [](engine::GameObject& g) { g.AddComponent<BigProbe>(); });
    }
    BigProbe* Big(size_t i) const { return dynamic_cast<BigProbe*>(board->bigObjectDictionary[i].first.get()); }
    // A full 9 x 9 section of one token, as grid lines.
    static std::string Section(const std::string& token, int rows = 9, int columns = 9) {
        std::string out;
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) out += (x ? " " : "") + token;
            out += '\n';
        }
        return out;
    }
    static bool Near(engine::Vec3 a, engine::Vec3 b) {
        return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
    }

    // --- refill
    void Missions(std::initializer_list<MissionKind> missions) {
        stage->preMissions.clear();
        for (const MissionKind& m : missions) stage->preMissions.push_back(std::make_shared<MissionKind>(m));
    }
    // The rows of special-cell table `index`.
    void Table(int index, std::initializer_list<SpecialItemStatus> rows) {
        if (!tables) tables = engine::GameObject::Create("Tables")->AddComponent<SpecialTileItemList>();
        if (static_cast<int>(tables->specialItemLists.size()) <= index)
            tables->specialItemLists.resize(static_cast<std::size_t>(index) + 1);
        auto& list = tables->specialItemLists[static_cast<std::size_t>(index)].specialItemStatuses;
        list.clear();
        for (const auto& r : rows) list.push_back(std::make_shared<SpecialItemStatus>(r));
    }
    // Takes the pieces off the START cells so that the next pass fills them again.
    void EmptyStartCells() {
        for (const auto& h : board->startTiles)
            if (GameBlock* b = h->NormalBlock()) {
                h->RemoveBlock(b);
                b->Clear();
            }
    }
    GameBlock* At(int x, int y) const { return Cell(x, y)->NormalBlock(); }

    SpecialTileItemList* tables = nullptr;
};

}  // namespace tilemanagertest
