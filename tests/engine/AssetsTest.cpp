#include "engine/Assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/TempAssetRoot.h"

using engine::Assets;

TEST(Assets, DefaultRootIsTheProjectsAssetsFolder) {
    EXPECT_EQ(std::filesystem::path(Assets::Root()), std::filesystem::path(TP_SOURCE_DIR) / "assets");
}

TEST(Assets, ReadsByExtensionlessPathUnderTheRoot) {
    TempAssetRoot root;
    root.Write("MapData/0001.json", "{\"a\":1}");
    root.Write("Empty.json", "");
    root.Write("Plain.txt", "not json-named");
    std::filesystem::create_directories(root.dir() / "Dir.json");

    EXPECT_TRUE(Assets::Exists("MapData/0001"));
    EXPECT_EQ(Assets::ReadText("MapData/0001"), std::optional<std::string>("{\"a\":1}"));
    EXPECT_EQ(Assets::ReadText("Empty"), std::optional<std::string>(""));
    EXPECT_FALSE(Assets::Exists("MapData/0002"));
    EXPECT_EQ(Assets::ReadText("MapData/0002"), std::nullopt);
    EXPECT_FALSE(Assets::Exists("Plain"));   // only .json files are assets
    EXPECT_FALSE(Assets::Exists("Dir"));     // a folder is not a file
    EXPECT_EQ(Assets::ReadText("Dir"), std::nullopt);
}

TEST(Assets, PathsLeavingTheRootAreRefused) {
    TempAssetRoot root;
    root.Write("Inside/Secret.json", "x");
    root.Write("Top.json", "top");
    const auto outside = root.dir().parent_path() / "tp-outside.json";
    std::ofstream(outside) << "outside";

    engine::LogCapture log;
    for (const std::string& bad : std::vector<std::string>{"../tp-outside", "Inside/../../tp-outside", "Inside/../Top", "..", "", "/etc/passwd",
          (root.dir() / "Top").string(), "Inside\\..\\Top"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Assets::Exists(bad));
        EXPECT_EQ(Assets::ReadText(bad), std::nullopt);
    }
    EXPECT_TRUE(log.Contains("refused path"));
    // Names that merely contain dots are fine.
    root.Write("Inside/..hidden.json", "dots");
    EXPECT_EQ(Assets::ReadText("Inside/..hidden"), std::optional<std::string>("dots"));
    EXPECT_EQ(Assets::ReadText("./Top"), std::optional<std::string>("top"));
    std::filesystem::remove(outside);
}
