/*
 * Creates the one "game" logger on first use, with a stderr sink that shows warnings and worse by
 * default.
 */
#include "engine/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {

namespace {
std::shared_ptr<spdlog::sinks::sink> ConsoleSink() {
    static auto sink = [] {
        auto s = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        s->set_level(spdlog::level::warn);
        return s;
    }();
    return sink;
}
}  // namespace

spdlog::logger& Log::Get() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = std::make_shared<spdlog::logger>("game", ConsoleSink());
        // The logger lets every level through; filtering is left to each sink, so an added sink
        // still gets debug lines.
        l->set_level(spdlog::level::trace);
        l->set_pattern("[%l] %v");
        return l;
    }();
    return *logger;
}

void Log::SetConsoleLevel(spdlog::level::level_enum level) { ConsoleSink()->set_level(level); }

}  // namespace engine
