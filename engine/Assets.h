#pragma once
// Read-only text assets by extensionless path: "MapData/0001" is <root>/MapData/0001.json.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Assets {
public:
    // Default root: the project's assets/ folder.
    static void SetRoot(std::filesystem::path dir);
    static const std::filesystem::path& Root();

    // The file's text, or nothing when it is absent. A path that is empty, absolute or
    // contains ".." is refused (logged) so no caller can read outside the root.
    static std::optional<std::string> ReadText(std::string_view path);
    static bool Exists(std::string_view path);
};

}  // namespace engine
