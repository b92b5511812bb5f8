// One match search (ClearPopCondition, then PopCheck) on a full 9 x 9 board with START cells on
// top, END cells at the bottom and a drop path down every column. Goal: under 5 microseconds.
//   settled: five colours, no two neighbours alike (every block seeds a group of its own)
//   matches: colours drawn at random, so some groups are found and kept
// The search gives its last answer again while nothing it reads has changed, and reads again only
// the cells whose change stamp moved; so each runs three times, with before every search (outside
// the timing):
//   changed: every cell stamped and the board's count moved, as after a new deal: a whole search
//            that reads every cell again, the figure the goal is about
//   cell: one cell stamped (a different one each time) and the board's count moved: a whole
//         search that reads one cell again, as after a small change
//   repeated: nothing; the same search again on an untouched board (the answer kept from the last)

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/BoardRevision.h"
#include "_GamePlay/BoardTemplates.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/StageInfo.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/DynamicObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

namespace {

using namespace game;

constexpr double kGoalUs = 5.0;
constexpr int kSide = 9;

class BenchData : public BoardDataSource {
public:
    const StageMapData* GetMapDataOrNULL(int stageNum) const override { return stageNum == 1 ? &record : nullptr; }
    const StageMapData* GetBonusMapDataOrNull(int) const override { return nullptr; }
    const BlockProperty* GetObstacleDataOrNULL(EID) const override { return nullptr; }
    StageMapData record;
};

// Builds the board the way the map-setting state does, in colours that never match.
void BuildBoard(BenchData& data) {
    engine::Runtime::Reset();
    BoardTemplates::Register();
    BoardDataSource::SetCurrent(&data);
    StageMapData& r = data.record;
    r.mapSize = 11;
    r.multimapOrder = {0};
    for (int c = 0; c < 5; ++c) r.basicBlocks.push_back(10 * 10000 + c);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            r.tiles.push_back(30 + (y == 0 ? 2 : y == kSide - 1 ? 3 : 0));  // DOWN; START, NORMAL, END
            r.object_XY.push_back(x * 100 + y);
            r.object_EtcID.push_back(0);
            r.object_ColorHp.push_back((x + 2 * y) % 5 * 100 + 1);
        }

    engine::GameObject* root = engine::GameObject::Create("Board");
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    auto* pool = managers->AddComponent<DynamicObjectPool>();
    pool->_objectPrefabs = BoardTemplates::Keys();
    pool->_objectParents.assign(pool->_objectPrefabs.size(), engine::Handle<engine::GameObject>(root));
    pool->_amountToBuffer.assign(pool->_objectPrefabs.size(), 0);
    pool->Init();
    auto* board = managers->AddComponent<TileManager>();
    auto* blocks = managers->AddComponent<BlockManager>();
    auto* stage = managers->AddComponent<StageManager>();
    managers->AddComponent<AnimationManager>();
    stage->stageInfo = std::make_shared<StageInfo>();
    for (int c = 0; c < 5; ++c)
        stage->stageInfo->AddBasicBlock(std::make_shared<BlockInfo>(BlockInfo{EID::NORMAL, static_cast<EColor>(c), 1, 0}), 10);
    StageManager::StageNumber = 1;
    blocks->Init();
    board->GameStart();
    board->SettingTile();  // also lays a drop path down every column
    // A board without a move is dealt anew while it is built: paint the pattern back on.
    for (const auto& h : board->tileDictionary.Ordered()) {
        const Vector2Int m = h->Matrix();
        if (GameBlock* b = h->NormalBlock()) b->Setting(static_cast<EColor>((m.x + 2 * m.y) % 5), EID::NORMAL, 1, 0);
    }
}

void RandomColours() {
    engine::Random::InitState(11);
    for (const auto& h : BlockManager::GetInstance()->blockList)
        h->Setting(static_cast<EColor>(engine::Random::Range(0, 5)), EID::NORMAL, 1, 0);
}

enum class Change { kEveryCell, kOneCell, kNothing };

// One search, out of line so that a profiler can count it alone (callgrind --toggle-collect),
// without the board's build.
[[gnu::noinline]] bool SearchOnce(BlockManager* blocks) {
    blocks->ClearPopCondition();
    return blocks->PopCheck(false);
}

void Run(benchmark::State& state, bool withMatches, Change change) {
    BenchData data;
    BuildBoard(data);
    if (withMatches) RandomColours();
    BlockManager* blocks = BlockManager::GetInstance();
    std::size_t groups = 0;
    double totalUs = 0.0;
    const auto& cells = TileManager::GetInstance()->tileDictionary.Ordered();
    std::size_t next = 0;
    for (auto _ : state) {
        if (change == Change::kEveryCell)
            for (const auto& h : cells) h->StampChange();
        if (change == Change::kOneCell) cells[next++ % cells.size()]->StampChange();
        if (change != Change::kNothing) BoardRevision::Bump();
        const auto start = std::chrono::steady_clock::now();
        const bool found = SearchOnce(blocks);
        benchmark::DoNotOptimize(found);
        totalUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        groups = blocks->popList.size();
    }
    const double us = totalUs / static_cast<double>(state.iterations());
    state.counters["us"] = us;
    state.counters["goal_ratio"] = us / kGoalUs;  // below 1 meets the goal
    state.counters["groups"] = static_cast<double>(groups);
    BoardDataSource::SetCurrent(nullptr);
    engine::Runtime::Reset();
}

void PopCheckSettled(benchmark::State& state) { Run(state, false, Change::kEveryCell); }
void PopCheckWithMatches(benchmark::State& state) { Run(state, true, Change::kEveryCell); }
void PopCheckSettledCell(benchmark::State& state) { Run(state, false, Change::kOneCell); }
void PopCheckWithMatchesCell(benchmark::State& state) { Run(state, true, Change::kOneCell); }
void PopCheckSettledRepeated(benchmark::State& state) { Run(state, false, Change::kNothing); }
void PopCheckWithMatchesRepeated(benchmark::State& state) { Run(state, true, Change::kNothing); }

}  // namespace

BENCHMARK(PopCheckSettled)->Name("PopCheck/settled/changed")->Unit(benchmark::kMicrosecond);
BENCHMARK(PopCheckWithMatches)->Name("PopCheck/matches/changed")->Unit(benchmark::kMicrosecond);
BENCHMARK(PopCheckSettledCell)->Name("PopCheck/settled/cell")->Unit(benchmark::kMicrosecond);
BENCHMARK(PopCheckWithMatchesCell)->Name("PopCheck/matches/cell")->Unit(benchmark::kMicrosecond);
BENCHMARK(PopCheckSettledRepeated)->Name("PopCheck/settled/repeated")->Unit(benchmark::kMicrosecond);
BENCHMARK(PopCheckWithMatchesRepeated)->Name("PopCheck/matches/repeated")->Unit(benchmark::kMicrosecond);
