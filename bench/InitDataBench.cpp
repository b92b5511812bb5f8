// InitData over every shipped asset: the base record, the tables, the bonus maps and the 3,600
// stage numbers probed for their files (the first-mission table the world map reads). Goal:
// under 50 ms. Beside it, what a stage's start pays: InitData and the one record it plays.

#include <benchmark/benchmark.h>

#include <chrono>

#include "_GamePlay/StageManager.h"
#include "_Module/DataContainer.h"

namespace {

constexpr double kGoalMs = 50.0;

void InitData(benchmark::State& state) {
    game::StageManager::StageNumber = 0;
    double totalMs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game::DataContainer data;
        data.InitData();
        benchmark::DoNotOptimize(data.missionID().data());
        benchmark::ClobberMemory();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double ms = totalMs / static_cast<double>(state.iterations());
    state.counters["ms"] = ms;
    state.counters["goal_ratio"] = ms / kGoalMs;  // below 1 meets the goal
}

void InitDataForOneStage(benchmark::State& state) {
    game::StageManager::StageNumber = 0;
    for (auto _ : state) {
        game::DataContainer data;
        data.InitData();
        benchmark::DoNotOptimize(data.GetMapDataOrNULL(8));
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(InitData)->Unit(benchmark::kMillisecond);
BENCHMARK(InitDataForOneStage)->Unit(benchmark::kMillisecond);
