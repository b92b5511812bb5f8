// The match and hint searches read the board through a SearchGrid. On many seeded boards with
// holes, ladders, gravity in every direction, tunnels, walls, obstacles of every layer,
// specials, blocks in motion and odd behaviour flags, they must answer exactly what the same
// searches answer when they ask every cell itself (SearchReference): the same hint, the same
// groups in the same order with their members in flood order, the same marks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/_GamePlay/BoardFixture.h"
#include "game/_GamePlay/_Manager/SearchReference.h"
#include "_GamePlay/BoardRevision.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/HintInfo.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/SearchGrid.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/_GamePlay/_Manager/SeededBoardEdits.h"
#include "engine/Runtime.h"

using namespace game;

namespace {

std::string Where(const GameBlock* b) {
    if (!b) return "none";
    if (!b->Tile()) return "nowhere";
    const Vector2Int m = b->Tile()->Matrix();
    return std::to_string(m.x) + "," + std::to_string(m.y);
}

std::string Describe(const std::shared_ptr<HintInfo>& h) {
    if (!h) return "no hint";
    std::string out = "item " + std::to_string(static_cast<int>(h->eItem)) + " combine " +
                      std::to_string(static_cast<int>(h->combine)) + " centre " + Where(h->centerBlock.get()) +
                      " dir " + std::to_string(static_cast<int>(h->centerBlockDirection)) + " mover " +
                      Where(h->moveBlock.get()) + " dir " + std::to_string(static_cast<int>(h->moveBlockDirection)) +
                      " blocks";
    for (const auto& b : h->blocks) out += " " + Where(b.get());
    return out;
}

bool SameHint(const std::shared_ptr<HintInfo>& a, const std::shared_ptr<HintInfo>& b) {
    if (!a || !b) return !a && !b;
    if (a->eItem != b->eItem || a->combine != b->combine || a->centerBlock.get() != b->centerBlock.get() ||
        a->moveBlock.get() != b->moveBlock.get() || a->centerBlockDirection != b->centerBlockDirection ||
        a->moveBlockDirection != b->moveBlockDirection || a->blocks.size() != b->blocks.size())
        return false;
    for (std::size_t i = 0; i < a->blocks.size(); ++i)
        if (a->blocks[i].get() != b->blocks[i].get()) return false;
    return true;
}

// What a match search leaves behind.
struct MatchResult {
    bool found = false;
    std::vector<std::vector<GameBlock*>> groups;
    std::vector<bool> marks;  // by registry entry
    bool operator==(const MatchResult&) const = default;
};

class SearchGridTest : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        blocks->Init();
        blocks->popAnswer = [this](bool isFirst) { return blocks->BlockManager::PopCheck(isFirst); };
        blocks->hintAnswer = [this] { return blocks->BlockManager::HintCheck() != nullptr; };
    }

    // A board of one or four sections with every kind of cell, piece and wall, built the way
    // the map-setting state builds it, then given new colours (the build removes matches) and
    // some blocks in motion or with flags a kind never has, so that every test of the cells
    // is met both ways.
    void BuildRandom(std::uint32_t seed) {
        engine::SeededRandom rng(seed);
        engine::Random::InitState(seed);
        const int sections = rng.Range(0, 10) < 7 ? 1 : 2;
        const int side = 9 * sections;
        const int colours = rng.Range(3, 7);
        static const char* const kLetters[] = {"r", "y", "g", "b", "p", "o"};
        std::string text = "colours:";
        for (int c = 0; c < colours; ++c) text += std::string(" ") + kLetters[c];
        text += "\n";
        if (sections == 2) text += "order: 0 1 10 11\n";
        const bool sideways = rng.Range(0, 4) == 0;
        static const char kDrops[] = {'^', '<', '>', 'v'};
        static const char* const kTop[] = {"JAIL", "ICE", "BANDAGE"};
        static const char* const kFloor[] = {"JAM", "GOLD"};
        static const char* const kSpecial[] = {"HORIZONTAL", "VERTICAL", "RHOMBUS", "X", "COLOR_BOMB", "FISH"};
        // Some boards have no special at all, so that plain matches and their scores decide.
        const int specials = 9 * rng.Range(0, 3) / 2;
        std::string objects;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const std::string at = std::to_string(x) + "," + std::to_string(y);
                const int kind = rng.Range(0, 100);
                std::string token = kind < 4 ? "#" : kind < 7 ? "L" : y == 0 && kind < 40 ? "S" : kind < 10 ? "E" : ".";
                if (sideways || rng.Range(0, 10) == 0) token += kDrops[rng.Range(0, 4)];
                token += rng.Range(0, 10) == 0 ? '_' : '-';
                text += (x ? " " : "") + token;
                const int roll = rng.Range(0, 100);
                const std::string colour = kLetters[rng.Range(0, colours)];
                if (roll < 6) objects += "@ " + at + " " + kTop[rng.Range(0, 3)] + "\n";
                else if (roll < 10) objects += "@ " + at + " " + kFloor[rng.Range(0, 2)] + "\n";
                else if (roll < 13) objects += "@ " + at + " BOX\n";
                else if (roll < 13 + specials) objects += "@ " + at + " " + kSpecial[rng.Range(0, 6)] + " " + colour + "\n";
                if (rng.Range(0, 100) < 4) objects += "@ " + at + " BARRICADE n 1 " + std::to_string(rng.Range(0, 2)) + "\n";
            }
            text += "\n";
        }
        // A fresh scene for every board: the old board's objects would slow every look-up.
        TearDown();
        SetUp();
        Build(text + objects);

        if (sections == 2) {
            const int x = rng.Range(0, 10), y = rng.Range(0, 10);
            board->SetPreViewLeftTopTileMatrix(rng.Range(0, 2) ? Vector2Int{x, y} : Vector2Int{9 * (x % 2), 9 * (y % 2)});
        }
        for (const auto& h : board->tileDictionary.Ordered())
            if (rng.Range(0, 100) < 2) h->SetExitTunnel(board->GetTileOrNull({rng.Range(0, side), rng.Range(0, side)}));
        for (const auto& h : blocks->blockList) {
            GameBlock* b = h.get();
            if (!b) continue;
            if (b->id == EID::NORMAL && rng.Range(0, 10) < 9) b->color = static_cast<EColor>(rng.Range(0, colours));
            b->isMoving = rng.Range(0, 100) < 3;
            b->isDropMoving = rng.Range(0, 100) < 3;
            b->IsDropped = rng.Range(0, 100) < 20;
            b->IsCombine = rng.Range(0, 100) < 3;
            b->IsMatchMark = rng.Range(0, 100) < 3;
            if (rng.Range(0, 100) < 6) seededboard::FlipBehaviourFlag(*b, rng);
        }
    }

    void Settle() { seededboard::Settle(*board, *blocks); }

    // The registered pieces, then every piece in the cells (a piece may have left the registry).
    std::vector<GameBlock*> Pieces() const {
        std::vector<GameBlock*> out;
        for (const auto& h : blocks->blockList) out.push_back(h.get());
        for (const auto& cell : board->tileDictionary.Ordered())
            if (cell)
                for (const auto& h : cell->blocks) out.push_back(h.get());
        return out;
    }
    std::vector<bool> Marks() const {
        std::vector<bool> out;
        for (const GameBlock* b : Pieces()) out.push_back(b && b->IsMatchMark);
        return out;
    }
    void SetMarks(const std::vector<bool>& marks) {
        const std::vector<GameBlock*> pieces = Pieces();
        for (std::size_t i = 0; i < marks.size() && i < pieces.size(); ++i)
            if (GameBlock* b = pieces[i]) b->IsMatchMark = marks[i];
    }
    // The reference search and ours, each from the marks the pieces have (the reference keeps
    // its marks to itself); the marks are left as ours set them.
    struct BothSearches {
        std::vector<bool> before;
        MatchResult want, have;
    };
    BothSearches SearchBoth(bool isFirst) {
        BothSearches r;
        r.before = Marks();
        blocks->popList.clear();
        searchref::ReferenceMatchSearch reference(*blocks);
        r.want = Take(reference.PopCheck(isFirst), &reference);
        r.have = Take(blocks->BlockManager::PopCheck(isFirst));
        return r;
    }
    // The groups in popList and the marks: the pieces' own, or those the reference search left.
    MatchResult Take(bool found, const searchref::ReferenceMatchSearch* reference = nullptr) {
        MatchResult r;
        r.found = found;
        for (const auto& g : blocks->popList) {
            auto& out = r.groups.emplace_back();
            for (const auto& b : g) out.push_back(b.get());
        }
        if (reference)
            for (const GameBlock* b : Pieces()) r.marks.push_back(reference->Marked(b));
        else
            r.marks = Marks();
        blocks->popList.clear();
        return r;
    }
    // The block a cell beside member k holds (any of the eight directions, one of the member's
    // colour first) when it is not in the group: the group with that member moved there.
    static GameBlock* MovedMember(const std::vector<GameBlock*>& group, std::size_t k) {
        const GameTile* cell = group[k]->Tile();
        if (!cell) return nullptr;
        GameBlock* other = nullptr;
        for (int d = 0; d < 8; ++d) {
            const GameTile* next = cell->GetConnectTileOrNull(static_cast<EDirection>(d));
            GameBlock* b = next ? next->NormalBlock() : nullptr;
            if (!b || std::find(group.begin(), group.end(), b) != group.end()) continue;
            if (b->color == group[k]->color) return b;
            if (!other) other = b;
        }
        return other;
    }
    static std::string Groups(const MatchResult& r) {
        std::string out = r.found ? "found:" : "none:";
        for (const auto& g : r.groups) {
            out += " [";
            for (const GameBlock* b : g) out += " " + Where(b);
            out += " ]";
        }
        return out;
    }
};

