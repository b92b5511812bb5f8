/*
 * Plays a range of stages several times each and hands one JSON line per stage to the caller. The
 * tries are tallied in static records of EditorAutoModeControll, which are emptied at the start,
 * so the whole run shares that state and two runs must not overlap. The tally is also the means of
 * noticing a try that ended without a verdict: it then lags behind the loop counter.
 */
#include "app/AutoTestRun.h"

#include <nlohmann/json.hpp>

#include "_GamePlay/_GameBlock/_Editor/EditorAutoLog.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "app/HeadlessStageRun.h"

namespace app {

using game::EditorAutoModeControll;

int AutoTestRun::Run(const AutoTestRange& range, const std::filesystem::path& folder,
                     const std::function<void(const std::string&)>& out) {
    EditorAutoModeControll::_isChallengeInfo.clear();
    EditorAutoModeControll::TestCount = range.count;
    const long maxFrames = range.maxFrames > 0 ? range.maxFrames : HeadlessStageRun::kDefaultMaxFrames;
    int status = 0;
    for (int stage = range.first; stage <= range.last; ++stage) {
        int stalls = 0;
        std::vector<int> stars;  // the stars of each clear, in the order of the moves left
        std::string refusal;
        for (int k = 0; k < range.count; ++k) {
            EditorAutoModeControll::_isAutoFull = true;
            // The sum is unsigned 32-bit, so a seed near the top of the range wraps round to 0
            // instead of overflowing.
            const StageRunResult r = HeadlessStageRun::Play(stage, range.seed + static_cast<std::uint32_t>(k), maxFrames);
            if (r.result == "refused") {
                // A refusal ends the stage's tries at once; the `continue` further down then skips
                // the counts and the report write for it.
                refusal = r.reason;
                break;
            }
            if (r.result == "clear") stars.push_back(r.stars);
            const game::StageChallengeInfo* before = EditorAutoModeControll::Find(stage);
            const int counted = before ? before->_isChallenge_Count : 0;
            // After try k the record should hold k + 1 tries. With k = 2 and a count of 2 the
            // third try left no entry, so a failure is added here and the next comparison starts
            // level again.
            if (counted < k + 1) {
                // A try that ends without the turn loop's verdict (a stall) is a failed try.
                ++stalls;
                EditorAutoModeControll::_isAutoMode = true;
                EditorAutoModeControll::RecordTry(stage, false, 0);
                EditorAutoModeControll::_isAutoMode = false;
            }
        }
        EditorAutoModeControll::_isAutoFull = false;
        nlohmann::ordered_json line;
        line["stage"] = stage;
        if (!refusal.empty()) {
            line["result"] = "refused";
            line["reason"] = refusal;
            out(line.dump());
            continue;
        }
        const game::StageChallengeInfo* rec = EditorAutoModeControll::Find(stage);
        line["tries"] = rec ? rec->_isChallenge_Count : 0;
        line["clears"] = rec ? rec->_isClearCount : 0;
        // Stalled tries were recorded as failures, so they are part of this number as well as of
        // "stalls".
        line["fails"] = rec ? rec->_isChallenge_Count - rec->_isClearCount : 0;
        line["moves_left"] = rec ? rec->RemainMoveCount : std::vector<int>{};
        line["stars"] = stars;
        line["stalls"] = stalls;
        out(line.dump());
        std::string error;
        if (!EditorAutoModeControll::_isChallengeInfo.empty() &&
            !game::EditorAutoLog::Write(folder, EditorAutoModeControll::_isStartStage,
                                        EditorAutoModeControll::_isChallengeInfo, &error)) {
            // A failed write does not stop the run, and a later write that succeeds does not set
            // the status back to 0.
            status = 1;
        }
    }
    return status;
}

}  // namespace app
