/*
 * Runs the in-frame part of one obstacle turn: Act gathers handles to the pieces by kind, decides
 * which kinds act, grows lava and bandages, breaks finished faction groups and then lets single
 * pieces act. The lists are a snapshot, so pieces made on the way do not join them. Growth looks
 * for a cell through SearchTiers, NeighbourSearch and Passes, and MakePiece fills it. The static
 * counters in ObstacleLogic outlast the turn and rise with the lava and bandage hit points added
 * here, so a lower total next turn shows that some were taken off.
 */
#include "_GamePlay/_Manager/ObstacleTurn.h"

#include <algorithm>

#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/BoardSound.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/BombTimer.h"
#include "_GamePlay/_GameBlock/ObLavaCreator.h"
#include "_GamePlay/_GameBlock/ObstacleFaction.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/ObstacleLogic.h"
#include "_GamePlay/_Manager/ParticleManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace game {

namespace {

// Act fills a list for each of these before it reads one. A kind that Act asks for must stand
// here: a first ask later on would add to lists_ and could move the lists that GrowLava and
// GrowBandage hold by reference.
constexpr EID kGathered[] = {EID::LAVA,         EID::BANDAGE,       EID::CHAMELEON,    EID::TURN_BOX,
                             EID::DOUBLE,       EID::FACTION,       EID::TIMEBOMB_ICE, EID::TIMEBOMB_LAVA,
                             EID::CREATOR_LAVA, EID::CREATOR_BOMB};

const char* DirectionName(EDirection d) {
    switch (d) {
        case EDirection::UP: return "UP";
        case EDirection::LEFT: return "LEFT";
        case EDirection::RIGHT: return "RIGHT";
        case EDirection::DOWN: return "DOWN";
        default: return "";
    }
}

// Drops handles that read null before keep is asked, so keep may use its argument freely. The
// plain pointers are meant for use at once, not for keeping across steps that take pieces off.
template <class F>
std::vector<GameBlock*> Live(const ObstacleTurn::List& list, F&& keep) {
    std::vector<GameBlock*> out;
    for (const auto& ref : list)
        if (GameBlock* b = ref.get(); b && keep(b)) out.push_back(b);
    return out;
}

}  // namespace

// The board may be null; Passes then leaves out the barricade test.
ObstacleTurn::ObstacleTurn(BlockManager& blocks, TileManager* board) : blocks_(blocks), board_(board) {}

// Keeps handles instead of the plain pointers, since a piece may be gone by the time its kind
// acts.
ObstacleTurn::List ObstacleTurn::Gather(EID id) const {
    List out;
    for (GameBlock* b : blocks_.GetBlocksToUseID(id)) out.emplace_back(b);
    return out;
}

// Adds an empty list for a kind not met before. That may move the other lists, so a reference from
// here holds only until a new kind is asked for.
ObstacleTurn::List& ObstacleTurn::ListOf(EID id) {
    for (auto& [kind, list] : lists_)
        if (kind == id) return list;
    lists_.emplace_back(id, List{});
    return lists_.back().second;
}

// A kind keeps the place of its first entry, and step 9 works through the kinds in that order.
void ObstacleTurn::Enter(EID id) {
    if (!Acting(id)) actingOrder_.push_back(id);
}

bool ObstacleTurn::Acting(EID id) const {
    return std::find(actingOrder_.begin(), actingOrder_.end(), id) != actingOrder_.end();
}

// A missing neighbour counts as barred, so TimeBomb can hand over the result of
// GetConnectTileOrNull untested.
bool ObstacleTurn::IsBarred(GameTile* n) const {
    return !n || n->TileKind() == ETileKind::LADDER || n->TileKind() == ETileKind::VOID;
}