TEST_F(SearchGridTest, SearchesAnswerAsTheCellsThemselvesOnSeededBoards) {
    int hints = 0, combinations = 0, specials = 0, plain = 0, groups = 0, fourSections = 0;
    int accepted = 0, rejected = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        BuildRandom(seed);
        // Each board twice: as dealt, with blocks about to fall here and there, and settled (the
        // common case in play), where no block can fall: fall marks cleared, so that no full cell
        // takes a fall, and a block that could still fall into an empty cell made one that cannot.
        for (const bool settled : {false, true}) {
            if (settled) Settle();
            SCOPED_TRACE(settled ? "settled" : "as dealt");
            SCOPED_TRACE(Dump());

            const auto expected = searchref::ReferenceHintCheck(*blocks, board);
            const auto got = blocks->BlockManager::HintCheck();
            ASSERT_TRUE(SameHint(expected, got)) << "expected " << Describe(expected) << "\ngot " << Describe(got);
            if (got) {
                ++hints;
                if (got->combine != ECombine::NONE) ++combinations;
                if (got->eItem != EItem::NONE) ++specials;
                if (got->combine == ECombine::NONE && got->eItem == EItem::NONE) ++plain;
            }

            for (bool isFirst : {false, true}) {
                SCOPED_TRACE(isFirst ? "whole board" : "window");
                const std::vector<bool> before = Marks();
                blocks->popList.clear();
                searchref::ReferenceMatchSearch reference(*blocks);
                const MatchResult want = Take(reference.PopCheck(isFirst), &reference);
                const MatchResult have = Take(blocks->BlockManager::PopCheck(isFirst));
                ASSERT_EQ(Groups(have), Groups(want));
                ASSERT_TRUE(have == want) << "the marks differ";
                groups += static_cast<int>(have.groups.size());

                // A group handed in from outside a search: the first blocks of one colour.
                std::vector<GameBlock*> group;
                for (const auto& h : blocks->blockList)
                    if (h && group.size() < 5 && h->color == blocks->blockList.front()->color) group.push_back(h.get());
                const bool wantAccepted = reference.NormalPopCheck(group, isFirst);
                blocks->popList.clear();
                EXPECT_EQ(blocks->NormalPopCheck(group, isFirst), wantAccepted);
                blocks->popList.clear();

                // The groups the search accepted, and copies of them with one member moved a cell.
                for (const auto& found : have.groups) {
                    std::vector<std::vector<GameBlock*>> asked{found};
                    for (std::size_t k = 0; k < found.size(); ++k)
                        if (GameBlock* moved = MovedMember(found, k)) {
                            asked.push_back(found);
                            asked.back()[k] = moved;
                        }
                    for (const auto& g : asked) {
                        const bool want = reference.NormalPopCheck(g, isFirst);
                        blocks->popList.clear();
                        ASSERT_EQ(blocks->NormalPopCheck(g, isFirst), want) << Groups({true, {g}, {}});
                        blocks->popList.clear();
                        ++(want ? accepted : rejected);
                    }
                }
                SetMarks(before);
            }
        }
        if (board->map99Matrix.x == 2) ++fourSections;
    }
    // The boards met every kind of answer often enough to mean something.
    EXPECT_GT(hints, 200);
    EXPECT_GT(combinations, 20);
    EXPECT_GT(specials, 20);
    EXPECT_GT(plain, 20);
    EXPECT_GT(groups, 400);
    EXPECT_GT(fourSections, 50);
    EXPECT_GT(accepted, 400);
    EXPECT_GT(rejected, 400);
}

