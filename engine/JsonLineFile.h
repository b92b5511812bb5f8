#pragma once
// An append-only file of JSON objects, one per line, in a folder of the player's data. The
// service stand-ins write what they were sent through it, so a run can be read back later.
// Without a folder nothing is written; a write failure is logged once and the run goes on.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class JsonLineFile {
public:
    explicit JsonLineFile(std::string fileName) : fileName_(std::move(fileName)) {}

    void SetDir(std::filesystem::path dir);
    std::filesystem::path Path() const;
    void Append(const nlohmann::json& line);

private:
    std::string fileName_;
    std::filesystem::path dir_;
    bool failedOnce_ = false;
};

}  // namespace engine
