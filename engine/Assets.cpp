#include "engine/Assets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#include <system_error>

#include "engine/Log.h"
#include "SourceDir.h"

namespace engine {

namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root = Assets::DefaultRoot();
    return root;
}

// The file behind an asset path, or nothing when the path is not allowed.
// (Plain text rather than a filesystem path: boot resolves thousands of stage files, and a
// path splits itself into parts each time it is made.)
std::optional<std::string> Resolve(std::string_view path) {
    const bool refused = path.empty() || path.front() == '/' || path.front() == '\\' ||
                         path.find("..") != std::string_view::npos ||
                         path.find('\0') != std::string_view::npos;
    if (refused) {
        Log::Warn("Asset path \"{}\" refused: it must be relative and stay inside the assets",
                  std::string(path.substr(0, path.find('\0'))));
        return std::nullopt;
    }
    std::string file = RootPath().native();
    if (!file.empty() && file.back() != '/') file += '/';
    file.append(path);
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
    if (!file) return std::nullopt;
    // Boot reads thousands of stage records: one open, one size query and one read each,
    // without a stream.
    const int fd = ::open(file->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            Log::Warn("Asset \"{}\" could not be read from {}", std::string(path), *file);
        return std::nullopt;
    }
    std::string text;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (ok && !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;  // a folder or a device is no asset
    }
    if (ok && info.st_size > 0) {
        text.resize(static_cast<std::size_t>(info.st_size));
        std::size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                ok = false;
                break;
            }
            if (n == 0) break;  // the file shrank while read
            got += static_cast<std::size_t>(n);
        }
        text.resize(got);
    }
    ::close(fd);
    if (!ok) {
        Log::Warn("Asset \"{}\" could not be read from {}", std::string(path), *file);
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