// The match search keeps its last answer and gives it again while nothing it reads has changed.
// Between searches one thing changes, each kind in turn, the way the game changes it; after
// every change the search must answer as the cells themselves, and a search repeated at once
// must answer the same again.
TEST_F(SearchGridTest, KeptMatchAnswersFollowEveryKindOfChange) {
    enum Change {
        COLOUR, KIND, MOVING, DROP_MOVING, COMBINE, MARK, DROPPED, SWAP_CELLS, REGISTRY, CELL_KIND,
        BEHAVIOUR, TUNNEL, WINDOW, CLEAR_MARKS, SET_AGAIN, DESTROY, STRAY, STRAY_BACK, NOTHING, KINDS
    };
    int replayedGroups = 0, changedAnswers = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        BuildRandom(seed);
        // Half the boards settled, where the window's masks answer for the groups.
        if (seed % 2 == 0) Settle();
        engine::SeededRandom rng(seed * 7919u);
        const auto anyBlock = [&]() -> GameBlock* {
            const auto& list = blocks->blockList;
            return list.empty() ? nullptr : list[static_cast<std::size_t>(rng.Range(0, static_cast<int>(list.size())))].get();
        };
        const int side = 9 * board->map99Matrix.x;
        const auto anyCell = [&] { return Cell(rng.Range(0, side), rng.Range(0, side)); };
        std::string last;
        std::vector<std::pair<engine::Handle<GameBlock>, engine::Handle<GameTile>>> strays;  // and the cells they left
        for (int step = 0; step < 3 * KINDS; ++step) {
            const auto change = static_cast<Change>(step % KINDS);
            SCOPED_TRACE("step " + std::to_string(step) + ", change " + std::to_string(change));
            const bool isFirst = step % 4 == 3;
            // The marks are cleared before every search, as the game does; the change comes
            // between the clear and the search.
            blocks->ClearPopCondition();
            if (GameBlock* b = anyBlock()) switch (change) {
                case COLOUR: b->Setting(static_cast<EColor>(rng.Range(0, 6)), b->id, b->hp, b->etc); break;
                case KIND: b->id = b->id == EID::NORMAL ? EID::COLOR_BOMB : EID::NORMAL; break;
                case MOVING: b->isMoving = !b->isMoving; break;
                case DROP_MOVING: b->isDropMoving = !b->isDropMoving; break;
                case COMBINE: b->IsCombine = !b->IsCombine; break;
                case MARK: b->IsMatchMark = !b->IsMatchMark; break;
                case DROPPED: b->IsDropped = !b->IsDropped; break;
                case SWAP_CELLS: seededboard::SwapCells(b, anyCell()); break;
                case REGISTRY: seededboard::Reregister(*blocks, b, rng); break;
                case CELL_KIND:
                    if (GameTile* cell = anyCell())
                        cell->Setting(cell->Matrix(), rng.Range(0, 3) ? ETileKind::NORMAL : ETileKind::VOID,
                                      static_cast<EDirection>(rng.Range(0, 4)));
                    break;
                case BEHAVIOUR: {
                    BlockProperty record = b->property;
                    bool* flags[] = {&record.moveProperty.Swap,       &record.moveProperty.Drop,
                                     &record.moveProperty.AnotherDrop, &record.moveProperty.AnotherSwap,
                                     &record.popProperty.ColorPop,    &record.popProperty.AnotherPop};
                    bool* flag = flags[rng.Range(0, 6)];
                    *flag = !*flag;
                    b->SetProperty(&record);
                    break;
                }
                case TUNNEL:
                    if (GameTile* cell = anyCell()) cell->SetExitTunnel(rng.Range(0, 2) ? anyCell() : nullptr);
                    break;
                case WINDOW:
                    if (board->map99Matrix.x == 2) board->SetPreViewLeftTopTileMatrix({rng.Range(0, 10), rng.Range(0, 10)});
                    break;
                case CLEAR_MARKS: blocks->ClearPopCondition(); break;
                case SET_AGAIN: {
                    // Set again as it is, which clears its mark: also a piece the registry lost.
                    GameTile* cell = anyCell();
                    GameBlock* piece = cell && cell->NormalBlock() && rng.Range(0, 2) ? cell->NormalBlock() : b;
                    piece->Setting(piece->color, piece->id, piece->hp, piece->etc);
                    break;
                }
                case DESTROY: {
                    // A piece or a whole cell destroyed where it stands: its handles read null
                    // once the frame's destroys have run, and nothing else tells.
                    GameTile* cell = anyCell();
                    if (!cell) break;
                    GameBlock* piece = cell->NormalBlock();
                    engine::GameObject::Destroy(piece && rng.Range(0, 2) ? piece->gameObject() : cell->gameObject());
                    engine::Runtime::Get().Step();
                    break;
                }
                case STRAY:
                    // Its cell field names another cell, while the stack of its old cell still
                    // holds it; the last search found it in its old cell.
                    if (GameTile* cell = anyCell()) {
                        strays.emplace_back(b, b->Tile());
                        b->SetTile(cell);
                    }
                    break;
                case STRAY_BACK:
                    // Back in the cell whose stack holds it, where it was found before.
                    if (!strays.empty()) {
                        if (GameBlock* stray = strays.back().first.get()) stray->SetTile(strays.back().second.get());
                        strays.pop_back();
                    }
                    break;
                case NOTHING:
                case KINDS: break;
            }
            const auto [before, want, have] = SearchBoth(isFirst);
            ASSERT_EQ(Groups(have), Groups(want)) << Dump();
            ASSERT_TRUE(have == want) << "the marks differ";
            // Again after a clear, with the pieces outside the registry as they were: unless the
            // search marked one of those, the kept answer is given again.
            blocks->ClearPopCondition();
            SetMarks(before);
            const MatchResult again = Take(blocks->BlockManager::PopCheck(isFirst));
            ASSERT_TRUE(again == want) << "a repeated search: " << Groups(again);
            replayedGroups += static_cast<int>(again.groups.size());
            if (!isFirst && Groups(have) != last) ++changedAnswers;
            if (!isFirst) last = Groups(have);
        }
    }
    // Repeated searches gave back groups, and the changes changed the answers.
    EXPECT_GT(replayedGroups, 100);
    EXPECT_GT(changedAnswers, 100);
}

