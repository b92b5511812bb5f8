#pragma once
// Writes the automatic run's report: "TestStage " + the first record's stage + ".json" in the
// working directory, one block of lines per record. The file is written whole through a
// temporary file and a rename, so a reader never sees half of it; after a write the records
// are emptied, after a failed one they stay for the next write.

#include <filesystem>
#include <string>
#include <vector>

#include "_GamePlay/_GameBlock/_Editor/StageChallengeInfo.h"

namespace game {

class EditorAutoLog {
public:
    static std::string ReportText(const std::vector<StageChallengeInfo>& records);
    static std::string FileName(int startStage);

    // Where TestJson writes without a folder of its own: empty, the working directory (tests
    // point it at a folder of theirs).
    static inline std::filesystem::path reportFolder;

    // Writes the process-wide records into `folder` (reportFolder by default) and empties
    // them. False (logged, records kept) when the file cannot be written.
    static bool TestJson();
    static bool TestJson(const std::filesystem::path& folder);
    // Writes `records` as the report of `startStage`, replacing an earlier one.
    static bool Write(const std::filesystem::path& folder, int startStage,
                      const std::vector<StageChallengeInfo>& records, std::string* error = nullptr);
};

}  // namespace game
