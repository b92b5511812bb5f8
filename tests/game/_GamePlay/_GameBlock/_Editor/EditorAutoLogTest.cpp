/*
 * Checks how automatic tries are counted and written out as a text report. RecordTry() adds to
 * static records in EditorAutoModeControll, TestJson() writes those to a file, and Write() takes
 * its records as an argument. A successful TestJson() empties the records, while a failed one
 * keeps them for another attempt. Since the records outlive a single test, they are reset around
 * each one.
 */
#include "_GamePlay/_GameBlock/_Editor/EditorAutoLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "engine/TempDir.h"

using game::EditorAutoLog;
using game::EditorAutoModeControll;
using game::StageChallengeInfo;

namespace {

std::string Read(const std::filesystem::path& p) {
    // Binary mode keeps line ends untranslated for the exact comparison. A file that cannot be
    // opened reads as an empty string.
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class EditorAutoLogTest : public ::testing::Test {
protected:
    void SetUp() override { EditorAutoModeControll::Reset(); }
    void TearDown() override { EditorAutoModeControll::Reset(); }
    TempDir dir{"tp-autolog"};
};

}  // namespace

TEST_F(EditorAutoLogTest, NineTriesOfStageTwelveWithSevenClearsGiveTheExactReport) {
    EditorAutoModeControll::_isAutoMode = true;
    EditorAutoModeControll::_isAutoFull = true;
    const int left[] = {3, 5, 0, 1, 7, 2, 4};
    // Tries 0 to 6 are clears with their moves left; tries 7 and 8 fail, and the 0 they pass must
    // not show up in the report's list.
    for (int i = 0; i < 9; ++i) EditorAutoModeControll::RecordTry(12, i < 7, i < 7 ? left[i] : 0);
    ASSERT_TRUE(EditorAutoLog::TestJson(dir.path()));
    EXPECT_EQ(Read(dir.path() / "TestStage 12.json"),
              "Stage : 12\n"
              "StageChallengeCount : 9\n"
              "StageClearCount : 7\n"
              "RamainMoveCount : [3, 5, 0, 1, 7, 2, 4, ]\n"
              "StageFailCount : 2\n"
              "\n");
    EXPECT_TRUE(EditorAutoModeControll::_isChallengeInfo.empty()) << "a written report empties the records";
}

TEST_F(EditorAutoLogTest, OneBlockPerRecordUnderTheFirstStagesNameAndAReplacedFile) {
    std::ofstream(dir.path() / "TestStage 5.json") << "old";
    // The fields are stage, tries, clears and moves left. Failures are not stored but follow from
    // tries minus clears: 2 - 0 = 2 and 1 - 1 = 0.
    const std::vector<StageChallengeInfo> records = {{5, 2, 0, {}}, {9, 1, 1, {6}}};
    ASSERT_TRUE(EditorAutoLog::Write(dir.path(), 5, records));
    EXPECT_EQ(Read(dir.path() / "TestStage 5.json"),
              "Stage : 5\nStageChallengeCount : 2\nStageClearCount : 0\nRamainMoveCount : []\nStageFailCount : 2\n\n"
              "Stage : 9\nStageChallengeCount : 1\nStageClearCount : 1\nRamainMoveCount : [6, ]\nStageFailCount : 0\n\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "TestStage 5.json.tmp"));
}

TEST_F(EditorAutoLogTest, AFailedWriteKeepsTheRecordsAndSaysSo) {
    EditorAutoModeControll::_isAutoMode = EditorAutoModeControll::_isAutoFull = true;
    EditorAutoModeControll::RecordTry(3, true, 2);
    // The folder is missing and is not created, so the write fails.
    EXPECT_FALSE(EditorAutoLog::TestJson(dir.path() / "no" / "such" / "folder"));
    ASSERT_EQ(EditorAutoModeControll::_isChallengeInfo.size(), 1u);
    EXPECT_TRUE(EditorAutoLog::TestJson(dir.path()));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "TestStage 3.json"));
}

TEST(EditorAutoModeControll, TriesAreCountedOnlyWithBothSwitchesOnAndTheFirstRecordNamesTheReport) {
    EditorAutoModeControll::Reset();
    EditorAutoModeControll::_isAutoMode = true;
    // The refused try leaves no trace: stage 7 later has two tries and the single entry 1, without
    // this 3.
    EXPECT_FALSE(EditorAutoModeControll::RecordTry(7, true, 3)) << "automatic play alone counts nothing";
    EditorAutoModeControll::_isAutoFull = true;
    EXPECT_TRUE(EditorAutoModeControll::RecordTry(7, false, 0));
    EXPECT_TRUE(EditorAutoModeControll::RecordTry(8, true, 4));
    EXPECT_TRUE(EditorAutoModeControll::RecordTry(7, true, 1));
    // The first counted try sets the start stage, and the later try of stage 8 does not move it.
    EXPECT_EQ(EditorAutoModeControll::_isStartStage, 7);
    const StageChallengeInfo* seven = EditorAutoModeControll::Find(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->_isChallenge_Count, 2);
    EXPECT_EQ(seven->_isClearCount, 1);
    EXPECT_EQ(seven->RemainMoveCount, std::vector<int>{1});
    EditorAutoModeControll::Reset();
}
