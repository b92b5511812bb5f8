/*
 * Checks loading assets by name and saving stage text to numbered files. Loading tests place
 * assets under a temporary root; saving tests use a fixture that gives each test its own folder
 * through SetSaveFolder, then look at the returned result, the files left behind and the editor's
 * popup text. A save writes to a .tmp name and then renames it, so failures are provoked at both
 * steps.
 */
#include "_Module/ResourceLoader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "_GamePlay/_MapEditor/MapEditor.h"
#include "_Module/StageMapData.h"
#include "StageMapFixture.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/TempAssetRoot.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// Reads in binary so the comparison is byte for byte. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh save folder per test; the working-directory default comes back afterwards.
class ResourceLoaderSave : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep tests running side by side apart. The folder is cleared
        // first in case an earlier process with the same id left one.
        dir_ = fs::temp_directory_path() /
               ("tp-save-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ResourceLoader::SetSaveFolder(dir_);
    }
    void TearDown() override {
        ResourceLoader::SetSaveFolder({});
        // With an error code the removal does not throw, so the base teardown below still runs.
        std::error_code ec;
        fs::remove_all(dir_, ec);
        EngineTest::TearDown();
    }
    // Counts direct entries only; a folder counts as one whatever it holds.
    std::size_t EntriesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
    }
    // SaveMapInfo is not handed this editor and has to find it by itself, which lets a test leave
    // it out to cover saving without one.
    MapEditor* OpenEditor() { return engine::GameObject::Create("editor")->AddComponent<MapEditor>(); }

    fs::path dir_;
};

}  // namespace

TEST(ResourceLoader, LoadResourceReadsPresentAssetsAndAnswersNothingOtherwise) {
    TempAssetRoot root;
    root.Write("MapData/0003.json", test::SoundStageRecord().ToJsonText());
    // Present but with text where mapSize belongs, so it is refused with a log line, unlike 0005,
    // which does not exist.
    root.Write("MapData/0004.json", R"({"stageNum": 4, "mapSize": "eleven"})");

    engine::LogCapture log;
    const auto present = ResourceLoader::LoadResource<StageMapData>("MapData/0003");
    ASSERT_TRUE(present);
    EXPECT_EQ(*present, test::SoundStageRecord());
    EXPECT_FALSE(ResourceLoader::LoadResource<StageMapData>("MapData/0005"));
    // Checked before the bad asset is loaded, while the log could only hold lines from the good
    // and the absent one.
    EXPECT_TRUE(log.Lines().empty()) << "an absent asset is not an error";

    EXPECT_FALSE(ResourceLoader::LoadResource<StageMapData>("MapData/0004"));
    EXPECT_TRUE(log.Contains("MapData/0004: mapSize")) << "the refusal names file and field";
}

// Four is a minimum width: 7 is padded to 0007 and 3600 is left as it is.
TEST(ResourceLoader, StageFileNamesHaveAtLeastFourDigits) {
    EXPECT_EQ(ResourceLoader::StageFileName(7), "0007.json");
    EXPECT_EQ(ResourceLoader::StageFileName(12), "0012.json");
    EXPECT_EQ(ResourceLoader::StageFileName(0), "0000.json");
    EXPECT_EQ(ResourceLoader::StageFileName(3600), "3600.json");
}

TEST_F(ResourceLoaderSave, WritesTheExactTextReplacingAnOlderFileAndShowsTheSavePopup) {
    MapEditor* editor = OpenEditor();
    // Longer than the new text, so a save that overwrote without truncating would leave its tail
    // behind.
    std::ofstream(dir_ / "0007.json") << "an older, longer file that must disappear entirely";

    const std::string text = "{\"stageNum\":7,\"note\":\"저장\"}";
    const auto saved = ResourceLoader::SaveMapInfo(text, 7);
    ASSERT_TRUE(saved) << saved.error;
    EXPECT_EQ(*saved.value, dir_ / "0007.json");
    EXPECT_EQ(ReadFile(dir_ / "0007.json"), text) << "UTF-8 as given: no BOM, no newline";
    EXPECT_EQ(EntriesInFolder(), 1u) << "no temporary file is left";
    EXPECT_TRUE(editor->IsSavePopupShown());
    EXPECT_EQ(editor->SaveText(), "저장 완료");
}

TEST_F(ResourceLoaderSave, SavesWithoutAnEditorScene) {
    EXPECT_TRUE(ResourceLoader::SaveMapInfo("{}", 3600));
    EXPECT_EQ(ReadFile(dir_ / "3600.json"), "{}");
}

TEST_F(ResourceLoaderSave, StageNumbersPastTheShippedOnesGetTheirDigitsAsTheName) {
    // Five digits are used whole, neither cut to four nor refused.
    EXPECT_TRUE(ResourceLoader::SaveMapInfo("{}", 12345));
    EXPECT_EQ(ReadFile(dir_ / "12345.json"), "{}");
}

TEST_F(ResourceLoaderSave, RefusesStageNumbersBelowOne) {
    MapEditor* editor = OpenEditor();
    engine::LogCapture log;
    // Zero has a well-formed name in StageFileName, yet SaveMapInfo refuses it, so the limit
    // belongs to saving and not to naming.
    for (const int stage : {-1, 0}) {
        const auto saved = ResourceLoader::SaveMapInfo("{}", stage);
        EXPECT_FALSE(saved) << stage;
        EXPECT_NE(saved.error.find("below 1"), std::string::npos) << saved.error;
    }
    EXPECT_EQ(EntriesInFolder(), 0u);
    EXPECT_EQ(editor->SaveText(), "에러 발생");
    EXPECT_TRUE(log.Contains("Stage file not saved"));
}

TEST_F(ResourceLoaderSave, AFailedSaveLeavesNoPartialFileAndKeepsTheOldOne) {
    MapEditor* editor = OpenEditor();

    // A folder where the stage file should go: the text is written, the rename fails.
    fs::create_directories(dir_ / "0008.json" / "inside");
    auto saved = ResourceLoader::SaveMapInfo("{\"stageNum\":8}", 8);
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.error.find("0008.json"), std::string::npos) << saved.error;
    // The temporary file was written before the rename failed, so the save has to remove it
    // itself.
    EXPECT_FALSE(fs::exists(dir_ / "0008.json.tmp"));
    EXPECT_TRUE(fs::is_directory(dir_ / "0008.json" / "inside"));
    EXPECT_EQ(editor->SaveText(), "에러 발생");

    // The temporary name is taken: nothing can be written and the old file stays whole.
    std::ofstream(dir_ / "0009.json") << "old";
    // A folder under the temporary name makes the first step fail, before 0009.json is touched.
    // The cleanup must not remove it, since the save did not create it.
    fs::create_directories(dir_ / "0009.json.tmp");
    saved = ResourceLoader::SaveMapInfo("new", 9);
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFile(dir_ / "0009.json"), "old");
    EXPECT_TRUE(fs::is_directory(dir_ / "0009.json.tmp")) << "what was in the way is kept";

    // The folder itself is gone.
    ResourceLoader::SetSaveFolder(dir_ / "missing");
    EXPECT_FALSE(ResourceLoader::SaveMapInfo("{}", 10));
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

}  // namespace game
