// The editor's automatic test run repeating stage 8: whole plays per CPU second on one core
// (goal: at least 20), each play with its own seed as the run gives it.

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "app/AutoTestRun.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"

namespace {

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void AutoTestRepeats(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tp-bench-autotest";
    std::filesystem::create_directories(dir);
    engine::PlayerPrefs::Open(dir);
    const int plays = static_cast<int>(state.range(0));
    double cpu = 0;
    long total = 0;
    for (auto _ : state) {
        engine::Runtime::Reset();
        const double start = CpuSeconds();
        const int status = app::AutoTestRun::Run({8, 8, plays, 1, 0}, dir, [](const std::string&) {});
        cpu += CpuSeconds() - start;
        total += plays;
        benchmark::DoNotOptimize(status);
    }
    state.counters["plays_per_cpu_s"] = cpu > 0 ? static_cast<double>(total) / cpu : 0;  // goal: 20 or more
    engine::Runtime::Reset();
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(AutoTestRepeats)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);
