#include "engine/Assets.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root = Assets::DefaultRoot();
    return root;
}

// The file behind an asset path, or nothing when the path is not allowed.
std::optional<std::filesystem::path> Resolve(std::string_view path) {
    const bool refused = path.empty() || path.front() == '/' || path.front() == '\\' ||
                         path.find("..") != std::string_view::npos ||
                         path.find('\0') != std::string_view::npos;
    if (refused) {
        Log::Warn("Asset path \"{}\" refused: it must be relative and stay inside the assets",
                  std::string(path.substr(0, path.find('\0'))));
        return std::nullopt;
    }
    std::filesystem::path file = RootPath() / std::filesystem::path(path);
    file += ".json";
    return file;
}

}  // namespace

std::filesystem::path Assets::FindBeside(const std::filesystem::path& program) {
    std::error_code ec;
    std::filesystem::path dir = program.parent_path();
    for (int up = 0; up < kSearchLevels && !dir.empty(); ++up) {
        const std::filesystem::path candidate = dir / "assets";
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    return {};
}

std::filesystem::path Assets::DefaultRoot() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        if (std::filesystem::path found = FindBeside(program); !found.empty()) return found;
    }
    return std::filesystem::path(TP_SOURCE_DIR) / "assets";
}

void Assets::SetRoot(std::filesystem::path dir) { RootPath() = std::move(dir); }

const std::filesystem::path& Assets::Root() { return RootPath(); }

std::optional<std::string> Assets::ReadText(std::string_view path) {
    const auto file = Resolve(path);
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec)) return std::nullopt;
    std::ifstream in(*file, std::ios::binary | std::ios::ate);
    std::string text;
    if (in.is_open()) {
        // One read of the whole file: boot reads thousands of stage records.
        const std::streamoff size = in.tellg();
        in.seekg(0);
        if (size > 0) {
            text.resize(static_cast<std::size_t>(size));
            in.read(text.data(), size);
            text.resize(static_cast<std::size_t>(in.gcount()));
        }
    }
    if (!in.is_open() || in.bad()) {
        Log::Warn("Asset \"{}\" could not be read from {}", std::string(path), file->string());
        return std::nullopt;
    }
    return text;
}

bool Assets::Exists(std::string_view path) {
    const auto file = Resolve(path);
    std::error_code ec;
    return file && std::filesystem::is_regular_file(*file, ec);
}

}  // namespace engine
