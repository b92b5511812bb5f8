// One frame of a stage at rest: stage 8 built and settled, waiting for a swap that never comes
// (past the 3 s after which the hint shows, and the first gravity-arrow waves). Goal: close to
// nothing, and no heap allocation in such a frame (allocs_per_frame 0). The instructions of a
// frame, steady on a busy machine, come from bench/callgrind-frames.sh.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <string>

#include "_GamePlay/StageSession.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"

namespace {
// Heap allocations of this program, counted by the replaced operator new below.
long allocations = 0;
}  // namespace

// Kept out of line: inlined into a caller, the pairing of new with free reads as a mismatch.
[[gnu::noinline]] void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void FrameAtRest(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tp-bench-rest";
    std::filesystem::create_directories(dir);
    engine::PlayerPrefs::Open(dir);
    engine::Runtime::Reset();
    engine::Runtime& rt = engine::Runtime::Get();
    rt.RestartClocks();
    game::StageSession::Begin(8, 1, false);  // nobody plays
    const auto waiting = [] {
        const game::LogicManager* logic = game::LogicManager::GetInstance();
        return logic && logic->GetStateName() == std::optional<std::string>("WAITUSERINPUT");
    };
    if (!rt.RunUntil(waiting, 60L * 60)) state.SkipWithError("stage 8 never came to rest");
    // Past the hint, and past the first waves of gravity arrows (one every 7 s): the memory kept
    // for reuse grows to its working size in those, and a frame after them allocates nothing.
    rt.RunFrames(60L * 35);
    const long before = allocations;
    long frames = 0;
    for (auto _ : state) {
        rt.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations - before) / frames : 0;
    engine::Runtime::Reset();
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(FrameAtRest)->Unit(benchmark::kMicrosecond);