// A piece the registry lost keeps its match mark through a search and the clear after it: one
// it had before, cleared then (by setting the piece again as it is, or by hand), or one the
// search gave it. The next search must see the piece as it stands.
TEST_F(SearchGridTest, KeptMatchAnswersSeeTheMarkOfAPieceOutsideTheRegistry) {
    enum Way { SET_AGAIN, BY_HAND, MARKED_BY_THE_SEARCH };
    int compared = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        for (const Way way : {SET_AGAIN, BY_HAND, MARKED_BY_THE_SEARCH}) {
            SCOPED_TRACE(seed);
            SCOPED_TRACE(way == SET_AGAIN ? "set again" : way == BY_HAND ? "cleared by hand" : "marked by the search");
            BuildRandom(seed);
            engine::SeededRandom rng(seed * 104729u);
            const int side = 9 * board->map99Matrix.x;
            GameBlock* piece = nullptr;
            for (int tries = 0; tries < 50 && !piece; ++tries)
                if (GameTile* cell = Cell(rng.Range(0, side), rng.Range(0, side)))
                    if (GameBlock* b = cell->NormalBlock(); b && b->id == EID::NORMAL) piece = b;
            if (!piece) continue;
            blocks->RemoveBlockFromList(piece);
            piece->IsMatchMark = way != MARKED_BY_THE_SEARCH;
            blocks->ClearPopCondition();
            blocks->popList.clear();
            Take(blocks->BlockManager::PopCheck(false));
            blocks->ClearPopCondition();  // the search's own marks undone: its answer holds again
            if (way == BY_HAND) piece->IsMatchMark = false;
            if (way == SET_AGAIN) piece->Setting(piece->color, piece->id, piece->hp, piece->etc);
            const auto [after, want, have] = SearchBoth(false);
            ASSERT_EQ(Groups(have), Groups(want)) << Dump();
            ASSERT_TRUE(have == want) << "the marks differ";
            ++compared;
        }
    }
    EXPECT_GT(compared, 150);
}

