// The hint search on a full 9 x 9 board of plain blocks, once on a board with moves and once on
// one without (what every shuffle deal meets). Goal: 2 us per search, about 20 thousand
// instructions under callgrind (steadier than time on a busy machine). Before every search
// (outside the timing) every cell is stamped, as a new deal stamps them, so that the search reads
// every cell again.

#include <benchmark/benchmark.h>

#include <chrono>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/HintInfo.h"
#include "_GamePlay/_GameBlock/NormalBlock.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

namespace {

using namespace game;

constexpr double kGoalUs = 2.0;

// Four colours laid out so that no swap makes a match.
EColor InertColour(int x, int y) {
    static const EColor kFill[] = {EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE};
    return kFill[(x + 2 * y) % 4];
}

// A random board of five colours without a ready-made run of three.
EColor RandomColour(engine::SeededRandom& rng, int x, int y, TileManager& board) {
    for (;;) {
        const auto c = static_cast<EColor>(rng.Range(0, 5));
        const auto same = [&](int dx, int dy) {
            GameTile* cell = board.GetTileOrNull({x + dx, y + dy});
            GameBlock* b = cell ? cell->NormalBlock() : nullptr;
            return b && b->color == c;
        };
        if ((same(-1, 0) && same(-2, 0)) || (same(0, -1) && same(0, -2))) continue;
        return c;
    }
}

void BuildBoard(bool withMoves) {
    engine::Runtime::Reset();
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    auto* board = managers->AddComponent<TileManager>();
    auto* blocks = managers->AddComponent<BlockManager>();
    blocks->Init();
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            auto* cell = engine::GameObject::Create("GameTile")->AddComponent<GameTile>();
            cell->Setting({x, y}, ETileKind::NORMAL, EDirection::DOWN);
            board->tileDictionary.Add({x, y}, cell);
        }
    }
    board->ConnectTile();
    engine::SeededRandom rng(12345);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            auto* block = engine::GameObject::Create("bckNormal")->AddComponent<NormalBlock>();
            block->Init();
            const EColor c = withMoves ? RandomColour(rng, x, y, *board) : InertColour(x, y);
            block->Setting(c, EID::NORMAL, 1, 0);
            block->SetProperty(nullptr);
            block->SetTile(board->GetTileOrNull({x, y}));
            blocks->AddBlock(block);
        }
    }
}

void HintCheck(benchmark::State& state) {
    const bool withMoves = state.range(0) != 0;
    BuildBoard(withMoves);
    BlockManager* blocks = BlockManager::GetInstance();
    double totalUs = 0.0;
    bool found = false;
    const auto& cells = TileManager::GetInstance()->tileDictionary.Ordered();
    for (auto _ : state) {
        for (const auto& h : cells) h->StampChange();
        const auto start = std::chrono::steady_clock::now();
        auto hint = blocks->HintCheck();
        found = hint != nullptr;
        benchmark::DoNotOptimize(hint);
        totalUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    if (found != withMoves) state.SkipWithError("the board does not hold what it should");
    const double us = totalUs / static_cast<double>(state.iterations());
    state.counters["us"] = us;
    state.counters["goal_ratio"] = us / kGoalUs;  // below 1 meets the goal
    engine::Runtime::Reset();
}

}  // namespace

BENCHMARK(HintCheck)->ArgName("withMoves")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
