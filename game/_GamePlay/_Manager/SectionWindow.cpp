/*
 * Decides which 9 x 9 part of a larger board is shown and moves it from section to section. The
 * shared state is the board's preViewMap_leftTopTile_matrix, the window's left-top cell: the
 * in-window tests, the sprite masks and the camera target are all derived from it. After changing
 * it, MaskWindow has to run for the cells to match, and SetCameraPosition for the view to follow.
 * GoNextMap jumps to the next entry of multimapOrder, while CheckRelicMultimap slides there step
 * by step behind the relics.
 */
#include "_GamePlay/_Manager/SectionWindow.h"

#include <algorithm>

#include "_GamePlay/CameraWork.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/BigObject.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_GameBlock/Tablet.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "engine/SpriteMask.h"
#include "_Module/StageMapCodec.h"

namespace game {

namespace {
constexpr int kSection = StageMapCodec::kSectionCells;
}  // namespace

Vector2Int SectionWindow::LeftTopOf(int code) {
    const StageMapCodec::Cell c = StageMapCodec::SectionLeftTop(StageMapCodec::DecodeSection(code));
    return {c.x, c.y};
}

// Both ends are inclusive, which gives nine cells a side: with the left-top at 9, columns 9 to 17
// are inside and 18 is not.
bool SectionWindow::IsPreViewPosition(Vector2Int m) const {
    const Vector2Int lt = board_.preViewMap_leftTopTile_matrix;
    return lt.x <= m.x && m.x <= lt.x + 8 && lt.y <= m.y && m.y <= lt.y + 8;
}

bool SectionWindow::IsPreViewTile(const GameTile* cell) const { return cell && IsPreViewPosition(cell->Matrix()); }

// Walks the whole board, not just the window, because cells that have just left the window must
// have their mask switched off.
void SectionWindow::MaskWindow() {
    for (const auto& h : board_.tileDictionary.Ordered())
        if (GameTile* cell = h.get())
            if (auto* mask = cell->gameObject()->GetComponent<engine::SpriteMask>())
                mask->SetEnabled(cell->TileKind() != ETileKind::VOID && IsPreViewTile(cell));
}

int SectionWindow::GetPreViewTile(int tileKind) const {
    int n = 0;
    for (const auto& h : board_.tileDictionary.Ordered())
        if (GameTile* cell = h.get(); cell && IsPreViewTile(cell) && static_cast<int>(cell->TileKind()) == tileKind) ++n;
    return n;
}

void SectionWindow::SetCameraPosition() {
    CameraWork* camera = board_.mainCamera.get();
    if (!camera) return;
    const Vector2Int lt = board_.preViewMap_leftTopTile_matrix;
    // Adding 4 aims at the middle of the nine cells: a left-top of (9, 0) centres on column 13,
    // row 4. Rows count downwards while world y grows upwards, hence the negated row.
    camera->Move(board_.tileStartPosition.x + board_.tileSize.x * static_cast<float>(lt.x + 4),
                 board_.tileStartPosition.y + board_.tileSize.y * static_cast<float>(-lt.y - 4) + 1.3f, 1.0f);
}

void SectionWindow::StartMultiCameraWork() {
    board_.isMultiCameraWorkEnd = false;
    // Without a camera or a section there is nothing to tour; the map-setting state must not wait.
    if (!board_.mainCamera || board_.multimapOrder.empty() || board_.StartCoroutine(MultiCameraWorkRoutine()) == 0)
        board_.isMultiCameraWorkEnd = true;
}

engine::Routine SectionWindow::MultiCameraWorkRoutine() {
    // Here the section code is split directly: 12 is section column 1 and section row 2, and the 4
    // picks the middle column of that section.
    const auto x = [this](int n) { return board_.tileStartPosition.x + board_.tileSize.x * static_cast<float>(n / 10 * kSection + 4); };
    const auto row = [](int n) { return static_cast<float>(n % 10 * kSection); };
    // StartMultiCameraWork starts this only with a non-empty order, since back() on an empty
    // vector is undefined.
    const int last = board_.multimapOrder.back();
    if (CameraWork* camera = board_.mainCamera.get())
        camera->SetPosition(x(last), board_.tileStartPosition.y + board_.tileSize.y * (-row(last) - 5));
    // A copy, because the routine is suspended between glides and a change to the board's own
    // vector would invalidate the iterators.
    const std::vector<int> order = board_.multimapOrder;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        // Fetched again on each pass, as the camera may have been destroyed during the wait; the
        // loop then breaks and the end flag is still set below.
        CameraWork* camera = board_.mainCamera.get();
        if (!camera) break;
        camera->Move(x(*it), board_.tileStartPosition.y + board_.tileSize.y * (-row(*it) - 4) + 1.3f, 1.0f,
                     /*resumeTurnLoop=*/false);
        // A camera destroyed mid-glide never clears the flag.
        co_await engine::WaitUntil([this] { return !CameraWork::IsMoving || !board_.mainCamera; });
    }
    board_.isMultiCameraWorkEnd = true;
}

