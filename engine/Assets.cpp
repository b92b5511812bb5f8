#include "engine/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace {

std::string& RootRef() {
    static std::string root = std::string(TP_SOURCE_DIR) + "/assets";
    return root;
}

// Asset paths come from data files too, so nothing may lead outside the root.
bool IsSafeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) return false;
    if (std::filesystem::path(path).has_root_name()) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resolve(const std::string& path) {
    if (!IsSafeRelative(path)) {
        Log::Warn("Assets: refused path '{}' (must be relative, without '..')", path);
        return std::nullopt;
    }
    return std::filesystem::path(RootRef()) / (path + ".json");
}

}  // namespace

void Assets::SetRoot(const std::string& dir) { RootRef() = dir; }

std::string Assets::Root() { return RootRef(); }

bool Assets::Exists(const std::string& path) {
    auto file = Resolve(path);
    if (!file) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(*file, ec);
}

std::optional<std::string> Assets::ReadText(const std::string& path) {
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*file, ec)) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace engine
