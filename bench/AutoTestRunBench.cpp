// The editor's automatic test run repeating stage 8: whole plays per CPU second on one core
// (goal: at least 20), each play with its own seed as the run gives it. Beside it, what each
// repeated try pays before its frames (the scene and board set-up): the same run with every try
// cut off after its first frame, less the first try, per repeated try. bench/callgrind-frames.sh
// (TRIES=10) counts both in instructions, which stay steady where CPU times do not.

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

// CPU seconds of one automatic run of stage 8 with `tries` tries, each cut off after a frame.
double SetUpRun(const std::filesystem::path& dir, int tries) {
    engine::Runtime::Reset();
    const double start = CpuSeconds();
    const int status = app::AutoTestRun::Run({8, 8, tries, 1, 1}, dir, [](const std::string&) {});
    benchmark::DoNotOptimize(status);
    return CpuSeconds() - start;
}

void AutoTestRepeatSetUp(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tp-bench-autotest-setup";
    std::filesystem::create_directories(dir);
    engine::PlayerPrefs::Open(dir);
    const int repeats = static_cast<int>(state.range(0));
    double first = 0, all = 0;
    for (auto _ : state) {
        first += SetUpRun(dir, 1);
        all += SetUpRun(dir, repeats + 1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_per_repeated_setup"] = (all - first) / n / repeats * 1000.0;
    engine::Runtime::Reset();
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(AutoTestRepeats)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(AutoTestRepeatSetUp)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);
