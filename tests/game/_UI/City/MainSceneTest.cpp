// The main scene: the intro, the PLAY button, the background, the themes, the stage-2 tutorial
// and the world map's buttons, on a booted run.

#include "_UI/City/MainScene.h"

#include <gtest/gtest.h>

#include "_PremiumTicket/PrimiumTicket.h"
#include "_PremiumTicket/PrimiumTicketSystem.h"
#include "_UI/City/BackgroundStorage.h"
#include "_UI/City/GetStarManager.h"
#include "_UI/City/StarChestStatus.h"
#include "_UI/City/DynamicScrollList_Plumkit.h"
#include "_UI/City/IntroController.h"
#include "_UI/City/MainStageButton.h"
#include "_UI/City/StageButton.h"
#include "_UI/City/StageScrollBar.h"
#include "_UI/City/LoadManager.h"
#include "_UI/Popup/StageInfoPop.h"
#include "CityFixture.h"
#include "engine/Animator.h"
#include "engine/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace game;
using engine::ui::UiInspect;

namespace {
// The helpers look the map up on every call, so they still answer for the current scene after
// ReturnToMap has loaded it again. Pointers kept by a test should be taken after that call.
class MainSceneTest : public CityTest {
protected:
    DynamicScrollList_Plumkit* Map() const { return engine::Runtime::Get().FindObjectOfType<DynamicScrollList_Plumkit>(); }
    // Null both when there is no map and when no button carries the stage now. The map reuses its
    // buttons, so far stages have none until the map is scrolled to them.
    StageButton* ButtonOf(int stage) const { return Map() ? Map()->ButtonOfStage(stage) : nullptr; }
    // An empty result covers a missing button, a missing or hidden star picture and a picture
    // without a sprite. A test that needs to know the button exists must check ButtonOf as well.
    std::string StarsOf(int stage) const {
        StageButton* b = ButtonOf(stage);
        if (!b || !b->_childStars || !b->_childStars->gameObject()->activeSelf() || !b->_childStars->sprite) return "";
        return b->_childStars->sprite->id();
    }
    // Back in the main scene as after a stage (no intro).
    void ReturnToMap() {
        // Must be cleared before the load, or the new scene would count as the first arrival and
        // play the intro.
        LoadingImageManager::_isGameStart = false;
        engine::SceneManager::LoadScene("MainScene");
        rt().RunFrames(3);
    }
    // Counts 64 frames to the second and rounds to the nearest whole frame: 0.2 s is 12.8, so 13
    // frames run.
    void Seconds(float s) { rt().RunFrames(static_cast<long>(s * 64 + 0.5f)); }
};

using engine::Rect;

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from x 0
// to 10 and one starting at x 10 pass as separate.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The result also takes in the gap between the two: spans 0 to 10 and 20 to 25 give x 0 with width
// 25.
Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The screen rectangle of a node that draws something: a shown picture or panel that is not
// fully transparent, or a text that is not empty.
std::optional<Rect> DrawnRect(const engine::GameObject* g) {
    const auto* rt = g->GetComponent<engine::ui::RectTransform>();
    if (!rt) return std::nullopt;
    // A picture with alpha 0 is passed over, so an invisible press area does not count as drawn.
    // The node may still qualify through its text below.
    if (const auto* img = g->GetComponent<engine::ui::Image>(); img && img->enabled() && img->color.a > 0)
        return rt->ScreenRect();
    if (const auto* text = g->GetComponent<engine::ui::Text>(); text && text->enabled() && !text->text().empty())
        return rt->ScreenRect();
    return std::nullopt;
}

// Every drawing node at or under `g` that is shown, with its rectangle.
void Drawn(const engine::GameObject* g, std::vector<std::pair<const engine::GameObject*, Rect>>& out) {
    // A hidden node ends the walk for its whole subtree, since nothing under it can be shown.
    if (!g->activeInHierarchy()) return;
    if (auto r = DrawnRect(g)) out.emplace_back(g, *r);
    // The children are visited even when the node itself draws nothing, because plain layout nodes
    // hold drawn ones.
    for (int i = 0; i < g->childCount(); ++i) Drawn(g->GetChild(i), out);
}
}  // namespace