// The clear after a search undoes as many marks as the search set, but not the same ones: the
// search marked a piece outside the registry (which keeps its mark), and the clear took the mark
// of a registered piece marked before the search. The next search must see the marks as they
// stand.
TEST_F(SearchGridTest, KeptMatchAnswersAreNotGivenAfterAClearOfOtherMarks) {
    Build(".r .r .r .g .b");
    for (const auto& [x, colour] : {std::pair{0, EColor::RED}, {1, EColor::RED}, {2, EColor::RED}, {3, EColor::GREEN}})
        Cell(x, 0)->NormalBlock()->Setting(colour, EID::NORMAL, 1, 0);  // the build took the match away
    GameBlock* outside = Cell(2, 0)->NormalBlock();
    blocks->RemoveBlockFromList(outside);
    blocks->ClearPopCondition();
    Cell(4, 0)->NormalBlock()->IsMatchMark = true;  // not cleared before the search
    blocks->popList.clear();
    ASSERT_TRUE(blocks->BlockManager::PopCheck(false));
    ASSERT_TRUE(outside->IsMatchMark);
    blocks->ClearPopCondition();
    const auto [before, want, have] = SearchBoth(false);
    EXPECT_EQ(Groups(have), Groups(want));
    EXPECT_TRUE(have == want) << "the marks differ";
}

