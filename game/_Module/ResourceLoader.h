#pragma once
// Reads records from the read-only text assets and writes the editor's stage files.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "_Module/RecordResult.h"
#include "engine/Assets.h"

namespace game {

class ResourceLoader {
public:
    // The record of type T in the text asset at filename (a path without extension, such as
    // "MapData/0001"); nothing when no such asset exists (quietly) or when T::Load refuses the
    // text (T::Load logs why).
    template <class T>
    static std::optional<T> LoadResource(std::string_view filename) {
        auto text = engine::Assets::ReadText(filename);
        if (!text) return std::nullopt;
        auto record = T::Load(*text, filename);
        if (!record) return std::nullopt;
        return std::move(*record.value);
    }

    // Writes contents as the stage file of stageNum ("0007.json" for stage 7) in the save
    // folder, as UTF-8 without byte-order mark or trailing newline, replacing an older file.
    // The text goes to "<name>.tmp" beside it first and is then renamed over the old file, so a
    // failed save leaves the previous file as it was and no partial file behind. Stage numbers
    // below 1 are refused. The editor's save popup (when the editor
    // is open) says "저장 완료" or "에러 발생". Answers the file written, or the error.
    static RecordResult<std::filesystem::path> SaveMapInfo(std::string_view contents, int stageNum);

    // Where SaveMapInfo writes; empty (the default) is the program's working directory.
    static void SetSaveFolder(std::filesystem::path folder);
    static const std::filesystem::path& SaveFolder();

    // "0007.json": the stage number with at least four digits.
    static std::string StageFileName(int stageNum);
};

}  // namespace game
