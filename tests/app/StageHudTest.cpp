#include "app/StageHud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>

#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/StageSession.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_GamePlay/RewardAdsGetItem.h"
#include "_GamePlay/StageManager.h"
#include "app/DesktopUi.h"
#include "app/PiecePainter.h"
#include "engine/AdMediation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInspect.h"
#include "engine/GameObject.h"
#include "engine/OffscreenCanvas.h"
#include "engine/RenderSystem.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/SpritePainters.h"
#include "engine/SpriteRenderer.h"
#include "engine/TempDir.h"

namespace {

struct Box {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};

// The board's cells in window pixels (y down), in the view of a window of this size.
Box BoardInWindow(int width, int height) {
    const engine::RenderView view = app::StageHud::View(width, height);
    Box b;
    const game::TileManager* board = game::TileManager::GetInstance();
    if (!board) return b;
    const float half = board->TileSize().x / 2;
    for (const auto& h : board->tileDictionary.Ordered()) {
        const game::GameTile* cell = h.get();
        if (!cell || cell->TileKind() == game::ETileKind::VOID) continue;
        const engine::Vec2 at = cell->gameObject()->position().xy();
        const engine::Vec2 tl = view.WorldToPixel({at.x - half, at.y + half});
        const engine::Vec2 br = view.WorldToPixel({at.x + half, at.y - half});
        b.left = std::min(b.left, tl.x);
        b.top = std::min(b.top, tl.y);
        b.right = std::max(b.right, br.x);
        b.bottom = std::max(b.bottom, br.y);
    }
    return b;
}

}  // namespace

TEST(StageHud, BoardAndTopBarShareTheWindowWithoutOverlapOrWaste) {
    struct Case {
        int width, height;
        float maxGapShare;  // of the height, between the bar and the board
    };
    const Case cases[] = {
        {720, 1280, 0.05f},   // the phone's own shape
        {517, 920, 0.05f},    // as opened on a 1280 x 1024 display
        {1080, 2340, 0.14f},  // a taller phone: the extra height is shared above and below
        {1000, 1000, 0.05f},  // wider than a phone
        {1280, 720, 0.05f},
    };
    for (const Case& c : cases) {
        engine::Runtime::Reset();
        TempDir dir;
        engine::PlayerPrefs::Open(dir.path());
        engine::Screen::SetSize(c.width, c.height);
        app::PiecePainter::RegisterAll();
        game::StageSession::Begin(1, 1, false);
        engine::Runtime::Get().RunFrames(3);
        const Box board = BoardInWindow(c.width, c.height);
        const engine::Rect bar = app::StageHud::Bar(c.width, c.height);
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        ASSERT_LT(board.left, board.right) << what;
        EXPECT_GE(board.left, 0) << what;
        EXPECT_LE(board.right, static_cast<float>(c.width)) << what;
        EXPECT_GE(board.top, bar.y + bar.height) << what << ": the bar covers the board";
        EXPECT_LE(board.bottom, static_cast<float>(c.height)) << what;
        EXPECT_LE(board.top - (bar.y + bar.height), c.maxGapShare * static_cast<float>(c.height)) << what;
        // The bar spans a phone-wide column that the board's width fits in.
        EXPECT_LE(bar.width, static_cast<float>(c.width)) << what;
        EXPECT_LE(bar.x, board.left) << what;
        EXPECT_GE(bar.x + bar.width, board.right) << what;
        engine::Runtime::Reset();
        engine::PlayerPrefs::Close();
    }
    engine::Screen::Reset();
}

