/*
 * Exercises the asset lookup against real files on disk: where the folder is found, how an
 * extensionless path becomes a .json file, and which paths are turned away. The asset root is
 * shared by the whole program, so a test that needs its own files builds a TempAssets first, and
 * its destructor puts the old root back. The default-root test relies on that restoring when it
 * runs after the others.
 */
#include "engine/Assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/LogCapture.h"
#include "SourceDir.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Points the assets at a fresh folder for one test and back afterwards.
struct TempAssets {
    // Member initialisers run before the constructor body, so this holds the old root before
    // SetRoot replaces it.
    fs::path saved = Assets::Root();
    fs::path dir;
    TempAssets() {
        std::string pattern = (fs::temp_directory_path() / "tp-assets-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in the string's own buffer, which is why
        // pattern is not const and is copied to dir only afterwards.
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        dir = pattern;
        fs::create_directories(dir / "root" / "MapData");
        Assets::SetRoot(dir / "root");
    }
    ~TempAssets() {
        Assets::SetRoot(saved);
        fs::remove_all(dir);
    }
};

}  // namespace

TEST(Assets, DefaultRootIsTheProjectAssetsFolder) {
    EXPECT_EQ(Assets::Root(), fs::path(TP_SOURCE_DIR) / "assets");
}

TEST(Assets, TheFolderIsFoundBesideOrAboveTheProgram) {
    TempAssets t;
    const fs::path program = t.dir / "install" / "build" / "bin" / "game";
    fs::create_directories(program.parent_path());
    EXPECT_EQ(Assets::FindBeside(program), fs::path());  // none anywhere up to the limit
    struct Case {
        const char* folder;  // where assets/ is made, below t.dir
        const char* found;   // what is found, below t.dir; "" for nothing
    };
    for (const Case& c : {Case{"install/build/bin", "install/build/bin/assets"},
                          Case{"install/build", "install/build/assets"},
                          Case{"install", "install/assets"},
                          Case{".", ""}}) {  // four levels up: too far to be the program's
        SCOPED_TRACE(c.folder);
        const fs::path made = t.dir / c.folder / "assets";
        fs::create_directories(made);
        EXPECT_EQ(Assets::FindBeside(program), *c.found ? t.dir / c.found : fs::path());
        // Each case must start with no assets folder left over. One remaining in bin would be
        // nearer than the folder the next case makes and would be found instead.
        fs::remove_all(made);
    }
    // The nearest one wins.
    fs::create_directories(t.dir / "install" / "assets");
    fs::create_directories(t.dir / "install" / "build" / "assets");
    EXPECT_EQ(Assets::FindBeside(program), t.dir / "install" / "build" / "assets");
}

TEST(Assets, ReadsJsonTextByExtensionlessPath) {
    TempAssets assets;
    std::ofstream(assets.dir / "root" / "MapData" / "0001.json") << "{\"a\":1}";
    EXPECT_TRUE(Assets::Exists("MapData/0001"));
    EXPECT_EQ(Assets::ReadText("MapData/0001"), "{\"a\":1}");
    EXPECT_FALSE(Assets::Exists("MapData/0002"));
    EXPECT_EQ(Assets::ReadText("MapData/0002"), std::nullopt);
    EXPECT_EQ(Assets::ReadText("MapData"), std::nullopt);  // a folder is not an asset
    fs::create_directories(assets.dir / "root" / "MapData" / "0003.json");
    // The unnamed stream creates an empty file and closes at the end of the statement. An empty
    // asset reads as an empty string, which differs from nullopt for one that can't be read.
    std::ofstream(assets.dir / "root" / "MapData" / "0004.json");
    LogCapture log;
    EXPECT_EQ(Assets::ReadText("MapData/0003"), std::nullopt);  // nor one named like an asset
    EXPECT_EQ(Assets::ReadText("MapData/0004"), "");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Assets, RefusesPathsThatLeaveTheRoot) {
    TempAssets assets;
    std::ofstream(assets.dir / "secret.json") << "s";
    std::ofstream(assets.dir / "root" / "MapData" / "ok.json") << "ok";
    // The first two both lead to the secret.json that exists beside the root, so a null result
    // can't be put down to a missing file.
    for (const std::string path : {"../secret", "MapData/../../secret", "/etc/passwd", "",
                                   "MapData/..", "\\secret"}) {
        LogCapture log;
        EXPECT_EQ(Assets::ReadText(path), std::nullopt) << path;
        EXPECT_FALSE(Assets::Exists(path)) << path;
        EXPECT_TRUE(log.Contains("refused")) << path;
    }
    // The explicit length 12 keeps the zero byte and the x after it. Cut at the zero byte, the
    // path would be MapData/ok, which exists and would be read.
    EXPECT_EQ(Assets::ReadText(std::string("MapData/ok\0x", 12)), std::nullopt);
}

}  // namespace engine