void ObstacleTurn::Act() {
    // 1. The pieces of the acting kinds, in registry order.
    for (EID id : kGathered) ListOf(id) = Gather(id);
    const auto all = [](GameBlock*) { return true; };

    // 2. Lava total, or the creators when the board has no lava.
    int lavaTotal = 0;
    // The total is in hit points, not pieces: two pieces with 1 and 2 make 3. Creators get their
    // turn only when no lava piece is left.
    const auto lava = Live(ListOf(EID::LAVA), all);
    for (GameBlock* b : lava) lavaTotal += b->hp;
    if (lava.empty() && !Live(ListOf(EID::CREATOR_LAVA), all).empty()) {
        Enter(EID::CREATOR_LAVA);
        LavaCreators();
    }

    // 3-4. Growth only while nothing was taken off since the last count.
    int bandageTotal = 0;
    for (GameBlock* b : Live(ListOf(EID::BANDAGE), all)) bandageTotal += b->hp;
    // With a count of 5, a total of 4 sets the count to 4 and lava rests this turn; a total of 5
    // lets it grow. With no lava and a count of 0 the kind is entered too, but GrowLava then finds
    // neither a source nor a piece to thicken.
    if (lavaTotal < ObstacleLogic::LavaCount) ObstacleLogic::LavaCount = lavaTotal;
    else Enter(EID::LAVA);
    if (bandageTotal < ObstacleLogic::BandageCount) ObstacleLogic::BandageCount = bandageTotal;
    else Enter(EID::BANDAGE);

    // 5.
    for (EID id : {EID::TIMEBOMB_ICE, EID::TIMEBOMB_LAVA, EID::CHAMELEON, EID::CREATOR_BOMB, EID::TURN_BOX, EID::DOUBLE}) {
        // Unlike lava and bandages, these kinds are entered only when a piece of theirs is live.
        if (Live(ListOf(id), all).empty()) continue;
        Enter(id);
        if (id == EID::TURN_BOX) BoardSound::Play("TurnSwitch");
    }

    // 6-8.
    if (Acting(EID::LAVA)) GrowLava();
    if (Acting(EID::BANDAGE)) GrowBandage();
    Factions();

    // 9. Pieces taken off earlier in this turn (lava over them, a bomb beside them) are skipped.
    for (EID kind : actingOrder_) {
        const List list = ListOf(kind);
        for (const auto& ref : list) {
            GameBlock* b = ref.get();
            // The id is tested as well as the handle, because a piece object set up again as
            // another kind no longer belongs to this list.
            if (!b || b->id != kind) continue;
            switch (kind) {
                case EID::TIMEBOMB_ICE:
                case EID::TIMEBOMB_LAVA: TimeBomb(b); break;
                case EID::CHAMELEON: chameleonActed_ = true; [[fallthrough]];
                case EID::TURN_BOX:
                case EID::DOUBLE: b->ActiveAbility(); break;
                // Lava, bandages and lava creators did their work in the steps above; they and the
                // bomb creators are in the order for those who read ActingKinds.
                default: break;
            }
        }
    }
    // 10.
    if (chameleonActed_) BoardSound::Play("ChangeChameleon");
}

// ---------------------------------------------------------------- lava creators and growth

void ObstacleTurn::LavaCreators() {
    // A creator hit during the move stops them all; the marks are cleared either way.
    if (!ObLavaCreator::MayGrow(Live(ListOf(EID::CREATOR_LAVA), [](GameBlock*) { return true; }))) return;
    const Found found = SearchTiers(ListOf(EID::CREATOR_LAVA), Search::LAVA, 3);
    if (!found.cell) return;
    // One hit point is added, so the counter goes up by one; when no piece could be made it stays.
    if (GameBlock* made = MakePiece(EID::LAVA, 1, found.cell, true)) {
        made->SetAnimTrigger("Scale");
        ++ObstacleLogic::LavaCount;
    }
}

// Adds one hit point to a random piece within the bounds, both included, and one to the counter
// with it. Answers false, with nothing changed, when no piece fits. Lava passes 1 and 1, so a
// piece goes from 1 to 2 and is not picked again.
bool ObstacleTurn::ThickenOne(List& pieces, int hpFrom, int hpTo, int& counter) {
    // hpFrom..hpTo: the hit points a piece may have to be thickened by one.
    const auto thin = Live(pieces, [&](GameBlock* b) { return b->hp >= hpFrom && b->hp <= hpTo; });
    if (thin.empty()) return false;
    GameBlock* pick = thin[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(thin.size())))];
    ++pick->hp;
    pick->ApplySprite();
    ++counter;
    return true;
}