void SectionWindow::GoNextMap() {
    // On the last section the index plus one equals the size, so nothing changes: with three
    // sections the step from index 2 is refused.
    if (!board_.IsMultiMap() || board_.preMapNumber < 0 || board_.preMapNumber + 1 >= static_cast<int>(board_.multimapOrder.size())) return;
    ++board_.preMapNumber;
    const int n = board_.multimapOrder[static_cast<size_t>(board_.preMapNumber)];
    board_.preViewMap_leftTopTile_matrix = LeftTopOf(n);
    MaskWindow();
    SetCameraPosition();
}

// Only a tablet's left-top cell is tested, so one that merely reaches into the window from outside
// does not count.
bool SectionWindow::IsTabletInPreViewTile() const {
    for (const auto& h : board_.tablets)
        if (const Tablet* t = h.get(); t && IsPreViewPosition(t->leftTopPosition)) return true;
    return false;
}

bool SectionWindow::IsBigObjInPreViewTile(EID kind) const {
    for (const auto& [big, pieces] : board_.bigObjectDictionary)
        if (const BigObject* b = big.get(); b && b->ID == kind && IsPreViewPosition(b->leftTopPosition)) return true;
    return false;
}

// Moves the window by at most one axis per call, rows before columns, and answers true only when
// this call's slide brought it to or past the next section's corner. Without a next section, a
// relic in the window or a slide it answers false.
bool SectionWindow::CheckRelicMultimap(EID kind) {
    if (kind != EID::DROP_RELIC1 && kind != EID::DROP_RELIC2 && kind != EID::DROP_RELIC3) return false;
    if (board_.preMapNumber < 0 || board_.preMapNumber + 1 >= static_cast<int>(board_.multimapOrder.size())) return false;
    const int n = board_.multimapOrder[static_cast<size_t>(board_.preMapNumber + 1)];
    const Vector2Int next = LeftTopOf(n);
    const int nextTop = next.y, nextLeft = next.x;
    Vector2Int& window = board_.preViewMap_leftTopTile_matrix;

    std::vector<Vector2Int> relics;
    if (const BlockManager* blocks = BlockManager::GetInstance())
        for (const GameBlock* b : blocks->GetBlocksToUseID(kind))
            if (const GameTile* cell = b->Tile(); cell && IsPreViewTile(cell)) relics.push_back(cell->Matrix());
    if (relics.empty()) return false;
    const auto [minX, maxX] = std::minmax_element(relics.begin(), relics.end(), [](auto a, auto b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(relics.begin(), relics.end(), [](auto a, auto b) { return a.y < b.y; });

    // The window's edge follows the relics nearest the next section: the section above is
    // reached when they climb into the window's top rows, the one below when they sink into
    // its bottom rows (columns alike).
    const auto follow = [this](bool reached) {
        // The masks are refreshed in both cases. The camera moves only while the next section is
        // not reached; GoNextMap sets the exact corner and moves the camera itself.
        MaskWindow();
        if (!reached) SetCameraPosition();
        return reached;
    };
    if (window.y != nextTop) {
        // Testing the lowest relic means that all of them must be in the top four rows. With the
        // window at 9 and the lowest relic at 12, the window goes to 6 and shows rows 6 to 14. The
        // new top lies at least three rows higher, so no relic drops out of view.
        if (nextTop < window.y && maxY->y < window.y + 4) {
            window.y = maxY->y - 6;
            return follow(window.y <= nextTop);
        }
        // The mirror case uses the highest relic: with the window at 0 and that relic at 6, the
        // window goes to 4 and shows rows 4 to 12, leaving two rows above the relic.
        if (nextTop > window.y && minY->y > window.y + 5) {
            window.y = minY->y - 2;
            return follow(window.y >= nextTop);
        }
    }
    if (window.x != nextLeft) {
        if (nextLeft < window.x && maxX->x < window.x + 4) {
            window.x = maxX->x - 6;
            // The slide follows the relics and can overshoot, so arrival is tested with an
            // inequality rather than for the exact column.
            return follow(window.x <= nextLeft);
        }
        if (nextLeft > window.x && minX->x > window.x + 5) {
            window.x = minX->x - 2;
            return follow(window.x >= nextLeft);
        }
    }
    return false;
}

}  // namespace game
