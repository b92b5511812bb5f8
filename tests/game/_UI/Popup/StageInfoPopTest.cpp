#include "_UI/Popup/StageInfoPop.h"

#include <gtest/gtest.h>

#include "_Module/DataContainer.h"
#include "_UI/City/MainScene.h"
#include "../City/CityFixture.h"

using namespace game;
using engine::ui::UiInspect;
using Picture = StageInfoPop::MissionSlot::Picture;

TEST(StageInfoPop, DecodesStoredMissions) {
    struct Case {
        int value;
        bool shown;
        int count, code;
        Picture picture;
    };
    const Case cases[] = {
        {50003, true, 5, 3, Picture::Block},           // five blue blocks
        {120461, true, 12, 461, Picture::Clam},        // the clam keeps its own picture
        {130100, true, 13, 100, Picture::MissionImage},  // thirteen of kind 10
        {150006, true, 15, 6, Picture::Block},         // any colour
        {-1, false, 0, 0, Picture::None},              // an unused entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const auto m = StageInfoPop::DecodeMission(c.value);
        EXPECT_EQ(m.shown, c.shown);
        EXPECT_EQ(m.count, c.count);
        EXPECT_EQ(m.code, c.code);
        EXPECT_EQ(m.picture, c.picture);
    }
}

namespace {
class StageInfoPopTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        game::LoadingImageManager::_isGameStart = false;  // no intro over the map
    }
    StageInfoPop* Open(int stage) {
        StageInfoPop* p = StageInfoPop::OnStageInfo(stage);
        rt().RunFrames(2);
        return p;
    }
};
}  // namespace

TEST_F(StageInfoPopTest, ShowsBestStarsAndOnlyTheStagesMissions) {
    StoreProgress(3, {{2, 3}});
    ASSERT_TRUE(BootToMap());
    ASSERT_NE(Open(2), nullptr);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(UiInspect::IsShown("Panel/Star" + std::to_string(i))) << i;
    // Stage 2 asks for green and blue blocks: two slots with their counts, the others hidden.
    const StageMapData* record = DataContainer::GetInstance()->GetMapDataOrNULL(2);
    ASSERT_TRUE(record && record->missions.size() == 2u);
    EXPECT_TRUE(UiInspect::IsShown("Panel/Mission1"));
    EXPECT_EQ(UiInspect::TextOf("Panel/Mission1/Count"), std::to_string(record->missions[0] / 10000));
    EXPECT_TRUE(UiInspect::IsShown("Panel/Mission2"));
    EXPECT_FALSE(UiInspect::IsShown("Panel/Mission3"));
    EXPECT_FALSE(UiInspect::IsShown("Panel/Mission4"));
    ASSERT_TRUE(UiInspect::Press("Popup_StageInfo/Panel/CloseButton"));
    rt().RunFrames(30);
    EXPECT_EQ(UiInspect::Find("Popup_StageInfo"), nullptr);

    // A stage never cleared shows no star.
    ASSERT_NE(Open(3), nullptr);
    EXPECT_FALSE(UiInspect::IsShown("Panel/Star1"));
    EXPECT_EQ(StageManager::StageNumber, 3);
}

TEST_F(StageInfoPopTest, StartLoadsTheStageOnce) {
    ASSERT_TRUE(BootToMap());
    int builds = 0;
    engine::SceneManager::Register("GameScene", [&builds](engine::Scene&) { ++builds; });
    StageInfoPop* p = Open(1);
    ASSERT_NE(p, nullptr);
    p->GameStart();
    p->GameStart();
    // Behind the loading screen: the stage loads once its cover is up.
    ASSERT_TRUE(rt().RunUntil([&] { return SceneName() == "GameScene"; }, 200));
    rt().RunFrames(30);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(StageManager::StageNumber, 1);
}
