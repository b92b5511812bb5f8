/*
 * Builds the main scene's object tree in code. Build starts with the registrations, then makes the
 * controller, the canvas with background, map and bars, the popup layer, the tutorial and the
 * intro, and ends with the steps collected by AddBuildStep. The helpers store what they create in
 * the fields of the map list, the controller and the other components, which work with it
 * afterwards. Later steps find the bars and widget columns by object name. The step list is static
 * and outlasts the scene, while the objects are made anew by each build.
 */
#include "_UI/City/MainScene.h"

#include <utility>
#include <vector>

#include "_Module/SpriteCatalogueDefaults.h"
#include "_Module/SpriteContainer.h"
#include "_UI/City/BISpriteChanger.h"
#include "_UI/City/BannerManager.h"
#include "_UI/City/BackgroundStorage.h"
#include "_UI/City/BonusBoxStatus.h"
#include "_UI/City/DynamicScrollList_Plumkit.h"
#include "_UI/City/IntroController.h"
#include "_UI/City/MainSceneController.h"
#include "_UI/City/MainStageButton.h"
#include "_UI/City/MainTutoPopup.h"
#include "_UI/City/ScrollMoveParent.h"
#include "_UI/City/StageScrollBar.h"
#include "_UI/City/ThemePopup.h"
#include "_PremiumTicket/PrimiumTicket.h"
#include "_PremiumTicket/PrimiumTicketPopup.h"
#include "_UI/City/SavingBoxStatus.h"
#include "_UI/City/StarChestStatus.h"
#include "_UI/Popup/ClearStarAnimation.h"
#include "_UI/Popup/SavingPopup.h"
#include "_UI/Popup/StarChestPopup.h"
#include "_UI/Popup/EventQueueManager.h"
#include "_UI/Popup/PopupList.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/StageInfoPop.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiStatePose.h"

// Sections: build steps and widget columns; the map; the bars; the intro and the tutorial;
// the scene.

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::ui::UiFactory;