// Each shape the hint search tests for, drawn for a swap of the centre toward `ahead`: the
// centre block (b) and the red blocks at (cells ahead, cells to the clockwise side) from it.
// The board around them never matches, so the shape gives the answer.
struct HintShape {
    const char* name;
    std::vector<std::pair<int, int>> reds;
    EItem item;  // line bombs: the bomb when ahead is UP or DOWN
};

const HintShape kHintShapes[] = {
    {"square, mover from behind", {{1, 0}, {-1, 0}, {0, -1}, {1, -1}}, EItem::FISH},
    {"square, mover from the side", {{1, 0}, {0, 1}, {0, -1}, {1, -1}}, EItem::FISH},
    {"line of three across", {{1, 0}, {-1, 0}, {0, 1}}, EItem::NONE},
    {"five in a line", {{1, 0}, {2, 0}, {-1, 0}, {-2, 0}, {0, 1}}, EItem::COLOR_BOMB},
    {"corner, mover from behind", {{1, 0}, {2, 0}, {0, 1}, {0, 2}, {-1, 0}}, EItem::RHOMBUS_BOMB},
    {"corner, mover from the other side", {{1, 0}, {2, 0}, {0, 1}, {0, 2}, {0, -1}}, EItem::RHOMBUS_BOMB},
    {"tee, mover from behind", {{1, 0}, {2, 0}, {0, 1}, {0, -1}, {-1, 0}}, EItem::RHOMBUS_BOMB},
    {"four, mover from the side", {{1, 0}, {2, 0}, {-1, 0}, {0, 1}}, EItem::HORIZONTAL_BOMB},
    {"four, mover from the other side", {{1, 0}, {2, 0}, {-1, 0}, {0, -1}}, EItem::HORIZONTAL_BOMB},
    {"three and a square on the side", {{1, 0}, {2, 0}, {0, 1}, {0, -1}, {1, 1}}, EItem::FISH},
    {"three and a square on the other side", {{1, 0}, {2, 0}, {0, 1}, {0, -1}, {1, -1}}, EItem::FISH},
    {"three, mover from the side", {{1, 0}, {2, 0}, {0, 1}}, EItem::NONE},
    {"three, mover from the other side", {{1, 0}, {2, 0}, {0, -1}}, EItem::NONE},
    {"three, mover from behind", {{1, 0}, {2, 0}, {-1, 0}}, EItem::NONE},
};