// Up to a count of 20 lava spreads first and thickens only when no cell is found. Above it the
// order turns round: at 21, a piece with 1 hit point goes to 2, the count becomes 22 and no cell
// is taken; if no such piece is left, lava still tries to spread.
void ObstacleTurn::GrowLava() {
    List& lava = ListOf(EID::LAVA);
    if (ObstacleLogic::LavaCount > kLavaThickenAbove && ThickenOne(lava, 1, 1, ObstacleLogic::LavaCount)) return;
    const Found found = SearchTiers(lava, Search::LAVA, 3);
    if (!found.cell) {
        ThickenOne(lava, 1, 1, ObstacleLogic::LavaCount);
        return;
    }
    if (GameBlock* made = MakePiece(EID::LAVA, 1, found.cell, true)) {
        made->SetAnimTrigger("Scale");
        BoardSound::Play("LavaCreate");
        // The direction runs from the source to the new cell. Growth tries just the four straight
        // ones, each of which has a name in DirectionName.
        made->SetAnimBool(DirectionName(found.direction), true);
        ++ObstacleLogic::LavaCount;
    }
}

// Follows the same plan as GrowLava with its own threshold, but with two tiers, and the piece in
// the chosen cell is kept: both tiers ask for a normal-layer piece to be there.
void ObstacleTurn::GrowBandage() {
    List& bandages = ListOf(EID::BANDAGE);
    if (ObstacleLogic::BandageCount > kBandageThickenAbove &&
        ThickenOne(bandages, 0, kBandageMaxHp, ObstacleLogic::BandageCount))
        return;
    const Found found = SearchTiers(bandages, Search::BANDAGE, 2);
    if (!found.cell) {
        ThickenOne(bandages, 0, kBandageMaxHp, ObstacleLogic::BandageCount);
        return;
    }
    if (GameBlock* made = MakePiece(EID::BANDAGE, 1, found.cell, false)) {
        made->SetAnimTrigger("Scale");
        BoardSound::Play("BandageCreate");
        made->SetAnimBool(DirectionName(found.direction), true);
        ++ObstacleLogic::BandageCount;
    }
}

// A tier is tried over all the sources before the next one, so for lava an empty cell beside any
// source wins over a block beside another.
ObstacleTurn::Found ObstacleTurn::SearchTiers(const List& sources, Search search, int tiers) const {
    for (int tier = 1; tier <= tiers; ++tier)
        if (Found f = NeighbourSearch(sources, search, tier); f.cell) return f;
    return {};
}

// Tries each source's four straight neighbours in random order and takes the first that passes.
// With sources A, B and C where A and B have a passing neighbour and C has none, the answer is B's
// cell.
ObstacleTurn::Found ObstacleTurn::NeighbourSearch(const List& sources, Search search, int tier) const {
    Found found;
    for (const auto& ref : sources) {
        GameBlock* source = ref.get();
        GameTile* from = source ? source->Tile() : nullptr;
        // A source that is gone or stands on no cell has no neighbours to offer.
        if (!from) continue;
        std::vector<EDirection> left = {EDirection::LEFT, EDirection::RIGHT, EDirection::UP, EDirection::DOWN};
        while (!left.empty()) {
            const auto i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(left.size())));
            const EDirection d = left[i];
            GameTile* n = from->GetConnectTileOrNull(d);
            if (Passes(from, d, n, search, tier)) {
                // A later source's cell replaces an earlier one.
                found = {n, d};
                break;
            }
            // Each direction is drawn at most once, so the loop ends after four failures.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return found;
}

// The tiers for lava are an empty cell, then an uncovered normal block that can pop, then a bomb;
// for bandages, the last two, uncovered. Barred cells and barricades are tested for lava alone.
bool ObstacleTurn::Passes(GameTile* source, EDirection d, GameTile* n, Search search, int tier) const {
    if (!n) return false;
    GameBlock* normal = n->NormalBlock();
    const bool covered = n->GetTopBlockOrNull() != nullptr;
    const EBlockKind kind = normal ? blocks_.GetBlockKind(normal->id) : EBlockKind::NONE;
    if (search == Search::BANDAGE) {
        if (tier == 1) return normal && kind == EBlockKind::NORMAL && n->IsPopAble() && !covered;
        return normal && kind == EBlockKind::BOMB && !covered;
    }
    if (IsBarred(n)) return false;
    if (board_ && board_->CheckBarricade(source->Matrix(), d)) return false;
    if (tier == 1) return !normal && !covered;
    if (tier == 2) return normal && kind == EBlockKind::NORMAL && n->IsPopAble() && !covered;
    return normal && kind == EBlockKind::BOMB;
}