TEST_F(MainSceneTest, FirstArrivalPlaysTheIntroAndPlayClosesItOnce) {
    ASSERT_TRUE(BootToMap());
    rt().RunFrames(2);
    EXPECT_TRUE(UiInspect::IsShown("Intro"));
    ASSERT_TRUE(UiInspect::Press("IntroPlay"));
    // One frame is enough to begin the closing but not to end it, so the next press meets the
    // intro while it is still there.
    rt().Step();
    EXPECT_TRUE(UiInspect::Press("IntroPlay"));  // a second press while it closes: nothing more
    // The start flag falls early in the closing, while the intro itself is only required to be
    // gone about half a second later.
    Seconds(0.2f);
    EXPECT_FALSE(LoadingImageManager::_isGameStart);
    Seconds(0.5f);
    EXPECT_FALSE(UiInspect::IsShown("Intro"));
    // The map is free to use.
    EXPECT_TRUE(UiInspect::IsShown("PlayButton"));
}

TEST_F(MainSceneTest, LaterArrivalShowsNoIntro) {
    ASSERT_TRUE(BootToMap());
    ReturnToMap();
    EXPECT_FALSE(UiInspect::IsShown("Intro"));
}

TEST_F(MainSceneTest, PlayButtonNamesAndStartsTheNextStage) {
    struct Case {
        int present;
        const char* label;
        int starts;
    };
    // The stage to start is one past the last cleared one, held at 3600: 41 gives 42, while 3600
    // stays at 3600 and changes the label.
    for (const Case& c : {Case{0, "PLAY 1", 1}, Case{41, "PLAY 42", 42}, Case{3600, "MAX LEVEL", 3600}}) {
        SCOPED_TRACE(c.present);
        EXPECT_EQ(MainStageButton::Label(c.present), c.label);
        EXPECT_EQ(MainStageButton::NextStage(c.present), c.starts);
    }
    // The table above needs no scene. From here the same rule is checked through the real button,
    // from its label to the stage that is loaded.
    StoreProgress(41);
    ASSERT_TRUE(BootToMap());
    ReturnToMap();
    EXPECT_EQ(UiInspect::TextOf("PlayButton/Label"), "PLAY 42");
    ASSERT_TRUE(UiInspect::Press("PlayButton"));
    // The press does not change the scene at once, so frames run until the game scene is the
    // current one.
    ASSERT_TRUE(rt().RunUntil([&] { return SceneName() == "GameScene"; }, 30));
    EXPECT_EQ(StageManager::StageNumber, 42);
}

TEST_F(MainSceneTest, BackgroundChangesEvery150Stages) {
    // The index is the cleared count divided by 150, rounded down and held at 23: 149 gives 0, 150
    // gives 1, and 3600 would give 24 but keeps the last picture.
    const std::pair<int, int> cases[] = {{0, 0}, {149, 0}, {150, 1}, {3599, 23}, {3600, 23}};
    for (auto [present, picture] : cases) EXPECT_EQ(BackgroundStorage::PictureIndex(present), picture) << present;
    // 300 / 150 = 2, which is the number at the end of the sprite id expected below.
    StoreProgress(300);
    ASSERT_TRUE(BootToMap());
    rt().Step();
    const auto* bg = rt().FindObjectOfType<BackgroundStorage>();
    ASSERT_TRUE(bg && bg->mainSpriteImage && bg->mainSpriteImage->sprite);
    EXPECT_EQ(bg->mainSpriteImage->sprite->id(), "map:bg:2");
}

TEST_F(MainSceneTest, ThemesOpenEveryHundredStages) {
    StoreProgress(250);
    ASSERT_TRUE(BootToMap());
    ReturnToMap();
    ASSERT_TRUE(UiInspect::Press("ThemeButton"));
    rt().RunFrames(3);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const std::string row = "Popup_Theme/Panel/Theme" + std::to_string(i);
        // With 250 stages cleared, 250 / 100 rounds down to 2, so rows 0, 1 and 2 are open. Each
        // row must show exactly one of its two faces.
        EXPECT_EQ(UiInspect::IsShown(row + "/Open"), i <= 2);
        EXPECT_EQ(UiInspect::IsShown(row + "/Closed"), i > 2);
    }
}

