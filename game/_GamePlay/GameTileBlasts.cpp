// The cell's blasts: line, area and pattern bombs and their combinations, the rays they
// send and the routine that lets them go off one after another.

#include "_GamePlay/GameTile.h"

#include <algorithm>
#include <utility>

#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/BoardSound.h"
#include "_GamePlay/CameraWork.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_GamePlay/_MapEditor/MapEditor.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/SpriteMask.h"
#include "engine/Haptics.h"

namespace game {

namespace {
// The flood of the double colour bomb spreads in this order.
constexpr EDirection kFloodOrder[] = {EDirection::UP,      EDirection::LEFT,     EDirection::RIGHT,
                                      EDirection::DOWN,    EDirection::UP_LEFT,  EDirection::UP_RIGHT,
                                      EDirection::DOWN_LEFT, EDirection::DOWN_RIGHT};
// Length of a ray meant to run until the board stops it. The walks end at the first missing
// neighbour or cell outside the window, so 99 is only an upper bound.
constexpr int kToEdge = 99;

template <class Key>
bool HasKey(const std::vector<std::pair<Key, bool>>& table, const Key& key) {
    return std::any_of(table.begin(), table.end(), [&](const auto& e) { return e.first == key; });
}

// Overwrites the value in place when the key is already listed, so the entry keeps its position.
// Position matters because the wave routine lets the last matching path decide which flag changes.
template <class Key>
void Put(std::vector<std::pair<Key, bool>>& table, const Key& key, bool value) {
    for (auto& e : table)
        if (e.first == key) {
            e.second = value;
            return;
        }
    table.emplace_back(key, value);
}

bool PathHolds(const GameTile::TileList& path, const GameTile* cell) {
    return std::any_of(path.begin(), path.end(), [cell](const auto& h) { return h.get() == cell; });
}

// Ray lists by table: a ray that starts on a missing cell is left out.
class RayList {
public:
    void Add(EDirection direction, GameTile* start, int count) {
        if (start) rays.push_back(DirectionTile{direction, start, count});
    }
    std::vector<DirectionTile> rays;
};
}  // namespace

// With no board present, a non-null cell counts as inside, so rays are then bounded by neighbours
// and count alone.
bool GameTile::InWindow(const GameTile* cell) const {
    const TileManager* board = TileManager::GetInstance();
    return cell && (!board || board->IsPreViewTile(cell));
}

void GameTile::LaunchFish(EColor color, ECombine combine) {
    // The launching cell raises the count; the fish lowers it (or the launch, when no fish can
    // be made).
    BlockManager* manager = BlockManager::GetInstance();
    // Leaving before the count is raised matters: with no manager there is no fish, and so nothing
    // that would lower the count again.
    if (!manager) return;
    ++AnimationManager::AutoTargetBombCount;
    manager->ActiveAutoTargetBomb(this, color, combine);
}

void GameTile::RegisterBombPop(GameBlock* block) {
    if (block) RegisterBombPop(block->id, block->color);
}

// Refuses a second blast while one runs here, because the ray and wave tables belong to the cell
// and hold one blast at a time. A fish leaves before SetBombing, so it neither uses those tables
// nor marks the cell as bombing.
void GameTile::RegisterBombPop(EID id, EColor color) {
    if (IsBombing()) return;
    if (id == EID::FISH) {
        LaunchFish(color, ECombine::NONE);
        return;
    }
    SetBombing(true);
    if (AnimationManager* effects = AnimationManager::GetInstance()) effects->ShowBomb(id, color, this);
    // The tables must be filled before the routine starts, since the routine only reads waves and
    // paths that are already there.
    RegisterBombStartTile(id);
    if (StartCoroutine(BombCoroutine(ECombine::NONE)) == 0) {
        // A cell that cannot run the waves must not keep the board waiting.
        bombPopList.clear();
        jamTiles.clear();
        rocketJamTiles.clear();
        shieldDirectionTiles.clear();
        shieldTileLists.clear();
        SetBombing(false);
    }
}

// Same steps as the single-bomb version, but the combination is handed on to the routine, which
// treats ACTIVE_GREATBOMB differently when it deals its hits. If the routine cannot start, the
// tables are emptied and the bombing count released here, as the routine would have done at its
// end.
void GameTile::StartPatternBlast(ECombine combine, EColor color) {
    if (IsBombing()) return;
    SetBombing(true);
    if (AnimationManager* effects = AnimationManager::GetInstance()) effects->ShowBomb(combine, color, this);
    RegisterBombStartTile(combine);
    if (StartCoroutine(BombCoroutine(combine)) == 0) {
        bombPopList.clear();
        jamTiles.clear();
        rocketJamTiles.clear();
        shieldDirectionTiles.clear();
        shieldTileLists.clear();
        SetBombing(false);
    }
}

void GameTile::RegisterCombinePop(ECombine combine, EColor color) {
    const auto value = static_cast<std::int32_t>(combine);
    if (value <= 0 || value >= 20) return;
    BlockManager* manager = BlockManager::GetInstance();
    const bool jam = manager && manager->hasJamInCombine;
    // Lightning needs a normal block in this cell to start from; without one, or without a
    // manager, the combination does nothing.
    const auto lightning = [&](EID targetID) {
        if (GameBlock* bomb = NormalBlock(); bomb && manager) manager->RegisterRainbow(color, targetID, bomb, jam);
    };
    switch (combine) {
        case ECombine::RAINBOW_NORMAL: lightning(EID::NORMAL); return;
        case ECombine::RAINBOW_DIRECTION: lightning(EID::HORIZONTAL); return;
        case ECombine::RAINBOW_RHOMBUS: lightning(EID::RHOMBUS); return;
        case ECombine::RAINBOW_X: lightning(EID::X); return;
        case ECombine::RAINBOW_FISH: lightning(EID::FISH); return;
        case ECombine::FISH_HORIZONTAL:
        case ECombine::FISH_VERTICAL:
        case ECombine::FISH_RHOMBUS:
        case ECombine::FISH_X: LaunchFish(color, combine); return;
        case ECombine::FISH_FISH:
            if (!manager) return;
            // All three are counted before the first launch. If a launch fails and lowers the
            // count at once, it goes from 3 to 2 instead of touching 0 while two fish are still to
            // come.
            AnimationManager::AutoTargetBombCount += 3;
            for (int i = 0; i < 3; ++i) manager->ActiveAutoTargetBomb(this, color, ECombine::NONE);
            return;
        default: StartPatternBlast(combine, color); return;
    }
}

// Turns a bomb kind into rays of direction, start and count. The count includes the start when
// PathOf walks the ray: a count of 4 from the centre holds the centre and three cells beyond it.
// Rays starting on a missing neighbour drop out in RayList, and an unlisted kind gives an empty
// list.
std::vector<DirectionTile> GameTile::RaysOf(EID id) const {
    using D = EDirection;
    GameTile* c = const_cast<GameTile*>(this);
    GameTile* l = GetConnectTileOrNull(D::LEFT);
    GameTile* r = GetConnectTileOrNull(D::RIGHT);
    GameTile* d = GetConnectTileOrNull(D::DOWN);
    GameTile* u = GetConnectTileOrNull(D::UP);
    RayList out;
    switch (id) {
        case EID::HORIZONTAL:
            out.Add(D::LEFT, c, kToEdge);
            out.Add(D::RIGHT, c, kToEdge);
            break;
        case EID::VERTICAL:
            out.Add(D::UP, c, kToEdge);
            out.Add(D::DOWN, c, kToEdge);
            break;
        // The paths together cover the cells at most three steps from the centre, counting
        // sideways plus up or down. The centre rays give (3,0), the diagonals (1,1), and the rays
        // from the four neighbours fill cells such as (1,2) and (2,1).
        case EID::RHOMBUS:
            for (D dir : {D::UP, D::DOWN, D::LEFT, D::RIGHT}) out.Add(dir, c, 4);
            for (D dir : {D::UP_LEFT, D::UP_RIGHT, D::DOWN_LEFT, D::DOWN_RIGHT}) out.Add(dir, c, 2);
            out.Add(D::UP, l, 3);
            out.Add(D::DOWN, l, 3);
            out.Add(D::UP, r, 3);
            out.Add(D::DOWN, r, 3);
            out.Add(D::LEFT, d, 3);
            out.Add(D::RIGHT, d, 3);
            out.Add(D::LEFT, u, 3);
            out.Add(D::RIGHT, u, 3);
            break;
        case EID::X:
            for (D dir : {D::UP_LEFT, D::UP_RIGHT, D::DOWN_LEFT, D::DOWN_RIGHT}) out.Add(dir, c, kToEdge);
            break;
        // A count of 2 puts the centre and one cell on each path, so the hits land on the eight
        // surrounding cells.
        case EID::FIZZ:
            for (D dir : {D::UP, D::DOWN, D::LEFT, D::RIGHT, D::UP_LEFT, D::UP_RIGHT, D::DOWN_LEFT, D::DOWN_RIGHT})
                out.Add(dir, c, 2);
            break;
        default: break;
    }
    return out.rays;
}

std::vector<DirectionTile> GameTile::RaysOf(ECombine combine) const {
    using D = EDirection;
    GameTile* c = const_cast<GameTile*>(this);
    GameTile* l = GetConnectTileOrNull(D::LEFT);
    GameTile* r = GetConnectTileOrNull(D::RIGHT);
    GameTile* d = GetConnectTileOrNull(D::DOWN);
    GameTile* u = GetConnectTileOrNull(D::UP);
    const auto beyond = [](GameTile* cell, D dir) { return cell ? cell->GetConnectTileOrNull(dir) : nullptr; };
    const D straight[] = {D::UP, D::DOWN, D::LEFT, D::RIGHT};
    const D diagonal[] = {D::UP_LEFT, D::UP_RIGHT, D::DOWN_LEFT, D::DOWN_RIGHT};
    RayList out;
    switch (combine) {
        case ECombine::CROSS:
            for (D dir : straight) out.Add(dir, c, kToEdge);
            break;
        case ECombine::ASTERISK:
        case ECombine::ACTIVE_ASTERISK:
            for (D dir : straight) out.Add(dir, c, kToEdge);
            for (D dir : diagonal) out.Add(dir, c, kToEdge);
            break;
        case ECombine::BIG_CROSS:
            for (D dir : straight) out.Add(dir, c, kToEdge);
            out.Add(D::UP, l, kToEdge);
            out.Add(D::DOWN, l, kToEdge);
            out.Add(D::UP, r, kToEdge);
            out.Add(D::DOWN, r, kToEdge);
            out.Add(D::RIGHT, d, kToEdge);
            out.Add(D::LEFT, d, kToEdge);
            out.Add(D::LEFT, u, kToEdge);
            out.Add(D::RIGHT, u, kToEdge);
            break;
        // The straight rays of count 1 bring the four neighbours into the waves, but their own
        // paths hold only the centre. The neighbours are hit because each is also the start of two
        // diagonal paths listed below, so neither group can be dropped alone.
        case ECombine::BIG_X:
            for (D dir : straight) out.Add(dir, c, 1);
            for (D dir : diagonal) out.Add(dir, c, kToEdge);
            out.Add(D::UP_LEFT, l, kToEdge);
            out.Add(D::DOWN_LEFT, l, kToEdge);
            out.Add(D::UP_RIGHT, r, kToEdge);
            out.Add(D::DOWN_RIGHT, r, kToEdge);
            out.Add(D::DOWN_LEFT, d, kToEdge);
            out.Add(D::DOWN_RIGHT, d, kToEdge);
            out.Add(D::UP_LEFT, u, kToEdge);
            out.Add(D::UP_RIGHT, u, kToEdge);
            break;
        // One step larger than the single RHOMBUS: counts of 5, 3 and 4 cover the cells at most
        // four steps from the centre, with (2,2) coming from the diagonals and (1,3) from a
        // neighbour's ray.
        case ECombine::BIG_RHOMBUS:
        case ECombine::ACTIVE_GREATBOMB:
            for (D dir : straight) out.Add(dir, c, 5);
            for (D dir : diagonal) out.Add(dir, c, 3);
            out.Add(D::UP, l, 4);
            out.Add(D::DOWN, l, 4);
            out.Add(D::UP, r, 4);
            out.Add(D::DOWN, r, 4);
            out.Add(D::LEFT, d, 4);
            out.Add(D::RIGHT, d, 4);
            out.Add(D::LEFT, u, 4);
            out.Add(D::RIGHT, u, 4);
            break;
        case ECombine::X_X: {
            for (D dir : straight) out.Add(dir, c, kToEdge);
            for (D dir : diagonal) out.Add(dir, c, kToEdge);
            GameTile* uu = beyond(u, D::UP);
            GameTile* dd = beyond(d, D::DOWN);
            GameTile* rr = beyond(r, D::RIGHT);
            GameTile* ll = beyond(l, D::LEFT);
            out.Add(D::RIGHT, uu, 1);
            out.Add(D::LEFT, uu, 1);
            out.Add(D::RIGHT, dd, 1);
            out.Add(D::LEFT, dd, 1);
            out.Add(D::UP, rr, 1);
            out.Add(D::DOWN, rr, 1);
            out.Add(D::UP, ll, 1);
            out.Add(D::DOWN, ll, 1);
            break;
        }
        // A single ray without direction stands for the flood. RegisterBombStartTile sends it to
        // RegisterDoubleBombTile, and the wave routine recognises it by a table of exactly one
        // entry.
        case ECombine::RAINBOW_RAINBOW: out.Add(D::NONE, c, kToEdge); break;
        default: break;
    }
    return out.rays;
}

// Lists each ray twice, once with its jam flag and once with its open flag, because the two change
// independently while the waves run. Rays already listed keep their flag here, whereas the
// combination version overwrites it. Jam starts on a path only when this cell itself is free jam.
void GameTile::RegisterBombStartTile(EID id) {
    const std::vector<DirectionTile> dTiles = RaysOf(id);
    if (id == EID::RHOMBUS) BoardSound::Play("BombCircle");
    // Without rays no waves are built. The routine still runs, finds nothing to hit and releases
    // the cell.
    if (dTiles.empty()) return;
    const bool onJam = IsFreeJam();
    for (const DirectionTile& ray : dTiles)
        if (!HasKey(jamTiles, ray)) jamTiles.emplace_back(ray, onJam);
    for (const DirectionTile& ray : dTiles)
        if (!HasKey(shieldDirectionTiles, ray)) shieldDirectionTiles.emplace_back(ray, true);
    RegisterBombTile(dTiles);
}

void GameTile::RegisterBombStartTile(ECombine combine) {
    const std::vector<DirectionTile> dTiles = RaysOf(combine);
    if (dTiles.empty()) return;
    const BlockManager* manager = BlockManager::GetInstance();
    const bool combineJam = manager && manager->hasJamInCombine;
    // The flood has no paths, so its single entry in each table is the signal itself. Jam gets an
    // entry only when the combined pieces carried it; the shield entry is put in regardless,
    // because the routine hits cells directly when that table has size 1. The other patterns list
    // at least two rays and so don't take that branch.
    if (combine == ECombine::RAINBOW_RAINBOW) {
        const DirectionTile flood{EDirection::NONE, this, kToEdge};
        if (combineJam) Put(jamTiles, flood, true);
        Put(shieldDirectionTiles, flood, true);
        RegisterDoubleBombTile(dTiles);
        return;
    }
    const bool jam = combineJam || IsFreeJam();
    for (const DirectionTile& ray : dTiles) {
        Put(jamTiles, ray, jam);
        Put(shieldDirectionTiles, ray, true);
    }
    RegisterBombTile(dTiles);
}

// Collects at most `count` cells, beginning with the start itself, and stops at the first gap or
// cell outside the window instead of skipping over it. A ray UP with count 3 gives its start and
// the two cells above. A start outside the window gives an empty path.
GameTile::TileList GameTile::PathOf(const DirectionTile& ray) const {
    TileList path;
    GameTile* cell = ray.tile.get();
    const TileManager* board = TileManager::GetInstance();
    for (int step = 0; step < ray.count && cell && (!board || board->IsPreViewTile(cell)); ++step) {
        path.emplace_back(cell);
        cell = cell->GetConnectTileOrNull(ray.direction);
    }
    return path;
}

void GameTile::RegisterBombTile(const std::vector<DirectionTile>& dTiles) {
    // A path is read from the ray alone (its start, direction and length) and the board holds
    // still within this call: a ray listed both for jam and for shields is walked once.
    const std::size_t firstJamPath = rocketJamTiles.size();
    // These pointers refer to entries of jamTiles, so that table must not grow or shrink before
    // the shield loop below is done. Position n here matches rocketJamTiles[firstJamPath + n],
    // which is how the shield loop finds a path already walked.
    std::vector<const DirectionTile*> jamRays;  // the ray of each path added here, in order
    for (const auto& [ray, jam] : jamTiles) {
        if (ray.direction == EDirection::NONE) continue;
        rocketJamTiles.emplace_back(PathOf(ray), jam);
        jamRays.push_back(&ray);
    }
    for (const auto& [ray, open] : shieldDirectionTiles) {
        if (ray.direction == EDirection::NONE) continue;
        const auto walked = std::find_if(jamRays.begin(), jamRays.end(), [&ray](const DirectionTile* r) { return *r == ray; });
        if (walked == jamRays.end())
            shieldTileLists.emplace_back(PathOf(ray), open);
        else
            shieldTileLists.emplace_back(rocketJamTiles[firstJamPath + static_cast<std::size_t>(walked - jamRays.begin())].first, open);
    }

    // The head of one travelling ray: the cell it has reached and how many steps it may still
    // take.
    struct Cursor {
        EDirection direction;
        GameTile* cell;
        int remaining;
    };
    std::vector<Cursor> cursors;
    TileList wave;
    for (const DirectionTile& ray : dTiles) {
        GameTile* start = ray.tile.get();
        if (ray.count < 1 || !start) continue;
        GameTile* next = start->GetConnectTileOrNull(ray.direction);
        if (!next || !InWindow(next)) continue;
        wave.emplace_back(next);
        cursors.push_back({ray.direction, next, ray.count - 1});
    }
    // The loop below begins with these same cells, so they fill both of the first two waves. On an
    // open board a ray of count 4 from cell 0 gives waves 1, 1, 2, 3, 4. Its path holds only cells
    // 0 to 3, so cell 4 is hit only if another path holds it.
    bombPopList.push_back(std::move(wave));
    for (;;) {
        TileList ring;
        std::vector<Cursor> following;
        for (const Cursor& k : cursors) {
            ring.emplace_back(k.cell);
            if (k.remaining < 1) continue;
            GameTile* next = k.cell->GetConnectTileOrNull(k.direction);
            if (next && InWindow(next)) following.push_back({k.direction, next, k.remaining - 1});
        }
        // Pushed even when empty, so a blast whose rays are all blocked at once still has two
        // empty waves and takes two intervals.
        bombPopList.push_back(std::move(ring));
        if (following.empty()) break;
        cursors = std::move(following);
    }
}

// Spreads outwards ring by ring, one wave per ring, with IsDoubleRainbow as the visited mark.
// Marking a cell when it is found, not when it is expanded, keeps it from being listed twice in a
// ring. A cell already carrying the mark is left out. From the corner of an open 3 by 3 board the
// waves hold 3, 5 and 0 cells.
void GameTile::RegisterDoubleBombTile(const std::vector<DirectionTile>& dTiles) {
    if (AnimationManager* effects = AnimationManager::GetInstance())
        effects->ShowBomb(ECombine::RAINBOW_RAINBOW, EColor::NONE, this);
    GameTile* centre = dTiles.empty() ? this : dTiles.front().tile.get();
    if (!centre) return;
    centre->IsDoubleRainbow = true;
    std::vector<GameTile*> frontier{centre};
    for (;;) {
        TileList wave;
        std::vector<GameTile*> next;
        for (GameTile* cell : frontier) {
            for (EDirection d : kFloodOrder) {
                GameTile* n = cell->GetConnectTileOrNull(d);
                if (!n || n->IsDoubleRainbow || !InWindow(n)) continue;
                n->IsDoubleRainbow = true;
                wave.emplace_back(n);
                next.push_back(n);
            }
        }
        bombPopList.push_back(std::move(wave));
        if (next.empty()) break;
        frontier = std::move(next);
    }
}

engine::Routine GameTile::BombCoroutine(ECombine combine) {
    co_await engine::WaitUntil([] { return AnimationManager::AnimCount == 0; });
    // Called once for the blast's own cell, before the waves, which start one step away from it.
    RegisterFloorPop();
    if (const PopupManager* popups = PopupManager::GetInstance(); popups && !popups->IsStageClear)
        engine::Haptics::PlaySoftImpact();

    for (size_t w = 0; w < bombPopList.size(); ++w) {
        const TileList wave = bombPopList[w];  // the hits below may start other blasts
        for (const auto& h : wave) {
            // Waves are kept across several waits, so a cell listed earlier may be gone by the
            // time its wave comes up.
            GameTile* cell = h.get();
            if (!cell) continue;

            // Jam travels along the paths; only the path marked at this cell changes.
            int marked = -1;
            bool haterMark = false, jamMark = false;
            // A cell may lie on several paths. Each jammed one spreads jam into it, but `marked`
            // ends up as the last path that set it, and only that path's flag changes after the
            // hits.
            for (size_t i = 0; i < rocketJamTiles.size(); ++i) {
                if (!PathHolds(rocketJamTiles[i].first, cell)) continue;
                if (rocketJamTiles[i].second) {
                    cell->RegisterJamPop();
                    if (cell->IsJamHateBlock()) {
                        haterMark = true;
                        marked = static_cast<int>(i);
                    }
                } else if (cell->IsFreeJam()) {
                    jamMark = true;
                    marked = static_cast<int>(i);
                }
            }
            if (jamTiles.size() == 1)
                for (const auto& [ray, jam] : jamTiles)
                    if (ray.direction == EDirection::NONE) cell->RegisterJamPop();

            // Read before the hits, since BombPop may remove the very piece that makes the cell
            // stop the blast.
            const bool antiBomb = cell->IsAntiBomb();
            int lastShield = -1;
            // The flood case: one hit per cell with no path lookup. lastShield stays -1, so an
            // anti-bomb piece closes nothing here.
            if (shieldDirectionTiles.size() == 1) {
                cell->BombPop();
            } else {
                for (size_t i = 0; i < shieldTileLists.size(); ++i) {
                    if (!PathHolds(shieldTileLists[i].first, cell)) continue;
                    // Recorded before the open test, so the path to be closed is the last one
                    // through this cell even if it is already closed.
                    lastShield = static_cast<int>(i);
                    // A closed path deals no more hits, though another open path through the same
                    // cell still does.
                    if (!shieldTileLists[i].second) continue;
                    // Six extra hits per open path, with the damage mark lowered after each. A
                    // cell on one open path therefore gets seven BombPop calls, and the mark is
                    // not lowered after the seventh.
                    if (combine == ECombine::ACTIVE_GREATBOMB) {
                        for (int k = 0; k < 6; ++k) {
                            cell->BombPop();
                            cell->IsDamagedThisTurn = false;
                        }
                    }
                    cell->BombPop();
                }
            }
            if (marked >= 0 && haterMark) rocketJamTiles[static_cast<size_t>(marked)].second = false;
            if (marked >= 0 && jamMark) rocketJamTiles[static_cast<size_t>(marked)].second = true;
            // Closing comes after the hits, so the anti-bomb cell takes its own share and only
            // cells in later positions of the waves are spared along this path.
            if (antiBomb && lastShield >= 0) shieldTileLists[static_cast<size_t>(lastShield)].second = false;
        }
        // Also waited after the last wave, so the cell counts as bombing for one more interval
        // before it is released.
        co_await engine::WaitForSeconds(kWaveInterval);
    }

    // The tables must be empty before the cell is released, because the next blast appends to them
    // and leftover paths would take part in it. SetBombing(false) therefore comes last.
    bombPopList.clear();
    rocketJamTiles.clear();
    shieldDirectionTiles.clear();
    shieldTileLists.clear();
    jamTiles.clear();
    SetBombing(false);
}

}  // namespace game
