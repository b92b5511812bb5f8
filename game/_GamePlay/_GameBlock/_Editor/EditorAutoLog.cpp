/*
 * Turns the automatic run's records into labelled text lines and saves them. TestJson passes the
 * shared records and start stage to Write, which builds the text, fills a temporary file and
 * renames it over the target. Failures come back as false and are logged.
 */
#include "_GamePlay/_GameBlock/_Editor/EditorAutoLog.h"

#include <fstream>
#include <system_error>

#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "engine/Log.h"

namespace game {

std::string EditorAutoLog::ReportText(const std::vector<StageChallengeInfo>& records) {
    std::string out;
    for (const auto& r : records) {
        out += "Stage : " + std::to_string(r._isStage) + "\n";
        out += "StageChallengeCount : " + std::to_string(r._isChallenge_Count) + "\n";
        out += "StageClearCount : " + std::to_string(r._isClearCount) + "\n";
        out += "RamainMoveCount : [";
        for (int m : r.RemainMoveCount) out += std::to_string(m) + ", ";
        out += "]\n";
        // Fails are derived, not stored: 5 tries with 3 clears give 2.
        out += "StageFailCount : " + std::to_string(r._isChallenge_Count - r._isClearCount) + "\n";
        out += "\n";
    }
    return out;
}

std::string EditorAutoLog::FileName(int startStage) { return "TestStage " + std::to_string(startStage) + ".json"; }

bool EditorAutoLog::Write(const std::filesystem::path& folder, int startStage,
                          const std::vector<StageChallengeInfo>& records, std::string* error) {
    const std::filesystem::path target = folder / FileName(startStage);
    std::filesystem::path temp = target;
    // The temporary file lies beside the target, so the rename stays within one folder.
    temp += ".tmp";
    const std::string text = ReportText(records);
    bool ok = false;
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        if (f) {
            f.write(text.data(), static_cast<std::streamsize>(text.size()));
            f.flush();
            // Read after the flush, so a failed write of buffered text is noticed. The block's end
            // closes the file before it is renamed.
            ok = static_cast<bool>(f);
        }
    }
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        // Drops a partial temporary file; an earlier report under the target name is left as it
        // was. The result of this removal is ignored.
        std::filesystem::remove(temp, ec);
        const std::string why = "the report " + target.string() + " could not be written";
        engine::Log::Error("{}", why);
        if (error) *error = why;
    }
    return ok;
}

bool EditorAutoLog::TestJson() { return TestJson(reportFolder); }

bool EditorAutoLog::TestJson(const std::filesystem::path& folder) {
    // A reference, so the clear below empties the shared list itself.
    auto& records = EditorAutoModeControll::_isChallengeInfo;
    if (!Write(folder, EditorAutoModeControll::_isStartStage, records)) return false;
    records.clear();
    return true;
}

}  // namespace game