namespace {

// The layout's size. The bars and the map are placed by offsets from its middle, with y growing
// upward.
constexpr float kScreenW = 1080, kScreenH = 1920;
// Keep this a multiple of four, the number of row patterns: row 11 then has the last pattern and
// row 0 the first, so the winding continues where the ring closes.
constexpr int kRingRows = 12;
constexpr int kRewardBoxes = 4;
constexpr int kBackgrounds = 24;  // one per 150 stages of 3,600
// The current stage's glow behind its button.
constexpr float kTintSize = 190;
// Between the slots of a row's pattern: the outermost glow just meets the path's edge.
constexpr float kSlotSpacing = (MainScene::kPathHalfWidth - kTintSize / 2) / 2;

// --- build steps and widget columns

std::vector<std::pair<std::string, std::function<void()>>>& Steps() {
    // Created on first use, so steps can be added before any scene is built. A vector keeps them
    // in the order they were added, which a map sorted by key would not.
    static std::vector<std::pair<std::string, std::function<void()>>> steps;
    return steps;
}

// The names must match those given to the columns in BuildMap. Without a column of that name the
// result is null, which AddWidget passes on.
GameObject* Column(MainScene::Side side) {
    return engine::Runtime::Get().Find(side == MainScene::Side::Left ? "LeftWidgets" : "RightWidgets");
}

// --- the map

// The ring's row patterns: stage buttons and decorations left to right, so the path winds.
std::vector<ButtonKined> RowPattern(int row) {
    using K = ButtonKined;
    // Each pattern has five slots. Buttons take slots 0, 2 and 4 in even rows and 1 and 3 in odd
    // ones, so four rows hold ten stage buttons and the twelve rows of the ring thirty.
    switch (row % 4) {
        case 0: return {K::Button, K::Decoration1, K::Button, K::Decoration2, K::Button};
        case 1: return {K::Decoration2, K::Button, K::Decoration3, K::Button, K::Decoration1};
        case 2: return {K::Button, K::Decoration3, K::Button, K::Decoration1, K::Button};
        default: return {K::Decoration1, K::Button, K::Decoration2, K::Button, K::Decoration3};
    }
}

// Creates the wallpaper, the scrolling list with its rows and extras, the scroll bar and the
// widget columns. Order matters among siblings: what is created later is drawn on top.
void BuildMap(GameObject* root) {
    // The map fills the gap between the bars: 1920 - 150 - 260 = 1510 high. The bottom bar is the
    // taller one, so the centre moves up by (260 - 150) / 2 = 55, and the map reaches from -700 to
    // 810, exactly the bars' inner edges.
    const float mapH = kScreenH - MainScene::kTopBarHeight - MainScene::kBottomBarHeight;
    const float mapY = (MainScene::kBottomBarHeight - MainScene::kTopBarHeight) / 2;

    // The wallpaper behind the map, two stacked tiles clipped to the map's area.
    engine::ui::RectTransform* wall = UiFactory::Node(root, "WallBackground", {kScreenW, mapH}, {0, mapY});
    wall->gameObject()->AddComponent<engine::ui::RectMask>();
    std::vector<engine::Handle<engine::ui::RectTransform>> tiles;
    // Two tiles cover 1920, which is 410 more than the map's height.
    const float tileH = 960;
    for (int i = 0; i < 2; ++i) {
        auto* tile = UiFactory::Picture(wall->gameObject(), "WallPaper" + std::to_string(i), "map:wall",
                                        {kScreenW, tileH});
        tile->raycastTarget = false;
        auto* rt = tile->gameObject()->GetComponent<engine::ui::RectTransform>();
        // Anchored at the wall's lower left corner, so the tiles' y positions, 0 and 960, count up
        // from the bottom edge.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->SetAnchoredPosition({0, tileH * static_cast<float>(i)});
        tiles.emplace_back(rt);
    }

    engine::ui::ScrollRect* sr = UiFactory::MakeScrollView(root, "WorldMap", {kScreenW, mapH}, {kScreenW, mapH}, {0, mapY});
    // The scroll view's own panel is made fully transparent, or it would hide the wallpaper behind
    // it.
    if (auto* bg = sr->gameObject()->GetComponent<engine::ui::Image>()) bg->color = {0, 0, 0, 0};
    GameObject* content = sr->content->gameObject();
    auto* list = sr->gameObject()->AddComponent<DynamicScrollList_Plumkit>();
    list->scrollRect = sr;
    list->_myViewPort = sr->content;
    list->wallPaper = tiles;
    list->wallPaperSize = tileH;
    // The sprite names start at 1 and the vector at 0: StarImage[0] holds map:stars:1.
    for (int i = 1; i <= 3; ++i) list->StarImage.push_back(engine::Sprite::Make("map:stars:" + std::to_string(i)));

    // The highlight first, so it is drawn behind whatever button holds it.
    auto* tint = UiFactory::Picture(content, "StageTint", "map:tint", {kTintSize, kTintSize});
    tint->raycastTarget = false;
    list->_stageButton_Tint = tint->gameObject();

    const float pathW = 2 * MainScene::kPathHalfWidth;
    // The banner row below the current stage: a button to the store page of a promoted game.
    auto* banner = UiFactory::Panel(content, "Banner", {pathW, 200}, {0, 0}, {0.16f, 0.2f, 0.34f, 0.9f}, 30);
    auto* bannerButton = banner->gameObject()->AddComponent<engine::ui::Button>();
    bannerButton->targetGraphic = banner;
    // The press handler keeps a handle instead of the raw pointer, so a press after the list is
    // gone does nothing.
    engine::Handle<DynamicScrollList_Plumkit> listHandle(list);
    bannerButton->onClick.AddListener([listHandle] {
        if (DynamicScrollList_Plumkit* l = listHandle.get()) l->OnClickCrossBanner();
    });
    // The panel is 670 wide. The icon's centre lies at -335 + 20 + 80 = -235, which leaves 20 at
    // the left edge. The text is 440 wide around x = 85, so it starts 20 after the icon and ends
    // 30 before the right edge.
    const float iconSize = 160;
    auto* bannerIcon = UiFactory::Picture(banner->gameObject(), "Icon", "promo:store", {iconSize, iconSize},
                                          {-pathW / 2 + 20 + iconSize / 2, 0});
    bannerIcon->raycastTarget = false;
    auto* bannerText = UiFactory::Label(banner->gameObject(), "Text", "", {pathW - iconSize - 70, 160},
                                        {iconSize / 2 + 5, 0}, 44, {1, 0.92f, 0.6f, 1});
    bannerText->SetTerm("Map_Banner");
    list->bannerParent = banner->gameObject();

    auto* end = UiFactory::Label(content, "ToBeContinue", "", {pathW, 200}, {0, 0}, 60, {1, 1, 1, 1});
    end->SetTerm("Map_ToBeContinued");
    list->tobeContinueParent = end->gameObject();
    auto* top = UiFactory::Picture(content, "ToBeContinueTop", "map:deco:3", {300, 200});
    top->raycastTarget = false;
    list->tobeContinueTopSpriteObj = top->gameObject();

    for (int i = 0; i < kRingRows; ++i) {
        engine::ui::RectTransform* rowNode = UiFactory::Node(content, "Row" + std::to_string(i),
                                                             {kScreenW, DynamicScrollList_Plumkit::kRowHeight});
        auto* row = rowNode->gameObject()->AddComponent<ScrollMoveParent>();
        row->myButtons = RowPattern(i);
        row->scrollList = list;
        row->deskSize = {kScreenW, DynamicScrollList_Plumkit::kRowHeight};
        // Centres the slots: five of 120 take 600 of the 1080, leaving 240 on either side. The
        // outer slots' centres are then 240 from the middle, and a glow of 190 there ends at 335,
        // which is kPathHalfWidth. A longer pattern would push the glow past that limit.
        row->mPadding = {(kScreenW - kSlotSpacing * static_cast<float>(row->myButtons.size())) / 2, 0};
        list->MoveParents.emplace_back(row);
    }
    for (int i = 0; i < kRewardBoxes; ++i) {
        // Children of the scroll view and not of its content, so they do not move along when the
        // content scrolls. They start hidden.
        auto* box = UiFactory::Picture(sr->gameObject(), "RewardBox", "map:box", {90, 80});
        box->raycastTarget = false;
        box->gameObject()->SetActive(false);
        list->rewardBoxs.emplace_back(box->gameObject());
    }
    list->onStagePressed = [](int stage) { StageInfoPop::OnStageInfo(stage); };

    // The scroll bar at the map's right edge.
    auto* bar = UiFactory::Panel(root, "ScrollBar", {26, mapH - 80}, {kScreenW / 2 - 22, mapY}, {1, 1, 1, 0.18f}, 13);
    auto* knob = UiFactory::Panel(bar->gameObject(), "Knob", {34, 140}, {0, 0}, {1, 0.85f, 0.45f, 0.95f}, 17);
    knob->raycastTarget = false;
    auto* knobRt = knob->gameObject()->GetComponent<engine::ui::RectTransform>();
    // Anchored at the bar's bottom middle, so the knob's y counts up from 0. The bar is 1430 high
    // and the knob 140, so at 1290 the knob touches the top.
    knobRt->anchorMin = knobRt->anchorMax = knobRt->pivot = {0.5f, 0};
    knobRt->SetAnchoredPosition({0, 0});
    auto* scrollBar = bar->gameObject()->AddComponent<StageScrollBar>();
    scrollBar->ScrollButton = knobRt;
    // Bar and map refer to each other: the bar passes its value to the map through this callback,
    // and the list keeps the bar in _scrollBar.
    engine::Handle<DynamicScrollList_Plumkit> mapHandle(list);
    scrollBar->_stageViewPort = [mapHandle](float value) {
        if (DynamicScrollList_Plumkit* m = mapHandle.get()) m->ScrollBarValueChange(value);
    };
    list->_scrollBar = scrollBar;

    // The widget columns over the map's sides.
    for (auto [name, x] : {std::pair{"LeftWidgets", -MainScene::kWidgetColumnX}, std::pair{"RightWidgets", MainScene::kWidgetColumnX}}) {
        // A column reaches from 345 to 495 off the middle. That leaves 10 to the stage path, which
        // ends at 335, and 6 to the scroll bar's knob, which begins at 501.
        engine::ui::RectTransform* col = UiFactory::Node(root, name, {MainScene::kWidgetSize, mapH - 40}, {x, mapY});
        (void)col;
    }
}

// --- the bars

void BuildBars(GameObject* root, MainSceneController* controller) {
    // LobbyButtons finds this bar and the bottom one by name; after a rename its buttons there
    // would silently be missing.
    auto* topBar = UiFactory::Panel(root, "TopBar", {kScreenW, MainScene::kTopBarHeight},
                                    {0, kScreenH / 2 - MainScene::kTopBarHeight / 2}, {0.1f, 0.12f, 0.2f, 0.92f}, 0);
    auto* themes = UiFactory::MakeButton(topBar->gameObject(), "ThemeButton", "Theme_Button", {240, 100},
                                         {-kScreenW / 2 + 150, 0}, true, {0.4f, 0.45f, 0.75f, 1});
    // The popup manager is looked up on the press, because Build creates it only after the bars.
    themes->onClick.AddListener([] {
        if (PopupManager* pm = PopupManager::GetInstance()) pm->Open(ThemePopup::kTemplate);
    });

    auto* bottom = UiFactory::Panel(root, "BottomBar", {kScreenW, MainScene::kBottomBarHeight},
                                    {0, -kScreenH / 2 + MainScene::kBottomBarHeight / 2}, {0.1f, 0.12f, 0.2f, 0.92f}, 0);
    auto* play = UiFactory::MakeButton(bottom->gameObject(), "PlayButton", "", {560, 170}, {0, 0}, false,
                                       {0.98f, 0.6f, 0.15f, 1});
    // Relies on MakeButton having created a child called "Label", even though the button's text is
    // empty here.
    auto* label = play->gameObject()->FindChild("Label")->GetComponent<engine::ui::Text>();
    label->fontSize = 72;
    label->color = {1, 1, 1, 1};
    auto* stageButton = play->gameObject()->AddComponent<MainStageButton>();
    stageButton->stageText = label;
    engine::Handle<MainStageButton> handle(stageButton);
    play->onClick.AddListener([handle] {
        if (MainStageButton* b = handle.get()) b->GameStart();
    });
    // Lets SetTutorial hide the whole bottom bar, along with everything that build steps put into
    // it.
    controller->tutorial_bonus_disableObjects.emplace_back(bottom->gameObject());
}

// --- the intro and the tutorial

void BuildIntro(GameObject* root, PopupManager* popups) {
    engine::ui::RectTransform* node = UiFactory::Node(root, "Intro");
    node->Stretch();
    GameObject* intro = node->gameObject();
    UiFactory::Blocker(intro, "Dim", {0.08f, 0.1f, 0.2f, 0.94f});
    engine::ui::RectTransform* body = UiFactory::Node(intro, "Body", {kScreenW, 1200});
    // The title logo: the scene's lettered badge, or the player's own script's (see BISpriteChanger).
    auto* title = UiFactory::Picture(body->gameObject(), "Title", "logo:title", {900, 400}, {0, 280});
    title->raycastTarget = false;
    auto* logo = title->gameObject()->AddComponent<BISpriteChanger>();
    logo->_biImage = title;
    logo->_japaneseBI = engine::Sprite::Make("logo:title:Japanese");
    logo->_chineseBI_SW = engine::Sprite::Make("logo:title:Chinese (SW)");
    logo->_chineseBI_TW = engine::Sprite::Make("logo:title:Chinese (TW)");
    auto* play = UiFactory::MakeButton(body->gameObject(), "IntroPlay", "Intro_Play", {520, 180}, {0, -240}, true,
                                       {0.98f, 0.6f, 0.15f, 1});
    // Must sit on the intro's root: it looks for the Animator on its own object, and on a return
    // from a stage it switches that object off, dim and body together.
    auto* controller = intro->AddComponent<IntroController>();
    controller->_popupManager = popups;
    controller->_activeParnetObject = intro;
    engine::ui::UiStatePose::Attach(*intro, IntroController::kTimeline, body->gameObject());
    engine::Handle<IntroController> handle(controller);
    play->onClick.AddListener([handle] {
        if (IntroController* c = handle.get()) c->OnClickPlay();
    });
}

// Both the dim and the panel start hidden. The controller shows the dim when the tutorial is due
// and opens the panel separately in ShowTutorialPopup. The dim is created first, so it lies behind
// the panel.
void BuildTutorial(GameObject* root, MainSceneController* controller) {
    auto* dim = UiFactory::Blocker(root, "TutorialDim", {0, 0, 0, 0.55f});
    dim->gameObject()->SetActive(false);
    controller->ImageFade = dim;
    auto* panel = UiFactory::Panel(root, "MainTutoPopup", {860, 560}, {0, 0});
    auto* text = UiFactory::Label(panel->gameObject(), "Text", "", {760, 300}, {0, 60}, 48);
    text->SetTerm("MainTuto_BonusBox");
    auto* close = UiFactory::MakeButton(panel->gameObject(), "TutoClose", "OK", {300, 120}, {0, -180});
    auto* popup = panel->gameObject()->AddComponent<MainTutoPopup>();
    popup->mainSceneController = controller;
    popup->BindClose(close);
    panel->gameObject()->SetActive(false);
    controller->mainTutoPopup = panel->gameObject();
}

// --- the scene

void Build(engine::Scene&) {
    // These run ahead of everything else, so a build step added by one of them is still carried
    // out in this same build. Since they run again in each build, such a step needs a constant
    // key, or it would pile up.
    StageInfoPop::Register();
    ThemePopup::Register();
    SavingPopup::Register();
    SavingBoxStatus::Register();
    StarChestPopup::Register();
    StarChestStatus::Register();
    ClearStarAnimation::Register();
    PrimiumTicketPopup::Register();
    PrimiumTicket::Register();
    BonusBoxStatus::Register();
    BannerManager::Register();

    GameObject* catalogue = GameObject::Create(SpriteContainer::kObjectName);
    SpriteCatalogueDefaults::Fill(*catalogue->AddComponent<SpriteContainer>());

    // Created before the canvas, because the bars and the tutorial fill its fields while they are
    // being built.
    auto* controller = GameObject::Create("MainSceneController")->AddComponent<MainSceneController>();

    engine::Canvas* canvas = UiFactory::MakeCanvas("MainCanvas");
    GameObject* root = canvas->gameObject();
    auto* background = UiFactory::Picture(root, "Background", "map:bg:none", {kScreenW, kScreenH});
    // Stretched over the canvas, so it also fills one whose proportions differ from 1080 by 1920.
    background->gameObject()->GetComponent<engine::ui::RectTransform>()->Stretch();
    background->raycastTarget = false;
    auto* storage = background->gameObject()->AddComponent<BackgroundStorage>();
    for (int i = 0; i < kBackgrounds; ++i) storage->backgroundSprites.push_back(engine::Sprite::Make("map:bg:" + std::to_string(i)));
    storage->nonSprite = engine::Sprite::Make("map:bg:none");
    storage->mainSpriteImage = background;

    BuildMap(root);
    BuildBars(root, controller);

    // Has to exist before BuildIntro, which stores it in the intro's controller, and before the
    // build steps that ask for the instance.
    PopupManager* popups = PopupManager::MakeInScene();
    popups->gameObject()->AddComponent<PopupList>();
    GameObject::Create("EventQueueManager")->AddComponent<EventQueueManager>();

    BuildTutorial(root, controller);
    BuildIntro(root, popups);

    // Comes last, when the bars, the columns and the controller can be found. A step must not add
    // another one under a new key, since the vector may not grow while this loop walks it.
    for (auto& [key, step] : Steps()) step();
}

}  // namespace

