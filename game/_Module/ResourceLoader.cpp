/*
 * Writes stage files through a temporary file and a rename. SaveMapInfo builds the target from the
 * shared save folder and the stage number, and each way out shows the editor a notice: failures go
 * through Refuse, success shows its own. SetSaveFolder must come before the first save that should
 * use the new folder.
 */
#include "_Module/ResourceLoader.h"

#include <spdlog/fmt/fmt.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "_Module/ServiceSeams.h"
#include "engine/Log.h"

namespace game {

namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

void ShowSavePopup(const char* text) { ServiceSeams::ShowSaveNotice(text); }

// The single exit for failures: logs the reason, shows the error notice, then moves the reason
// into the result, so it must be logged first.
RecordResult<std::filesystem::path> Refuse(std::string why) {
    engine::Log::Error("Stage file not saved: {}", why);
    ShowSavePopup("에러 발생");
    return RecordResult<std::filesystem::path>::Fail(std::move(why));
}

}  // namespace

void ResourceLoader::SetSaveFolder(std::filesystem::path folder) { Folder() = std::move(folder); }

const std::filesystem::path& ResourceLoader::SaveFolder() { return Folder(); }

// Pads but never cuts: 7 gives "0007.json", 12345 gives "12345.json".
std::string ResourceLoader::StageFileName(int stageNum) { return fmt::format("{:04d}.json", stageNum); }

RecordResult<std::filesystem::path> ResourceLoader::SaveMapInfo(std::string_view contents,
                                                                int stageNum) {
    // The name is made of the number's digits alone; a designer may number a stage past the
    // ones the game ships.
    if (stageNum < 1) return Refuse(fmt::format("stage number {} is below 1", stageNum));

    const std::filesystem::path target = Folder() / StageFileName(stageNum);
    // Stage 7 goes to "0007.json.tmp" in the same folder, which keeps the later rename within one
    // file system.
    std::filesystem::path temp = target;
    temp += ".tmp";

    std::error_code ec;
    {
        // Binary mode stops line endings from being translated on Windows.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out.is_open()) {
            out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
            // Pushes buffered bytes out now, so that a full disk shows up in good() below.
            out.flush();
        }
        if (!out.is_open()) {
            // Something else (a folder, a missing parent) is in the way: leave it alone.
            return Refuse(fmt::format("cannot create {}: {}", temp.string(), std::strerror(errno)));
        }
        if (!out.good()) {
            out.close();
            std::filesystem::remove(temp, ec);
            return Refuse(fmt::format("cannot write {}", temp.string()));
        }
        // Closing can fail too, so it is checked before the old file is replaced.
        out.close();
        if (out.fail()) {
            std::filesystem::remove(temp, ec);
            return Refuse(fmt::format("cannot write {}", temp.string()));
        }
    }

    // The stream is closed by now; Windows can refuse to rename an open file.
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        const std::string why =
            fmt::format("cannot replace {}: {}", target.string(), ec.message());
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return Refuse(why);
    }

    ShowSavePopup("저장 완료");
    return RecordResult<std::filesystem::path>::Ok(target);
}

}  // namespace game
