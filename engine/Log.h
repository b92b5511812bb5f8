#pragma once
// Developer log. Every line goes through spdlog's "game" logger; tests can capture lines.

#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Log {
public:
    static spdlog::logger& Get();

    template <class... A>
    static void Info(spdlog::format_string_t<A...> fmt, A&&... args) {
        Get().info(fmt, std::forward<A>(args)...);
    }
    template <class... A>
    static void Warn(spdlog::format_string_t<A...> fmt, A&&... args) {
        Get().warn(fmt, std::forward<A>(args)...);
    }
    template <class... A>
    static void Error(spdlog::format_string_t<A...> fmt, A&&... args) {
        Get().error(fmt, std::forward<A>(args)...);
    }
    template <class... A>
    static void Debug(spdlog::format_string_t<A...> fmt, A&&... args) {
        Get().debug(fmt, std::forward<A>(args)...);
    }

    // Lines printed to the console at or above this level (captures see every level).
    static void SetConsoleLevel(spdlog::level::level_enum level);
};

}  // namespace engine