// Only hands over the builder; no object is created until the scene manager runs it.
void MainScene::Register() { engine::SceneManager::Register(kName, &Build); }

void MainScene::AddBuildStep(const std::string& key, std::function<void()> step) {
    for (auto& [k, s] : Steps())
        if (k == key) {
            // Replaced in place, so the step keeps its original turn in the order.
            s = std::move(step);
            return;
        }
    Steps().emplace_back(key, std::move(step));
}

engine::ui::RectTransform* MainScene::AddWidget(Side side, const std::string& name, Vec2 size) {
    GameObject* column = Column(side);
    if (!column) return nullptr;
    // Sums the heights already in the column plus a gap for each. With widgets of 150 the first
    // lands at 0, the second at -174 and the third at -348. The column's 1470 has room for eight
    // of these, which take 1368.
    float y = 0;  // from the column's top down
    for (int i = 0; i < column->childCount(); ++i)
        if (auto* rt = column->GetChild(i)->GetComponent<engine::ui::RectTransform>()) y += rt->sizeDelta.y + kWidgetGap;
    engine::ui::RectTransform* node = UiFactory::Node(column, name, size);
    // Hung from the column's top middle, so the offset below is negative and the widget's own
    // height does not shift its upper edge.
    node->anchorMin = node->anchorMax = node->pivot = {0.5f, 1};
    node->SetAnchoredPosition({0, -y});
    return node;
}

}  // namespace game