TEST_F(MainSceneTest, StageTwoTutorialShowsOnce) {
    StoreProgress(2);
    ASSERT_TRUE(BootToMap());
    ReturnToMap();
    EXPECT_TRUE(UiInspect::IsShown("MainTutoPopup"));
    EXPECT_TRUE(UiInspect::IsShown("TutorialDim"));
    // The bottom bar gives way while the tutorial is up and has to come back when it closes.
    EXPECT_FALSE(UiInspect::IsShown("BottomBar"));
    ASSERT_TRUE(UiInspect::Press("TutoClose"));
    rt().RunFrames(2);
    // The popup must be gone from the scene, not merely hidden. The dim layer is only required to
    // be out of sight.
    EXPECT_EQ(UiInspect::Find("MainTutoPopup"), nullptr);
    EXPECT_FALSE(UiInspect::IsShown("TutorialDim"));
    EXPECT_TRUE(UiInspect::IsShown("BottomBar"));
    // The progress is still 2 here, so what keeps the tutorial away on this second arrival is that
    // it has already been shown.
    ReturnToMap();
    EXPECT_FALSE(UiInspect::IsShown("MainTutoPopup"));
    EXPECT_TRUE(UiInspect::IsShown("BottomBar"));
}

TEST_F(MainSceneTest, MapShowsEachStagesState) {
    // Each pair is a stage and its stars. Stage 4 is cleared with a recorded 0, and stages 1 and 2
    // have no entry.
    StoreProgress(5, {{3, 3}, {4, 0}, {5, 2}});
    ASSERT_TRUE(BootToMap());
    ReturnToMap();
    // Brings the lowest rows into the map, so that the stages looked up below have buttons.
    Map()->ScrollTo(0);
    EXPECT_EQ(StarsOf(3), "map:stars:3");
    EXPECT_EQ(StarsOf(4), "map:stars:1");  // cleared without a record: one star
    EXPECT_EQ(StarsOf(6), "");
    // The current stage holds the highlight; the next ones are locked, the 15th with a box.
    StageButton* current = ButtonOf(6);
    ASSERT_NE(current, nullptr);
    const auto* tint = Map()->_stageButton_Tint.get();
    ASSERT_NE(tint, nullptr);
    // The highlight is a single object hung under the current stage's button, so its parent tells
    // which stage it marks.
    EXPECT_EQ(tint->parent(), current->gameObject());
    EXPECT_TRUE(tint->activeSelf());
    ASSERT_NE(ButtonOf(15), nullptr);
    EXPECT_TRUE(ButtonOf(15)->stageRewardBox);
    EXPECT_FALSE(ButtonOf(14)->stageRewardBox);
    // Five stages are cleared, so 5 can be replayed and 6 is next, while 7 is the first that
    // cannot be pressed.
    EXPECT_FALSE(ButtonOf(7)->button->interactable);
    EXPECT_TRUE(ButtonOf(5)->button->interactable);
    EXPECT_TRUE(current->button->interactable);
}

TEST_F(MainSceneTest, NewPlayerOpensAtStageOneAndCanScrollToTheLast) {
    ASSERT_TRUE(BootToMap());
    ReturnToMap();
    DynamicScrollList_Plumkit* map = Map();
    ASSERT_NE(map, nullptr);
    EXPECT_FLOAT_EQ(map->ViewBottom(), 0);
    ASSERT_NE(ButtonOf(1), nullptr);
    EXPECT_EQ(map->_stageButton_Tint->parent(), ButtonOf(1)->gameObject());
    // Asks for the full content height, which is the far end of the map, so the last stage's row
    // must be carried by a button.
    map->ScrollTo(map->model()->ContentHeight());
    EXPECT_NE(ButtonOf(3600), nullptr);
    // The buttons that showed the lowest rows now serve the top ones, so stage 1 has none until
    // the map is scrolled back.
    EXPECT_EQ(ButtonOf(1), nullptr);
    map->ScrollTo(0);
    EXPECT_NE(ButtonOf(1), nullptr);
}