EDirection Clockwise(EDirection d) {
    switch (d) {
        case EDirection::UP: return EDirection::RIGHT;
        case EDirection::RIGHT: return EDirection::DOWN;
        case EDirection::DOWN: return EDirection::LEFT;
        default: return EDirection::UP;
    }
}

TEST_F(SearchGridTest, EveryHintShapeInEveryDirectionAnswersAsTheCellsThemselves) {
    // Four sections with the window in their middle, so that every side of it has cells beyond.
    constexpr int kSide = 18, kLow = 4, kHigh = kLow + 8;
    enum Place { AHEAD_EDGE, SIDE_EDGE, ONE_OUT_AHEAD };
    for (const HintShape& shape : kHintShapes) {
        for (EDirection ahead : kStraightDirections) {
            for (Place place : {AHEAD_EDGE, SIDE_EDGE, ONE_OUT_AHEAD}) {
                SCOPED_TRACE(std::string(shape.name) + ", ahead " + std::to_string(static_cast<int>(ahead)) +
                             ", placing " + std::to_string(static_cast<int>(place)));
                const GridStep f = StepOf(ahead), s = StepOf(Clockwise(ahead));
                // The shape's farthest reach along the direction the placing puts on the edge.
                const bool alongSide = place == SIDE_EDGE;
                const GridStep toEdge = alongSide ? s : f;
                int reach = 0;
                for (const auto& [a, b] : shape.reds) reach = std::max(reach, alongSide ? b : a);
                // The centre: `reach` cells in from the window's edge toward toEdge (one cell
                // less when a block is to lie just outside), in the middle across.
                const int in = reach - (place == ONE_OUT_AHEAD ? 1 : 0);
                const auto edge = [&](int step) { return step < 0 ? kLow + in : step > 0 ? kHigh - in : (kLow + kHigh) / 2; };
                const Vector2Int centre{edge(toEdge.dx), edge(toEdge.dy)};

                std::vector<std::string> grid(kSide, std::string(kSide, ' '));
                static const char kBackground[] = {'y', 'g', 'p', 'o'};
                for (int y = 0; y < kSide; ++y)
                    for (int x = 0; x < kSide; ++x) grid[y][x] = kBackground[(x + 2 * y) % 4];
                grid[centre.y][centre.x] = 'b';
                for (const auto& [a, b] : shape.reds) grid[centre.y + a * f.dy + b * s.dy][centre.x + a * f.dx + b * s.dx] = 'r';
                std::string text = "colours: r y g b p o\norder: 0 1 10 11\n";
                for (const std::string& row : grid) {
                    for (int x = 0; x < kSide; ++x) text += std::string(x ? " ." : ".") + row[x];
                    text += "\n";
                }
                TearDown();
                SetUp();
                blocks->hintAnswer = nullptr;  // the build asks for a move before the window moves
                Build(text);
                board->SetPreViewLeftTopTileMatrix({kLow, kLow});
                ASSERT_EQ(Cell(centre.x, centre.y)->NormalBlock()->color, EColor::BLUE) << Dump();

                const auto expected = searchref::ReferenceHintCheck(*blocks, board);
                const auto got = blocks->BlockManager::HintCheck();
                ASSERT_TRUE(SameHint(expected, got))
                    << "expected " << Describe(expected) << "\ngot " << Describe(got) << "\n" << Dump();
                if (place == ONE_OUT_AHEAD) continue;
                const bool across = ahead == EDirection::LEFT || ahead == EDirection::RIGHT;
                const EItem item = across && shape.item == EItem::HORIZONTAL_BOMB ? EItem::VERTICAL_BOMB : shape.item;
                ASSERT_TRUE(got) << Dump();
                EXPECT_EQ(got->eItem, item) << Describe(got) << "\n" << Dump();
                EXPECT_EQ(got->combine, ECombine::NONE);
            }
        }
    }
}

