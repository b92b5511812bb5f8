#include "app/StageScreenshot.h"

#include <cstdio>

#include "_GamePlay/StageSession.h"
#include "app/DesktopUi.h"
#include "app/PiecePainter.h"
#include "app/StageHud.h"
#include "engine/OffscreenCanvas.h"
#include "engine/RenderSystem.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace app {

bool StageScreenshot::Write(const std::string& file, int stage, long frames, std::uint32_t seed) {
    engine::Screen::SetSize(kWidth, kHeight);  // the camera fits itself to this screen
    PiecePainter::RegisterAll();
    game::StageSession::Begin(stage, seed, false);  // the board as a player finds it
    engine::Runtime::Get().RunFrames(frames);
    engine::OffscreenCanvas canvas(kWidth, kHeight);
    if (!canvas.ok()) {
        std::fprintf(stderr, "game: cannot draw offscreen\n");
        return false;
    }
    canvas.draw().Clear({0.08f, 0.1f, 0.16f, 1});
    engine::RenderSystem::DrawWorld(canvas.draw(), StageHud::View(kWidth, kHeight));
    StageHud::Draw(canvas.draw(), kWidth, kHeight);
    DesktopUi::Draw(canvas.draw(), kWidth, kHeight);
    std::string error;
    if (!canvas.SavePng(file, &error)) {
        std::fprintf(stderr, "game: screenshot not written: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace app
