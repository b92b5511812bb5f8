/*
 * Lays out and paints everything around the board for one window size. View turns the stage camera
 * into a render view, and the layout helpers take their pixels-per-unit scale from it, so bar,
 * backdrop and landing points grow and shrink with the board. Bar gives the top column, RowsOf
 * splits it into rows, and the position methods place icons, the move count and stars on those
 * rows. DrawStage paints the world in two passes with Draw between them. Draw shows either the
 * refusal panel or the display, reading its values from the stage's GameUI without changing them.
 */
#include "app/StageHud.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "_GamePlay/BonusGameUI.h"
#include "_GamePlay/GameUI.h"
#include "_GamePlay/GameScene.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/StageSession.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RenderSystem.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/SpritePainters.h"

namespace app {

using engine::Color;
using engine::Vec2;

namespace {
// Window pixels hidden at the top by a notch or rounded corners (none on the desktop).
float TopInset(int width, int height) {
    // The safe area describes the engine's own screen, so it says nothing about a target of
    // another size, which gets no inset.
    if (engine::Screen::width() != width || engine::Screen::height() != height) return 0;
    const engine::Rect safe = engine::Screen::safeArea();
    // The safe area is measured from the bottom up, so y + height is its top edge and the rest of
    // the height is hidden. With a height of 1280 and a safe area from 0 to 1220 the inset is 60.
    return std::clamp(static_cast<float>(height) - (safe.y + safe.height), 0.0f, static_cast<float>(height));
}
}  // namespace

engine::RenderView StageHud::View(int width, int height) {
    engine::RenderView v;
    v.pixelWidth = width;
    v.pixelHeight = height;
    const engine::Camera* cam = engine::Camera::main();
    // A window of zero height counts as square, which avoids a division by zero.
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1;
    const float byCamera = cam ? cam->orthographicSize : 6.67f;
    // orthoSize is half the visible height, and times the aspect it is half the visible width. At
    // an aspect of 0.5 the fit needs 3.75 / 0.5 = 7.5 units, so the view grows past a camera of
    // 6.67. The 0.01 floor keeps a zero width from dividing by zero.
    v.orthoSize = std::max(byCamera, kFitHalfWidth / std::max(aspect, 0.01f));
    v.center = cam ? cam->gameObject()->position().xy() : Vec2{0, 0};
    // The board shake: the scene is drawn moved by the offset.
    if (const engine::GameObject* shake = cam ? cam->gameObject()->FindChild(game::GameScene::kBoardShakeName) : nullptr)
        v.center = v.center - shake->localPosition().xy();
    return v;
}

engine::Rect StageHud::Bar(int width, int height) {
    const engine::RenderView view = View(width, height);
    const float ppu = view.PixelsPerUnit();
    const float w = static_cast<float>(width);
    // A wide window keeps a column as wide as the camera fit, centred by the return below; a
    // narrow one uses its full width.
    const float colW = std::min(w, 2 * kFitHalfWidth * ppu);
    const float inset = TopInset(width, height);
    // The bar ends just above the board's top edge; in a window taller than a phone the
    // extra height stays above the bar.
    const float boardTop = static_cast<float>(height) / 2 - kBoardTopAboveCamera * ppu;
    const float bottom = boardTop - kBarGap * ppu;
    // The inset takes height from the bar and leaves its bottom edge where it is. At 1280 pixels
    // high and 96 pixels per unit, boardTop is 419.2 and bottom 404.8; an inset of 60 leaves a bar
    // of 344.8 starting at y 60. If no room is left the height is 0, never negative.
    const float barH = std::clamp(std::min(kBarHeight * ppu, bottom - inset), 0.0f, static_cast<float>(height));
    return {(w - colW) / 2, std::max(inset, bottom - barH), colW, barH};
}

engine::Rect StageHud::Below(int width, int height) {
    const float ppu = View(width, height).PixelsPerUnit();
    const float h = static_cast<float>(height);
    // At 1280 pixels high and 96 pixels per unit this is 640 + 5.05 x 96 = 1124.8, leaving a strip
    // of 155.2. The clamp makes the strip's height 0 when the board reaches past the window, and
    // Draw then skips it.
    const float top = std::clamp(h / 2 + (kBoardBottomBelowCamera + kBarGap) * ppu, 0.0f, h);
    return {0, top, static_cast<float>(width), h - top};
}

namespace {
constexpr Color kBackdrop{0.05f, 0.06f, 0.1f, 1};

// The bonus stage's clock: the seconds left and the gold won over a bar that turns red.
void DrawBonus(engine::Draw2D& d, const game::BonusGameUI& bonus, float x0, float w, float y, float unit) {
    // The same width and left edge as the score bar, so the two line up.
    const float barW = w * 0.62f, barX = x0 + unit * 0.4f;
    d.FillRoundRect({barX + barW / 2, y}, {barW, unit * 0.32f}, unit * 0.16f, {0.2f, 0.22f, 0.3f, 1});
    const float fill = std::clamp(bonus.timeBarFill, 0.0f, 1.0f);
    const auto& c = bonus.timeBarColor;
    // Rectangles are placed by their centre, so the centre moves with the fill to hold the left
    // edge at barX: a bar of 400 filled to 0.25 is 100 wide and centred 50 from the left. An empty
    // bar draws no fill at all.
    if (fill > 0)
        d.FillRoundRect({barX + barW * fill / 2, y}, {barW * fill, unit * 0.32f}, unit * 0.16f,
                        {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f});
    const Color clock = bonus.isActiveClock ? Color{1, 0.3f, 0.25f, 1} : Color{1, 1, 1, 1};
    d.Text("Time " + bonus.timeCountText, {barX + barW + unit * 1.6f, y}, unit * 0.5f, clock);
    d.Text("Gold +" + bonus.goldCountText, {barX + barW + unit * 1.6f, y - unit * 0.9f}, unit * 0.45f,
           {1, 0.85f, 0.2f, 1});
}
}  // namespace

namespace {
// The rows of the top bar: the bar in window pixels, a row pitch and the size unit of its texts.
struct Rows {
    float x0, y0, w, v, unit;
};
Rows RowsOf(int width, int height) {
    const engine::Rect bar = StageHud::Bar(width, height);
    const float v = bar.height / 5.4f;  // rows spread over the bar's height
    // The smaller limit wins, so texts fit both the column's width and the row pitch. A bar of 720
    // x 404.8 has a pitch of about 75 and a unit of 60.
    return {bar.x, bar.y, bar.width, v, std::min(bar.width / 12, v)};
}
float MissionPitch(const Rows& r) { return r.unit * 1.6f; }
float ScoreBarWidth(const Rows& r) { return r.w * 0.62f; }
float ScoreBarX(const Rows& r) { return r.x0 + r.unit * 0.4f; }
float ScoreBarY(const Rows& r) { return r.y0 + r.v * 2.6f; }
}  // namespace

engine::Vec2 StageHud::MissionIconAt(int rank, int shown, int width, int height) {
    const Rows r = RowsOf(width, height);
    // Centres the row on the bar. With three icons and a pitch of 96 the first lies 96 left of the
    // middle, the others at 0 and +96. The max keeps an empty row from shifting the start to the
    // right.
    const float first = r.x0 + r.w / 2 - MissionPitch(r) * static_cast<float>(std::max(shown - 1, 0)) / 2;
    return {first + MissionPitch(r) * static_cast<float>(rank), r.y0 + r.v * 3.75f};
}

// Draw and StageHudAnchors both take the position from here, so a change moves the number and its
// landing point together.
engine::Vec2 StageHud::MoveCountAt(int width, int height) {
    const Rows r = RowsOf(width, height);
    return {r.x0 + r.w - r.unit * 1.5f, r.y0 + r.v * 1.55f};
}

engine::Vec2 StageHud::StarAt(int i, int width, int height) {
    const Rows r = RowsOf(width, height);
    // Stars 0, 1 and 2 sit at 45%, 72.5% and 100% of the bar's width.
    return {ScoreBarX(r) + ScoreBarWidth(r) * (0.45f + 0.275f * static_cast<float>(i)), ScoreBarY(r)};
}

// Takes the window's middle as origin and flips y, since pixels run down and world units up. In a
// 720 x 1280 window at 96 pixels per unit, pixel (720, 0) becomes about (3.75, 6.67). The camera's
// own position is left out because the result is local to it.
engine::Vec2 StageHud::CameraLocal(engine::Vec2 pixel, int width, int height) {
    const float ppu = View(width, height).PixelsPerUnit();
    if (ppu <= 0) return {0, 0};
    return {(pixel.x - static_cast<float>(width) / 2) / ppu, (static_cast<float>(height) / 2 - pixel.y) / ppu};
}

void StageHud::Draw(engine::Draw2D& d, int width, int height) {
    const game::StageManager* stage = game::StageManager::GetInstance();
    // Tested before the GameUI is looked up, so the reason is shown even when there is no display
    // to draw.
    if (const auto refusal = game::StageSession::Refusal()) {
        DrawRefusal(d, width, height, *refusal);
        return;
    }
    const game::GameUI* ui = stage ? stage->gameUI.get() : nullptr;
    if (!ui) return;
    const Rows r = RowsOf(width, height);
    const float x0 = r.x0, y0 = r.y0, w = r.w, v = r.v, unit = r.unit;
    const engine::Rect bar = Bar(width, height);
    const float barBottom = bar.y + bar.height;
    // Covers the full window width from the very top, including the inset and the sides of the
    // column, so no world picture from the first pass shows around the bar.
    d.FillRect({static_cast<float>(width) / 2, barBottom / 2}, {static_cast<float>(width), barBottom}, kBackdrop);
    const engine::Rect below = Below(width, height);
    if (below.height > 0)
        d.FillRect({below.x + below.width / 2, below.y + below.height / 2}, {below.width, below.height}, kBackdrop);
    const Color text{1, 1, 1, 1};
    const Color dim{0.7f, 0.75f, 0.85f, 1};

    // Stage and score on the left, the moves left on the right.
    d.Text(ui->stageNumberText.text, {x0 + unit * 0.4f, y0 + v * 0.6f}, unit * 0.5f, dim,
           engine::Draw2D::Align::Left);
    d.Text(ui->scoreText.text, {x0 + unit * 0.4f, y0 + v * 1.5f}, unit * 0.65f, text, engine::Draw2D::Align::Left);
    d.Text("Moves", {x0 + w - unit * 1.5f, y0 + v * 0.6f}, unit * 0.4f, dim);
    d.Text(ui->moveCountText.text, MoveCountAt(width, height), unit * 1.0f, text);
    // stage cannot be null here, because ui was reached through it.
    if (const game::BonusGameUI* bonus = stage->bonusGameUI.get()) DrawBonus(d, *bonus, x0, w, y0 + v * 3.2f, unit);

    // Score bar with its three stars.
    const float barW = ScoreBarWidth(r), barX = ScoreBarX(r), barY = ScoreBarY(r);
    d.FillRoundRect({barX + barW / 2, barY}, {barW, unit * 0.32f}, unit * 0.16f, {0.2f, 0.22f, 0.3f, 1});
    const float fill = std::clamp(ui->scoreBar, 0.0f, 1.0f);
    if (fill > 0)
        d.FillRoundRect({barX + barW * fill / 2, barY}, {barW * fill, unit * 0.32f}, unit * 0.16f,
                        {0.98f, 0.8f, 0.2f, 1});
    for (int i = 0; i < game::GameUI::kStars; ++i)
        d.FillCircle(StarAt(i, width, height), unit * 0.24f,
                     ui->starsLit[static_cast<size_t>(i)] ? Color{1, 0.85f, 0.1f, 1} : Color{0.35f, 0.35f, 0.4f, 1});

    // Missions in a row of their own: icon and count (a tick when done).
    std::vector<const game::GameUI::MissionSlot*> shown;
    // Hidden slots are dropped before ranks are given, so the row has no gaps. StageHudAnchors
    // counts ranks in the same way; the two must agree or pieces land on the wrong icon.
    for (const auto& slot : ui->missionSlots)
        if (slot.containerShown) shown.push_back(&slot);
    const int count = static_cast<int>(shown.size());
    for (int rank = 0; rank < count; ++rank) {
        const game::GameUI::MissionSlot* slot = shown[static_cast<std::size_t>(rank)];
        const float x = MissionIconAt(rank, count, width, height).x;
        d.FillRoundRect({x, y0 + v * 4.0f}, {unit * 1.4f, unit * 2.0f}, unit * 0.2f, {0.12f, 0.14f, 0.22f, 1});
        // A slot without a sprite still gets its panel and its count.
        if (slot->sprite)
            engine::SpritePainters::Paint(d, slot->sprite->id(),
                                          {MissionIconAt(rank, count, width, height), {unit * 1.15f, unit * 1.15f}, 0, {1, 1, 1, 1}});
        d.Text(slot->checkShown ? "OK" : slot->count.text, {x, y0 + v * 4.65f}, unit * 0.45f, text);
    }
}

void StageHud::DrawStage(engine::Draw2D& d, int width, int height) {
    const engine::RenderView view = View(width, height);
    // The first pass paints the orders below kOverDisplayOrder and the last one the rest. Both use
    // one view, so the two layers stay aligned.
    engine::RenderSystem::DrawWorld(d, view, std::numeric_limits<int>::min(), kOverDisplayOrder);
    Draw(d, width, height);
    engine::RenderSystem::DrawWorld(d, view, kOverDisplayOrder);
}

void StageHud::DrawRefusal(engine::Draw2D& d, int width, int height, const std::string& why) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float unit = std::min(w / 10, h / 20);
    const Color text{1, 1, 1, 1};
    const Color dim{0.7f, 0.75f, 0.85f, 1};
    const float ph = h * 0.3f;
    d.FillRoundRect({w / 2, h / 2}, {w * 0.9f, ph}, unit * 0.3f, {0.05f, 0.06f, 0.12f, 0.95f});
    const std::string title =
        "Stage " + std::to_string(game::StageManager::StageNumber) + " cannot be opened";
    d.Text(title, {w / 2, h / 2 - ph * 0.3f}, unit * 0.55f, text);
    // The reason (file and field) in lines that fit the panel.
    const auto perLine = static_cast<std::size_t>(std::max(16.0f, w * 0.85f / (unit * 0.3f * 0.55f)));
    float y = h / 2 - ph * 0.08f;
    std::size_t at = 0;
    // At most four lines are drawn and any text beyond them is left out. Each turn moves at past
    // at least one character, so the loop ends.
    for (int line = 0; line < 4 && at < why.size(); ++line, y += unit * 0.4f) {
        std::size_t end = std::min(why.size(), at + perLine);
        if (end < why.size()) {
            // Breaks at the last space that fits, or cuts the word if there is none after at. With
            // 16 per line, "goal count is missing here" breaks at index 13, giving "goal count
            // is", and the next line starts at 14.
            const std::size_t space = why.rfind(' ', end);
            if (space != std::string::npos && space > at) end = space;
        }
        d.Text(why.substr(at, end - at), {w / 2, y}, unit * 0.3f, dim);
        at = end < why.size() && why[end] == ' ' ? end + 1 : end;
    }
    d.Text("Going back...", {w / 2, h / 2 + ph * 0.38f}, unit * 0.3f, dim);
}

}  // namespace app