TEST_F(MainSceneTest, StageButtonOpensTheStageInformation) {
    StoreProgress(4, {{3, 2}});
    ASSERT_TRUE(BootToMap());
    ReturnToMap();
    Map()->ScrollTo(0);
    StageButton* b = ButtonOf(3);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(UiInspect::Press(b->gameObject()));
    rt().RunFrames(2);
    EXPECT_TRUE(UiInspect::IsShown("Popup_StageInfo"));
    EXPECT_EQ(UiInspect::TextOf("Popup_StageInfo/Panel/Title"), "Stage 3");
    // Stage 3 was stored with two stars, so the second star is shown and the third is not.
    EXPECT_TRUE(UiInspect::IsShown("Popup_StageInfo/Panel/Star2"));
    EXPECT_FALSE(UiInspect::IsShown("Popup_StageInfo/Panel/Star3"));
}

TEST_F(MainSceneTest, ScrollBarFollowsTheMapMovesItAndHidesAfterUse) {
    ASSERT_TRUE(BootToMap());
    ReturnToMap();
    DynamicScrollList_Plumkit* map = Map();
    StageScrollBar* bar = map->_scrollBar.get();
    ASSERT_NE(bar, nullptr);
    const auto* knob = bar->ScrollButton.get();
    // The knob's travel is the bar's height less its own, because its position is measured from
    // the bar's bottom to the knob's lower edge.
    const float range = bar->gameObject()->GetComponent<engine::ui::RectTransform>()->sizeDelta.y - knob->sizeDelta.y;
    EXPECT_FLOAT_EQ(knob->anchoredPosition().y, 0);  // stage 1: the bottom
    Seconds(4.1f);
    EXPECT_FALSE(bar->shown());  // shown briefly at the start, then hidden

    map->ScrollTo(map->model()->ContentHeight());
    EXPECT_TRUE(bar->shown());
    EXPECT_FLOAT_EQ(knob->anchoredPosition().y, range);
    // 250 frames, just under four seconds since the scroll. The 13 frames that follow pass the
    // four-second mark, so the two checks close in on the hiding time from both sides.
    Seconds(3.9f);
    EXPECT_TRUE(bar->shown());
    Seconds(0.2f);
    EXPECT_FALSE(bar->shown());

    // A press below the bar's bottom: the knob at the bottom, the map at stage 1; above its
    // top: the knob at the top, the map at its end.
    bar->OnClickScrollBar(-50);
    EXPECT_FLOAT_EQ(knob->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(map->ViewBottom(), 0);
    EXPECT_NE(ButtonOf(1), nullptr);
    // The travel plus the knob's height is the bar's full height, so this press lies 50 above its
    // top.
    bar->OnClickScrollBar(range + knob->sizeDelta.y + 50);
    EXPECT_FLOAT_EQ(knob->anchoredPosition().y, range);
    EXPECT_NE(ButtonOf(3600), nullptr);
}

TEST_F(MainSceneTest, SavingBoxWidgetShowsTheBoxAndOpensItsPopup) {
    ASSERT_TRUE(BootToMap());
    ReturnToMap();
    // The coins change after the scene is up, so the widget has to pick up the new amount within
    // the next frame.
    game::PlayerData::GetInstance()->SetSavingCoin(4500);
    rt().Step();
    EXPECT_EQ(UiInspect::TextOf("SavingBox/Status"), "4500 / 9000");
    ASSERT_TRUE(UiInspect::Press("SavingBox/Button"));
    rt().RunFrames(3);
    EXPECT_TRUE(UiInspect::IsShown("Popup_SavingBox"));
    EXPECT_TRUE(UiInspect::IsShown("Popup_SavingBox/Panel/OpenButton"));
}

TEST_F(MainSceneTest, TheSeasonMeterTakesInTheWaitingStarsOneAtATime) {
    ASSERT_TRUE(BootToMap());
    auto* pass = PrimiumTicketSystem::GetInstance();
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(pass->IsOn());
    pass->AddClearStars(4);  // as four stars of clears left waiting
    // Set before the scene loads, because the meter takes this flag up on arrival and clears it as
    // it starts the fly-in.
    GetStarManager::isStageClear = true;
    ReturnToMap();
    auto* meter = engine::Runtime::Get().FindObjectOfType<PrimiumTicket>();
    ASSERT_NE(meter, nullptr);
    EXPECT_TRUE(meter->GetStarAnim.get()->IsInState("Star3"));
    EXPECT_FALSE(GetStarManager::isStageClear);  // the fly-in has cleared the hand-over
    // Leaves time for the fly-in and for all four stars to be counted in turn. The values below
    // hold only once that has ended.
    Seconds(4);
    // Level 1 with 0 stars plus four: level 2, then 1 star, then level 3, then 1 star.
    EXPECT_EQ(pass->GETGAMECLEARSTARCOUNT(), 0);
    EXPECT_EQ(pass->LEVEL(), 3);
    // Level 1 takes one star and level 2 takes two, so 4 - 1 - 2 leaves 1 of the three that level
    // 3 asks for.
    EXPECT_EQ(UiInspect::TextOf("SeasonPass/Button/Stars"), "1 / 3");
    EXPECT_EQ(UiInspect::TextOf("SeasonPass/Button/Star/Level"), "3");
    EXPECT_TRUE(meter->GetStarAnim.get()->IsInState("Idle"));
    // Two levels done: rewards wait.
    EXPECT_EQ(meter->notice_txt.get()->term(), "PrimiumTicket_GetItem");
    ASSERT_TRUE(UiInspect::Press("SeasonPass/Button"));
    rt().RunFrames(3);
    EXPECT_TRUE(UiInspect::IsShown("Pop_PrimiumTicket"));
}

TEST_F(MainSceneTest, TheStarChestMeterCountsStarsBeyondTheOpenedChests) {
    std::vector<std::pair<int, int>> stars;
    for (int stage = 1; stage <= 13; ++stage) stars.emplace_back(stage, 3);
    StoreProgress(13, stars);  // 39 stars
    ASSERT_TRUE(BootToMap());
    ReturnToMap();
    EXPECT_EQ(UiInspect::TextOf("StarChest/Stars"), "39 / 20");
    auto* chest = StarChestStatus::GetInstance();
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->ButtonEnabled());
    // 39 of 20 would be 1.95, but the gauge stops at full.
    EXPECT_FLOAT_EQ(chest->StarGauge.get()->fillAmount, 1);
    ASSERT_TRUE(UiInspect::Press("StarChest/Button"));
    rt().RunFrames(3);
    EXPECT_TRUE(UiInspect::IsShown("Popup_StarChestOpen"));
    EXPECT_EQ(PlayerData::GetInstance()->StarBoxOpenCount(), 1);
    // Opening a chest takes its 20 stars off the count: 39 - 20 = 19, one short of the next chest,
    // so the button goes off.
    EXPECT_EQ(UiInspect::TextOf("StarChest/Stars"), "19 / 20");
    EXPECT_FALSE(chest->ButtonEnabled());
}

