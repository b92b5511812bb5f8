#pragma once
// Read-only text assets by extensionless path under the assets root:
// "Settings/StaticGameSettings" is <root>/Settings/StaticGameSettings.json.
// Paths are relative and stay inside the root: absolute paths and ".." parts are refused.

#include <optional>
#include <string>

namespace engine {

class Assets {
public:
    static void SetRoot(const std::string& dir);
    // Default: the project's assets/ folder.
    static std::string Root();
    // The whole file, or empty when it is missing, unreadable or the path is refused.
    static std::optional<std::string> ReadText(const std::string& path);
    static bool Exists(const std::string& path);
};

}  // namespace engine
