// InitData over every shipped asset: the base record, the tables, the bonus maps and the 3,600
// stage numbers probed for their files. Goal: under 50 ms.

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
        benchmark::DoNotOptimize(data.missionID.data());
        benchmark::ClobberMemory();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double ms = totalMs / static_cast<double>(state.iterations());
    state.counters["ms"] = ms;
    state.counters["goal_ratio"] = ms / kGoalMs;  // below 1 meets the goal
}

}  // namespace

BENCHMARK(InitData)->Unit(benchmark::kMillisecond);