TEST_F(MainSceneTest, WidgetsCoverNoStageButtonAndNoOtherWidgetWhereverTheMapIsScrolled) {
    std::vector<std::pair<int, int>> stars;
    // 1 + stage % 3 runs through 2, 3 and 1 stars, so every star picture appears among the
    // buttons.
    for (int stage = 1; stage <= 40; ++stage) stars.emplace_back(stage, 1 + stage % 3);
    StoreProgress(40, stars);  // cleared buttons with stars, the glow on 41, a reward box on 45
    // Set before the map is loaded, so that the columns are at their fullest when they are
    // measured.
    LoadManager::checkIsCanRewardBtn = true;  // every reward button of the columns shown
    ASSERT_TRUE(BootToMap());
    ReturnToMap();
    rt().RunFrames(3);
    DynamicScrollList_Plumkit* map = Map();
    ASSERT_NE(map, nullptr);
    const float top = map->model()->ContentHeight();
    struct Screen {
        int width, height;
        float notch;  // pixels at the top outside the safe area
    };
    // A phone, the desktop window, a narrower and a wider window, a phone with a notch.
    for (const Screen screen : {Screen{1080, 1920, 0}, Screen{517, 920, 0}, Screen{600, 1500, 0},
                                Screen{1600, 900, 0}, Screen{1080, 2340, 90}}) {
        engine::Screen::SetSize(screen.width, screen.height);
        // The area starts at y 0, the bottom, and loses the notch from its height: 2340 - 90
        // leaves 2250 pixels.
        engine::Screen::SetSafeArea({0, 0, static_cast<float>(screen.width), screen.height - screen.notch});
        for (const float at : {0.0f, 700.0f, top / 2, top}) {
            SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " at " + std::to_string(at));
            map->ScrollTo(at);
            // The frame lets the layout settle for the new size and scroll position before any
            // rectangle is read.
            rt().Step();
            const auto view = UiInspect::Find("WorldMap")->GetComponent<engine::ui::RectTransform>()->ScreenRect();
            ASSERT_TRUE(view);
            // What the map draws inside its view: buttons, stars, mission icons, decorations,
            // the glow, the reward boxes, the banner.
            std::vector<std::pair<const engine::GameObject*, Rect>> mapped, onMap;
            Drawn(map->_myViewPort->gameObject(), mapped);
            // The map keeps rows beyond the edges of its view. Those are cut off on screen, so a
            // widget may lie over them and they are dropped here.
            for (const auto& [g, r] : mapped)
                if (Overlap(r, *view)) onMap.emplace_back(g, r);
            // Without a minimum the overlap loops could pass on an empty list. The widget count
            // below is guarded for the same reason.
            ASSERT_GE(onMap.size(), 20u);
            // Each widget as one rectangle around all it draws, and the scroll bar.
            std::vector<std::pair<const engine::GameObject*, Rect>> widgets;
            for (const char* column : {"LeftWidgets", "RightWidgets"}) {
                const engine::GameObject* col = UiInspect::Find(column);
                ASSERT_NE(col, nullptr);
                for (int i = 0; i < col->childCount(); ++i) {
                    std::vector<std::pair<const engine::GameObject*, Rect>> parts;
                    Drawn(col->GetChild(i), parts);
                    // A widget that shows nothing takes no room, and the lines below need at least
                    // one part to start from.
                    if (parts.empty()) continue;
                    // Starts from a real part, since an empty rectangle at 0, 0 would stretch the
                    // union to the screen's corner.
                    Rect all = parts.front().second;
                    for (const auto& p : parts) all = Union(all, p.second);
                    widgets.emplace_back(col->GetChild(i), all);
                }
            }
            EXPECT_GE(widgets.size(), 12u);
            const engine::GameObject* bar = UiInspect::Find("ScrollBar");
            // The rectangles are read directly and not through Drawn, so the bar's place is
            // checked even while it is hidden. The knob is joined in because it may reach past the
            // bar.
            widgets.emplace_back(bar, Union(*bar->GetComponent<engine::ui::RectTransform>()->ScreenRect(),
                                            *bar->FindChild("Knob")->GetComponent<engine::ui::RectTransform>()->ScreenRect()));
            for (size_t i = 0; i < widgets.size(); ++i) {
                for (const auto& [g, r] : onMap)
                    EXPECT_FALSE(Overlap(widgets[i].second, r))
                        << UiInspect::PathOf(widgets[i].first) << " covers " << UiInspect::PathOf(g);
                // Starting at i + 1 compares each pair once and never a widget with itself.
                for (size_t j = i + 1; j < widgets.size(); ++j)
                    EXPECT_FALSE(Overlap(widgets[i].second, widgets[j].second))
                        << UiInspect::PathOf(widgets[i].first) << " overlaps " << UiInspect::PathOf(widgets[j].first);
            }
        }
    }
}