// While the board refills, pieces coming in above the start cells are hidden until they
// cross the board's edge.
TEST(StageHud, PiecesComingInShowOnlyInsideTheBoard) {
    engine::Runtime::Reset();
    TempDir dir;
    engine::PlayerPrefs::Open(dir.path());
    constexpr int kW = 360, kH = 640;
    engine::Screen::SetSize(kW, kH);
    app::PiecePainter::RegisterAll();
    game::StageSession::Begin(1, 3, true);  // the automatic player makes moves, so pieces come in
    const game::TileManager* board = nullptr;
    const game::GameBlock* entering = nullptr;
    float boardTop = 0;
    for (int frame = 0; frame < 3000 && !entering; ++frame) {
        engine::Runtime::Get().Step();
        board = game::TileManager::GetInstance();
        if (!board || board->tileDictionary.empty()) continue;
        boardTop = -1e9f;
        for (const auto& h : board->tileDictionary.Ordered())
            if (const game::GameTile* cell = h.get(); cell && cell->TileKind() != game::ETileKind::VOID)
                boardTop = std::max(boardTop, cell->gameObject()->position().y + board->TileSize().y / 2);
        engine::Runtime::Get().ForEachLiveObject([&](engine::GameObject& g) {
            const auto* b = g.GetComponent<game::GameBlock>();
            if (b && g.activeInHierarchy() && b->id == game::EID::NORMAL && g.position().y > boardTop + 0.1f) entering = b;
        });
    }
    ASSERT_NE(entering, nullptr) << "no piece came in from above";
    engine::OffscreenCanvas canvas(kW, kH);
    canvas.draw().Clear({0, 0, 0, 1});
    const engine::RenderView view = app::StageHud::View(kW, kH);
    engine::RenderSystem::DrawWorld(canvas.draw(), view);
    const auto px = canvas.ReadRgba();
    const engine::Vec2 at = view.WorldToPixel(entering->gameObject()->position().xy());
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    ASSERT_TRUE(x >= 0 && x < kW && y >= 0 && y < kH);
    const size_t i = (static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4;
    EXPECT_EQ(px[i] + px[i + 1] + px[i + 2], 0) << "a piece shows above the board at (" << x << ", " << y << ")";
    game::EditorAutoModeControll::Reset();  // the session turned the automatic player on
    engine::Runtime::Reset();
    engine::PlayerPrefs::Close();
    engine::Screen::Reset();
}

// The rewarded play-item button sits in the top bar beside the missions, clear of the board and
// of the mission icons; pressed, its icon flies onto the board. TP_STAGE_SHOT=<dir> also writes
// playitem.png, playitem-flight.png and reward-notice.png for a look.
TEST(StageHud, PlayItemButtonSitsInTheTopBarAndItsIconFliesOntoTheBoard) {
    engine::Runtime::Reset();
    TempDir dir;
    engine::PlayerPrefs::Open(dir.path());
    constexpr int kW = 720, kH = 1280;
    engine::Screen::SetSize(kW, kH);
    app::PiecePainter::RegisterAll();
    game::StageSession::Begin(12, 3, false);
    engine::Runtime::Get().RunFrames(300);
    auto draw = [&](const char* name) {
        engine::OffscreenCanvas canvas(kW, kH);
        canvas.draw().Clear({0.08f, 0.1f, 0.16f, 1});
        app::StageHud::DrawStage(canvas.draw(), kW, kH);
        app::DesktopUi::Draw(canvas.draw(), kW, kH);
        if (const char* out = std::getenv("TP_STAGE_SHOT")) {
            EXPECT_TRUE(canvas.SavePng((std::filesystem::path(out) / name).string()));
        }
    };
    game::StageManager* stage = game::StageManager::GetInstance();
    ASSERT_NE(stage, nullptr);
    stage->ShowReward_PlayAdButton();
    engine::Runtime::Get().RunFrames(2);
    draw("playitem.png");
    // Its place in window pixels: inside the bar, right of the widest mission row (four slots).
    const engine::Rect bar = app::StageHud::Bar(kW, kH);
    const engine::GameObject* button = engine::ui::UiInspect::Find("PlayItemAds");
    ASSERT_NE(button, nullptr);
    const auto rect = button->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    ASSERT_TRUE(rect.has_value());
    const engine::Rect r = *rect;
    EXPECT_GE(r.x, kW / 2 + 0.2f * bar.width) << "clear of the mission icons";
    EXPECT_LE(r.x + r.width, bar.x + bar.width);
    const float top = static_cast<float>(kH) - (r.y + r.height);  // y down
    EXPECT_GE(top, bar.y);
    EXPECT_LE(static_cast<float>(kH) - r.y, bar.y + bar.height) << "above the board";

    // The advertisement after this one never loads.
    engine::AdMediation::SetLoadAnswer(engine::AdFormat::Rewarded, engine::AdMediation::LoadAnswer::StaysUnloaded);
    ASSERT_TRUE(engine::ui::UiInspect::Press("PlayItemAds"));
    engine::Runtime::Get().RunFrames(40);
    draw("playitem-flight.png");
    EXPECT_NE(engine::Runtime::Get().FindObjectOfType<game::RewardAdsGetItem>(), nullptr) << "the icon is flying";

    // With no advertisement ready the press brings the no-reward popup instead.
    engine::Runtime::Get().RunFrames(200);
    stage->ShowReward_PlayAdButton();
    engine::Runtime::Get().RunFrames(2);
    ASSERT_TRUE(engine::ui::UiInspect::Press("PlayItemAds"));
    engine::Runtime::Get().RunFrames(2);
    draw("reward-notice.png");
    EXPECT_TRUE(engine::ui::UiInspect::IsShown("Popup_NotRewardedAds/Panel/CloseButton"));
    engine::Runtime::Reset();
    engine::PlayerPrefs::Close();
    engine::Screen::Reset();
}

// A stage of two sections stacked: the tour starts on the lower one and glides up, so the
// upper section's pieces cross the top of the window. They pass beneath the display (its
// backdrop above the board and below it), while a picture that flies to the display, like a
// collected mission piece, is drawn over it.
TEST(StageHud, OtherSectionsPassBeneathTheDisplayAndFlightsToItOver) {
    engine::Runtime::Reset();
    TempDir dir;
    engine::PlayerPrefs::Open(dir.path());
    constexpr int kW = 360, kH = 640;
    engine::Screen::SetSize(kW, kH);
    app::PiecePainter::RegisterAll();
    game::StageSession::Begin(701, 1, false);
    const engine::Rect bar = app::StageHud::Bar(kW, kH);
    const engine::Rect below = app::StageHud::Below(kW, kH);
    ASSERT_GT(below.height, 0);
    auto inBar = [&](engine::Vec2 p) { return p.y >= 0 && p.y < bar.y + bar.height && p.x > 0 && p.x < kW; };
    bool crossing = false;
    for (int frame = 0; frame < 400 && !crossing; ++frame) {
        engine::Runtime::Get().Step();
        const game::TileManager* board = game::TileManager::GetInstance();
        if (!board || board->IsMultiCameraWorkEnd()) continue;
        const engine::RenderView view = app::StageHud::View(kW, kH);
        engine::Runtime::Get().ForEachLiveObject([&](engine::GameObject& g) {
            const auto* b = g.GetComponent<game::GameBlock>();
            if (b && g.activeInHierarchy() && inBar(view.WorldToPixel(g.position().xy()))) crossing = true;
        });
    }
    ASSERT_TRUE(crossing) << "no piece crossed the top of the window during the tour";

    // A flight on its way to the display's mission icons.
    engine::SpritePainters::Register("test", [](engine::Draw2D& d, const std::string&, const engine::PaintArgs& a) {
        d.FillRect(a.center, a.size, a.tint);
    });
    const engine::RenderView view = app::StageHud::View(kW, kH);
    const engine::Vec2 flightAt{bar.x + bar.width * 0.1f, bar.y + bar.height * 0.75f};
    engine::GameObject* flight = engine::GameObject::Create("Flight");
    flight->SetPosition({view.ScreenToWorld({flightAt.x, kH - flightAt.y}).x, view.ScreenToWorld({flightAt.x, kH - flightAt.y}).y, 0});
    auto* picture = flight->AddComponent<engine::SpriteRenderer>();
    picture->sprite = engine::Sprite::Make("test:flight");
    picture->size = {0.3f, 0.3f};
    picture->color = {1, 0, 1, 1};
    picture->sortingOrder = app::StageHud::kOverDisplayOrder + 100;

    auto draw = [&](bool stage) {
        engine::OffscreenCanvas canvas(kW, kH);
        canvas.draw().Clear({0, 0, 0, 1});
        if (stage) app::StageHud::DrawStage(canvas.draw(), kW, kH);
        else app::StageHud::Draw(canvas.draw(), kW, kH);
        return canvas.ReadRgba();
    };
    const auto whole = draw(true), displayOnly = draw(false);
    auto pixel = [](const std::vector<std::uint8_t>& px, int x, int y) {
        const size_t i = (static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4;
        return std::array<int, 3>{px[i], px[i + 1], px[i + 2]};
    };
    int differing = 0;
    for (const engine::Rect& r : {bar, below})
        for (int y = static_cast<int>(r.y) + 1; y < static_cast<int>(r.y + r.height) - 1; ++y)
            for (int x = 1; x < kW - 1; ++x) {
                const bool inFlight = std::abs(x - flightAt.x) < 12 && std::abs(y - flightAt.y) < 12;
                if (!inFlight && pixel(whole, x, y) != pixel(displayOnly, x, y)) ++differing;
            }
    EXPECT_EQ(differing, 0) << "pixels of the world show through the display";
    EXPECT_EQ(pixel(whole, static_cast<int>(flightAt.x), static_cast<int>(flightAt.y)), (std::array<int, 3>{255, 0, 255}));
    engine::Runtime::Reset();
    engine::PlayerPrefs::Close();
    engine::Screen::Reset();
}
