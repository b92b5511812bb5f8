// The shipped practice tutorials: each is bound to a shipped stage, and the swap it asks for is
// one that stage's fixed pieces make work.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <memory>
#include <optional>
#include <string>

#include "_Module/DataContainer.h"
#include "_Module/ECombine.h"
#include "_Module/EItem.h"
#include "_Module/ETutorialCondition.h"
#include "_Module/StageMapCodec.h"
#include "_Module/TutoDataList.h"
#include "engine/Assets.h"

namespace game {

namespace {

using Codec = StageMapCodec;

// Builds the container on the first call and hands the same one to later callers, so InitData runs
// once per test program. Both tests read it through a const reference, which keeps one from
// changing what the other sees.
const DataContainer& Data() {
    static const std::unique_ptr<DataContainer> data = [] {
        auto d = std::make_unique<DataContainer>();
        d->InitData();
        return d;
    }();
    return *data;
}

// The cell is not stored here; it is the key of the map that holds the piece.
struct Piece {
    EID kind;
    int color;
};

// The normal-layer pieces the stage places with a fixed colour, by cell code.
std::map<int, Piece> FixedPieces(const StageMapData& d) {
    std::map<int, Piece> out;
    // Kinds are compared by enum value, so the filter relies on the normal-layer kinds being
    // numbered up to FISH. A piece with colour NONE is left out because no match can be counted on
    // from it. If two objects share a cell, the later one in decode order replaces the earlier.
    for (const auto& o : Codec::DecodeObjects(d))
        if (static_cast<int>(o.kind) <= static_cast<int>(EID::FISH) &&
            o.color != static_cast<int>(EColor::NONE))
            out[Codec::EncodeCell(o.cell)] = {o.kind, o.color};
    return out;
}

// Gives the item value that goes into the CombineOfSum sum; a kind outside the list counts as 0.
int ItemOf(EID kind) {
    switch (kind) {
        case EID::NORMAL: return static_cast<int>(EItem::NONE);
        case EID::HORIZONTAL: return static_cast<int>(EItem::HORIZONTAL_BOMB);
        case EID::VERTICAL: return static_cast<int>(EItem::VERTICAL_BOMB);
        case EID::RHOMBUS: return static_cast<int>(EItem::RHOMBUS_BOMB);
        case EID::X: return static_cast<int>(EItem::X_BOMB);
        case EID::COLOR_BOMB: return static_cast<int>(EItem::COLOR_BOMB);
        case EID::FISH: return static_cast<int>(EItem::FISH);
        default: return 0;
    }
}

// Longest straight run of one colour through cell (x, y) among the fixed pieces.
int RunThrough(const std::map<int, Piece>& pieces, int x, int y) {
    // An empty result stands for a negative coordinate or a cell without a fixed piece. It never
    // equals a real colour, so it also ends the counting loops below.
    const auto colorAt = [&](int cx, int cy) -> std::optional<int> {
        const auto it = pieces.find(Codec::EncodeCell({cx, cy}));
        if (cx < 0 || cy < 0 || it == pieces.end()) return std::nullopt;
        return it->second.color;
    };
    const auto own = colorAt(x, y);
    if (!own) return 0;
    int best = 0;
    // Row and column are counted apart and the longer one wins. With one colour at (1,0), (2,0)
    // and (3,0), a call for (2,0) counts itself, one to the right and one to the left, giving 3;
    // an L of two by two gives 2.
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        int n = 1;
        for (int k = 1; colorAt(x + k * dx, y + k * dy) == own; ++k) ++n;
        for (int k = 1; colorAt(x - k * dx, y - k * dy) == own; ++k) ++n;
        best = std::max(best, n);
    }
    return best;
}

}  // namespace

TEST(PracticeTutorialData, EveryTutorialBelongsToAShippedStageAndHasSteps) {
    const auto table = TutoDataList::Load(engine::Assets::ReadText("PracticeTutorialData").value_or(""),
                                          "PracticeTutorialData");
    ASSERT_TRUE(table) << table.error;
    ASSERT_FALSE(table.value->tutoDatas.empty());
    for (const auto& t : table.value->tutoDatas) {
        EXPECT_EQ(Data().GetTutorialNumber(t.stage), t.id);
        // Stage -2 supplies the map to compare against: a tutorial whose stage yields that same
        // pointer fails.
        EXPECT_NE(Data().GetMapDataOrNULL(t.stage), Data().GetMapDataOrNULL(-2))
            << "stage " << t.stage << " has a file of its own";
        const auto* steps = Data().GetTutorialDataListOrNull(t.stage);
        ASSERT_NE(steps, nullptr) << "tutorial " << t.id;
        // Has to be fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(steps->pracTutoDatas.empty());
        EXPECT_EQ(steps->pracTutoDatas.back().condition, static_cast<int>(ETutorialCondition::SWAP))
            << "tutorial " << t.id << " ends with the move it teaches";
    }
}

