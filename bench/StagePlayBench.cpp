// A whole stage played headless by the automatic player (the hinted move at every rest), from
// its first frame to its result. Goal: simulated game time over CPU time above 1,000, i.e.
// under 100 ms of CPU for a stage that takes a person minutes. Also reports the resident
// memory at the end of the run (goal: under 64 MiB).

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/HeadlessStageRun.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"

namespace {

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void StagePlay(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tp-bench-data";
    std::filesystem::create_directories(dir);
    engine::PlayerPrefs::Open(dir);
    const int stage = static_cast<int>(state.range(0));
    double cpu = 0, simulated = 0;
    unsigned seed = 1;
    for (auto _ : state) {
        engine::Runtime::Reset();
        const double start = CpuSeconds();
        app::StageRunResult r = app::HeadlessStageRun::Play(stage, seed++, 60L * 60 * 30);
        cpu += CpuSeconds() - start;
        simulated += static_cast<double>(r.frames) * engine::Runtime::Get().frameDelta();
        benchmark::DoNotOptimize(r.score);
    }
    state.counters["cpu_ms"] = cpu * 1000.0 / static_cast<double>(state.iterations());
    state.counters["sim_over_cpu"] = cpu > 0 ? simulated / cpu : 0;  // above 1000 meets the goal
    state.counters["rss_mib"] = ResidentMiB();
    engine::Runtime::Reset();
    engine::PlayerPrefs::Close();
}

}  // namespace

// Stage 6 (pre-placed combinations) and stage 8 (boxes to clear).
BENCHMARK(StagePlay)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);