GameBlock* ObstacleTurn::MakePiece(EID id, int hp, GameTile* cell, bool replaceNormal) {
    if (!cell) return nullptr;
    // The piece is fetched before the cell is touched, so a failure leaves the old piece where it
    // was. The lava and bandage counters are left to the caller, who knows whether the piece
    // counts.
    GameBlock* made = blocks_.GetGameBlockOrNull(id);
    if (!made) return nullptr;
    if (replaceNormal)
        if (GameBlock* old = cell->NormalBlock()) {
            // It vanishes: no pop, no score, no mission.
            cell->RemoveBlock(old);
            old->Clear();
        }
    made->Setting(EColor::NONE, id, hp, 0);
    made->SetProperty(BoardDataSource::ObstacleData(id));
    made->ApplySprite();
    made->SetTile(cell);
    made->SetPosition(nullptr);
    return made;
}

// ---------------------------------------------------------------- factions and time bombs

void ObstacleTurn::Factions() {
    // The etc field holds the group number. One member with hit points left holds back its whole
    // group: 0, 0 and 1 wait, while 0, 0 and 0 break together and raise FactionCount by three.
    const List& pieces = ListOf(EID::FACTION);
    for (int group = 0; group <= ObstacleFaction::kLastGroup; ++group) {
        const auto members = Live(pieces, [group](GameBlock* b) { return b->id == EID::FACTION && b->etc == group; });
        if (members.empty()) continue;
        const bool alive = std::any_of(members.begin(), members.end(), [](GameBlock* b) { return b->hp != 0; });
        if (alive) continue;
        for (GameBlock* b : members) {
            // Raised before the break starts, so a break that ends at once cannot go below 0.
            ++AnimationManager::FactionCount;
            b->ActiveAbility();
        }
    }
}

void ObstacleTurn::TimeBomb(GameBlock* bomb) {
    GameTile* cell = bomb->Tile();
    if (!cell) return;
    // Read now because the bomb is cleared before the flag is last used.
    const bool ice = bomb->id == EID::TIMEBOMB_ICE;
    GameBlock* top = cell->GetTopBlockOrNull();
    if (BombTimer::CountDown(*bomb) != BombTimer::Step::GoOff) return;

    BoardSound::Play("TimeBomb");
    // Without a particle manager only the effect is missing; the blast goes on.
    if (ParticleManager* particles = ParticleManager::GetInstance()) {
        if (ice) particles->CreateActiveTimeIcePartice(cell->GetWorldPosition());
        else particles->CreateActiveTimeLavaPartice(cell->GetWorldPosition());
    }
    // An empty neighbour is taken too; a cover or an obstacle in the normal layer shields the
    // cell.
    const auto takes = [this](GameTile* n) {
        if (IsBarred(n) || n->GetTopBlockOrNull()) return false;
        GameBlock* normal = n->NormalBlock();
        return !(normal && blocks_.GetBlockKind(normal->id) == EBlockKind::OBSTACLE);
    };
    const int reach = ice ? 8 : 4;  // EDirection order: the straight ones first
    for (int d = 0; d < reach; ++d) {
        GameTile* n = cell->GetConnectTileOrNull(static_cast<EDirection>(d));
        if (!takes(n)) continue;
        // Ice lays a box over what stands in the cell, while lava replaces it and is counted only
        // when a piece was made.
        if (ice) {
            MakePiece(EID::INVISIBLE_BOX, 1, n, false);
        } else if (MakePiece(EID::LAVA, 1, n, true)) {
            ObstacleLogic::LavaCount += 1;
        }
    }
    // A cover already on the bomb's cell stays; a second cover would push it off its cell.
    if (ice && !top) MakePiece(EID::INVISIBLE_BOX, 1, cell, false);
    // The bomb leaves its cell before the lava that takes its place is made. That piece has 2 hit
    // points, so with four open neighbours the count rises by 4 + 2 = 6.
    cell->RemoveBlock(bomb);
    bomb->Clear();
    if (!ice && MakePiece(EID::LAVA, 2, cell, true)) ObstacleLogic::LavaCount += 2;
}

}  // namespace game
