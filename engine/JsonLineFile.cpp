/*
 * Appends each JSON value as one line, opening and closing the file within the call.
 */
#include "engine/JsonLineFile.h"

#include <fstream>
#include <system_error>

#include "engine/Log.h"

namespace engine {

void JsonLineFile::SetDir(std::filesystem::path dir) {
    dir_ = std::move(dir);
    // A new folder may work where the old one failed, so its first failure is logged again.
    failedOnce_ = false;
}

std::filesystem::path JsonLineFile::Path() const {
    return dir_.empty() ? std::filesystem::path{} : dir_ / fileName_;
}

void JsonLineFile::Append(const nlohmann::json& line) {
    if (dir_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    std::ofstream out(Path(), std::ios::app | std::ios::binary);
    // Replacement characters for broken UTF-8 rather than an exception from a caller's text.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Pushes buffered bytes out now, so that a failed write shows in the stream test below.
    out.flush();
    if (!out && !failedOnce_) {
        failedOnce_ = true;
        Log::Error("Cannot append to {}; later lines are lost too", Path().string());
    }
}

}  // namespace engine
