#pragma once
// Read-only text assets by extensionless path: "MapData/0001" is <root>/MapData/0001.json.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Assets {
public:
    // Default root: DefaultRoot() until SetRoot is called.
    static void SetRoot(std::filesystem::path dir);
    static const std::filesystem::path& Root();

    // The assets/ folder found from the running program's own location (see FindBeside); the
    // project's assets/ as built when there is none, so a build moved out of the project still
    // plays from its sources.
    static std::filesystem::path DefaultRoot();
    // The first folder named assets beside the program or in one of the folders above it, up to
    // kSearchLevels folders up (build/bin/game finds build/bin/assets, build/assets, then
    // assets/); empty when there is none.
    static std::filesystem::path FindBeside(const std::filesystem::path& program);
    static constexpr int kSearchLevels = 3;

    // The file's text, or nothing when it is absent. A path that is empty, absolute or
    // contains ".." is refused (logged) so no caller can read outside the root.
    static std::optional<std::string> ReadText(std::string_view path);
    static bool Exists(std::string_view path);
};

}  // namespace engine