// Replays the asked swaps on the fixed pieces alone. Pieces without a fixed colour are not in the
// map and cannot help, so a swap passes on what the stage guarantees and not on a lucky fill.
TEST(PracticeTutorialData, EveryAskedSwapWorksOnItsStage) {
    const auto table = TutoDataList::Load(engine::Assets::ReadText("PracticeTutorialData").value_or(""),
                                          "PracticeTutorialData");
    ASSERT_TRUE(table);
    const auto terms = nlohmann::json::parse(engine::Assets::ReadText("Localization/Terms").value_or("{}"));
    for (const auto& t : table.value->tutoDatas) {
        const StageMapData* stage = Data().GetMapDataOrNULL(t.stage);
        const auto* steps = Data().GetTutorialDataListOrNull(t.stage);
        ASSERT_TRUE(stage && steps);
        const auto size = Codec::BoardCells(Codec::DecodeMapSize(stage->mapSize));
        // The bounds are tested first because the tile index is meaningful only for a cell on the
        // board.
        const auto playable = [&](Codec::Cell c) {
            return c.x >= 0 && c.y >= 0 && c.x < size.width && c.y < size.height &&
                   Codec::DecodeTile(stage->tiles[Codec::TileIndex(c, size.width)]).kind != ETileKind::VOID;
        };

        for (const auto& step : steps->pracTutoDatas) {
            const std::string where = "tutorial " + std::to_string(t.id);
            EXPECT_TRUE(step.explanation == "null" || terms.contains(step.explanation))
                << where << ": \"" << step.explanation << "\" is no localisation term";
            EXPECT_TRUE(step.condition == 1 || step.condition == 2) << where;
            for (const auto code : step.highlightPosition)
                EXPECT_TRUE(playable(Codec::DecodeCell(code))) << where << ": highlight " << code;
            // The remaining checks read the swap fields, which matter for SWAP steps alone.
            if (step.condition != static_cast<int>(ETutorialCondition::SWAP)) continue;

            const auto from = Codec::DecodeCell(step.swapPosition);
            const auto d = StepOf(static_cast<EDirection>(step.swapDirection));
            ASSERT_TRUE(IsStraight(static_cast<EDirection>(step.swapDirection))) << where;
            const Codec::Cell to{from.x + d.dx, from.y + d.dy};
            ASSERT_TRUE(playable(from) && playable(to)) << where;

            // A fresh map for each step: a swap is judged on the stage's starting layout, not on
            // the board an earlier step would leave.
            auto pieces = FixedPieces(*stage);
            for (const auto& [code, piece] : pieces) {
                const auto c = Codec::DecodeCell(code);
                EXPECT_LT(RunThrough(pieces, c.x, c.y), 3)
                    << where << ": fixed pieces are never recoloured, so they must not start as a match";
            }
            const int a = Codec::EncodeCell(from), b = Codec::EncodeCell(to);
            // Fatal, since operator[] below would otherwise insert a default piece for a missing
            // cell and the test would judge a made-up board.
            ASSERT_TRUE(pieces.contains(a) && pieces.contains(b))
                << where << ": both swapped pieces are placed with a fixed colour";
            // Two special pieces may work without a run of three. The item values are summed, so
            // it makes no difference which of the two is dragged. A special piece swapped with a
            // NORMAL one still has to form a run.
            const bool combination =
                pieces[a].kind != EID::NORMAL && pieces[b].kind != EID::NORMAL &&
                CombineOfSum(ItemOf(pieces[a].kind) + ItemOf(pieces[b].kind)) != ECombine::NONE;
            std::swap(pieces[a], pieces[b]);
            // Checking the two swapped cells is enough: nothing else moved and no run of three
            // existed before, so a new run must pass through one of them.
            EXPECT_TRUE(combination || RunThrough(pieces, to.x, to.y) >= 3 ||
                        RunThrough(pieces, from.x, from.y) >= 3)
                << where << ": the swap makes neither a match nor a combination";
        }
    }
}

}  // namespace game
