// The boot from the start scene to the main scene.

#include "_UI/City/LoadManager.h"

#include <gtest/gtest.h>

#include "_Module/DataContainer.h"
#include "_UI/City/LoadingBarController.h"
#include "CityFixture.h"

using namespace game;

namespace {
struct Frame {
    std::string scene;
    float fill = -1;        // the gauge, while the loading scene is up
    bool playerRead = false;  // the stored progress has been read
    bool tables = false;      // the stage records are loaded
    bool language = false;    // a language has been chosen and stored
};
}  // namespace

TEST_F(CityTest, BootReadsThePlayerFirstAndHoldsTheMapUntilNinetyPercent) {
    StoreProgress(7);
    BootScenes::Launch();
    std::vector<Frame> frames;
    for (int i = 0; i < 400 && SceneName() != "MainScene"; ++i) {
        rt().Step();
        Frame f;
        f.scene = SceneName();
        if (const auto* gauge = rt().FindObjectOfType<LoadingBarController>())
            f.fill = gauge->_mImage ? gauge->_mImage->fillAmount : -1;
        const PlayerData* player = PlayerData::GetInstance();
        f.playerRead = player && player->PresentLevel() == 7;
        const DataContainer* data = DataContainer::GetInstance();
        f.tables = data && !data->missionID().empty();
        f.language = player && player->NumLanguage() != 0;
        frames.push_back(f);
    }
    ASSERT_EQ(SceneName(), "MainScene");

    // The start scene hands over after 0.1 s (7 frames of 1/64 s).
    int start = 0;
    while (start < static_cast<int>(frames.size()) && frames[static_cast<size_t>(start)].scene == "StartScene") ++start;
    EXPECT_GE(start, 6);
    EXPECT_LE(start, 8);

    auto firstWhere = [&](auto pred) {
        for (size_t i = 0; i < frames.size(); ++i)
            if (pred(frames[i])) return static_cast<int>(i);
        return -1;
    };
    const int player = firstWhere([](const Frame& f) { return f.playerRead; });
    const int tables = firstWhere([](const Frame& f) { return f.tables; });
    const int language = firstWhere([](const Frame& f) { return f.language; });
    ASSERT_GE(player, 0);
    ASSERT_GE(tables, 0);
    ASSERT_GE(language, 0);
    EXPECT_LT(player, tables);
    EXPECT_LE(tables, language);
    // The player is read before the gauge moves; the tables once it has shown 60 %.
    EXPECT_LT(frames[static_cast<size_t>(player)].fill, 0.05f);
    EXPECT_GE(frames[static_cast<size_t>(tables)].fill, 0.6f - 1e-4f);

    // The main scene comes up only after the gauge has reached 90 %, never 100 %.
    float last = 0, most = 0;
    for (const Frame& f : frames)
        if (f.scene == "LoadScene") {
            last = f.fill;
            most = std::max(most, f.fill);
        }
    EXPECT_GE(last, 0.9f - 1e-4f);
    EXPECT_LT(most, 1.0f);

    EXPECT_EQ(engine::Application::targetFrameRate, 60);
    EXPECT_EQ(engine::Application::vSyncCount, 0);
    EXPECT_TRUE(engine::Application::neverSleep);
    EXPECT_TRUE(LoadingImageManager::_isGameStart);  // the intro will play
}

TEST_F(CityTest, MainSceneWaitsBehindTheHeldLoad) {
    BootScenes::Launch();
    ASSERT_TRUE(rt().RunUntil([&] { return SceneName() == "LoadScene"; }, 60));
    LoadManager* boot = rt().FindObjectOfType<LoadManager>();
    ASSERT_NE(boot, nullptr);
    ASSERT_TRUE(rt().RunUntil([&] { return boot->mainSceneLoad() != nullptr; }, 60));
    const auto load = boot->mainSceneLoad();
    // Held: the load waits at 0.9 while the gauge climbs.
    rt().RunFrames(10);
    EXPECT_EQ(SceneName(), "LoadScene");
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->allowSceneActivation);
    EXPECT_FALSE(load->isDone);
    ASSERT_TRUE(rt().RunUntil([&] { return SceneName() == "MainScene"; }, 200));
    EXPECT_TRUE(load->isDone);
}
