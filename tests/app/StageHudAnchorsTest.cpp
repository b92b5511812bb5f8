/*
 * Plays a stage at two window sizes and compares where its objects send or hold things with where
 * the HUD's layout functions place the same things. StageHud::CameraLocal turns each layout
 * position into camera-relative units, so the two sides can be compared directly. Each pass resets
 * the runtime, opens preferences in a fresh folder and sets the screen size before the session
 * begins, then steps frames until a flight exists to measure.
 */
#include "app/StageHudAnchors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "_GamePlay/GameUI.h"
#include "_GamePlay/MissionItemRooting.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/StageSession.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "app/DesktopUi.h"
#include "app/EffectPainter.h"
#include "app/PiecePainter.h"
#include "app/StageHud.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/OffscreenCanvas.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/TempDir.h"

namespace {

game::MissionItemRooting* FlightInTheAir() {
    // The callback cannot end the walk, so the !found test keeps the first active flight from
    // being replaced by later ones. Null means none is active yet, and the caller steps another
    // frame.
    game::MissionItemRooting* found = nullptr;
    engine::Runtime::Get().ForEachLiveObject([&found](engine::GameObject& g) {
        if (auto* f = g.GetComponent<game::MissionItemRooting>(); f && g.activeInHierarchy() && !found) found = f;
    });
    return found;
}

void ExpectNear(engine::Vec2 a, engine::Vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

}  // namespace

// During a play the pieces collected for a mission fly to the icon their slot is drawn at, with
// that slot's picture; the remaining moves leave from the drawn move counter and reached stars
// burst on the drawn stars, in a phone-shaped window and in a square one. TP_STAGE_SHOT=<dir>
// also writes flights-WxH.png for a look.
TEST(StageHudAnchors, WhatFliesToTheDisplayMeetsItWhereItIsDrawn) {
    const std::pair<int, int> windows[] = {{720, 1280}, {1000, 1000}};
    for (const auto& [w, h] : windows) {
        const std::string what = std::to_string(w) + "x" + std::to_string(h);
        engine::Runtime::Reset();
        TempDir dir;
        engine::PlayerPrefs::Open(dir.path());
        engine::Screen::SetSize(w, h);
        app::PiecePainter::RegisterAll();
        app::EffectPainter::Register();
        app::StageHudAnchors::Install();
        game::StageSession::Begin(15, 1, true);  // three missions: two colours and a wooden box
        game::MissionItemRooting* flight = nullptr;
        // The cap turns a stage where nothing is ever collected into a failed assertion instead of
        // an endless loop.
        for (int frame = 0; frame < 3000 && !flight; ++frame) {
            engine::Runtime::Get().Step();
            flight = FlightInTheAir();
        }
        ASSERT_NE(flight, nullptr) << what << ": no piece flew to the display";
        const game::StageManager* stage = game::StageManager::GetInstance();
        const game::GameUI* ui = stage->gameUI.get();
        ASSERT_EQ(ui->missionSlots.size(), 4u);
        // MissionIconAt needs the number of icons shown. Of the four slots, index 2 must be on and
        // index 3 off for a count of three to fit.
        const int shown = 3;
        ASSERT_TRUE(ui->missionSlots[2].containerShown && !ui->missionSlots[3].containerShown) << what;

        const engine::Vec2 camera = engine::Camera::main()->gameObject()->position().xy();
        const auto slot = static_cast<std::size_t>(flight->_index);
        ASSERT_LT(flight->_index, shown);
        // The flight's end is a world position, so the camera's position comes off first: with the
        // camera at (5, 3), an end at (6, 7) compares as (1, 4).
        ExpectNear(flight->_EndPosition - camera,
                   app::StageHud::CameraLocal(app::StageHud::MissionIconAt(flight->_index, shown, w, h), w, h),
                   what + ": the flight's end");
        ASSERT_TRUE(flight->_mImage && flight->_mImage->sprite) << what << ": the flight has no picture";
        EXPECT_EQ(flight->_mImage->sprite, ui->missionSlots[slot].sprite) << what;

        // These anchors are compared by local position, so no camera offset is subtracted here.
        ExpectNear(ui->moveCountAnchor->localPosition().xy(),
                   app::StageHud::CameraLocal(app::StageHud::MoveCountAt(w, h), w, h), what + ": the move counter");
        for (int i = 0; i < game::GameUI::kStars; ++i)
            ExpectNear(ui->starAnchors[static_cast<std::size_t>(i)]->localPosition().xy(),
                       app::StageHud::CameraLocal(app::StageHud::StarAt(i, w, h), w, h), what + ": a star");

        // The pictures come after the checks because the 40 extra frames move the flight on.
        if (const char* out = std::getenv("TP_STAGE_SHOT")) {
            engine::Runtime::Get().RunFrames(40);  // the pieces on their way
            engine::OffscreenCanvas canvas(w, h);
            canvas.draw().Clear({0.08f, 0.1f, 0.16f, 1});
            app::StageHud::DrawStage(canvas.draw(), w, h);
            app::DesktopUi::Draw(canvas.draw(), w, h);
            EXPECT_TRUE(canvas.SavePng((std::filesystem::path(out) / ("flights-" + what + ".png")).string()));
        }
        game::EditorAutoModeControll::Reset();  // the session turned the automatic player on
        engine::Runtime::Reset();
        engine::PlayerPrefs::Close();
    }
    engine::Screen::Reset();
}