TEST_F(SearchGridTest, StepTakesOnlyTheEightDirections) {
    Build(boardtest::Picture({". . .", ". . .", ". . ."}));
    SearchGrid grid;
    grid.Read(*board, false);
    const int middle = grid.IndexOf(Cell(1, 1));
    ASSERT_GE(middle, 0);
    EXPECT_EQ(grid.Step(middle, EDirection::UP), grid.IndexOf(Cell(1, 0)));
    EXPECT_EQ(grid.Step(middle, EDirection::DOWN_RIGHT), grid.IndexOf(Cell(2, 2)));
    for (EDirection none : {EDirection::NONE, static_cast<EDirection>(-1), static_cast<EDirection>(12)})
        EXPECT_EQ(grid.Step(middle, none), -1) << static_cast<int>(none);
}

// The window's masks are kept from read to read and follow the cells read again: after each
// kind of change, a grid kept from the start has the masks of a grid that reads the board
// afresh.
TEST_F(SearchGridTest, KeptMasksFollowEveryKindOfChange) {
    using seededboard::Change;
    const auto same = [](const SearchGrid& kept, const SearchGrid& fresh) -> testing::AssertionResult {
        if (kept.HasMasks() != fresh.HasMasks()) return testing::AssertionFailure() << "HasMasks";
        if (kept.Masks() != fresh.Masks()) return testing::AssertionFailure() << "the colour masks";
        if (kept.Falls() != fresh.Falls()) return testing::AssertionFailure() << "Falls";
        if (kept.SwapSides() != fresh.SwapSides()) return testing::AssertionFailure() << "SwapSides";
        if (kept.Swappers() != fresh.Swappers()) return testing::AssertionFailure() << "Swappers";
        if (kept.Specials() != fresh.Specials()) return testing::AssertionFailure() << "Specials";
        return testing::AssertionSuccess();
    };
    int moved = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        BuildRandom(seed);
        if (seed % 2 == 0) Settle();
        engine::SeededRandom rng(seed * 7919u);
        SearchGrid kept(true);
        kept.Read(*board, false);
        for (int step = 0; step < 4 * static_cast<int>(Change::KINDS); ++step) {
            const auto change = static_cast<Change>(step % static_cast<int>(Change::KINDS));
            SCOPED_TRACE("step " + std::to_string(step) + ", change " + std::to_string(static_cast<int>(change)));
            const auto before = std::make_tuple(kept.SwapSides(), kept.Swappers(), kept.Specials());
            seededboard::Make(change, *board, *blocks, rng);
            kept.Read(*board, false);
            SearchGrid fresh(true);
            fresh.Read(*board, false);
            ASSERT_TRUE(same(kept, fresh)) << Dump();
            moved += before != std::make_tuple(kept.SwapSides(), kept.Swappers(), kept.Specials());
        }
    }
    // The changes moved these masks often enough to mean something.
    EXPECT_GT(moved, 200);
}

}  // namespace
