#pragma once
// Seeded boards for the hint search's tests: one or four sections with the window anywhere,
// few colours (so that every pattern kind turns up), holes, ladders, gravity in any direction,
// tunnels, walls, covers and floors that score, boxes and jails, specials, blocks in motion or
// with odd behaviour flags, and a registry whose order is not the board's: blocks moved to its
// end, a block left out of it, a block whose cell field names another cell.

#include <string>

#include "_GamePlay/BoardRevision.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "engine/Random.h"
#include "game/_GamePlay/_Manager/SeededBoardEdits.h"
#include "game/_GamePlay/_Manager/BlockManagerFixture.h"

namespace hinttest {

using namespace game;

class HintBoardTest : public blockmanagertest::MatchTest {
protected:
    void BuildSeeded(std::uint32_t seed) {
        engine::SeededRandom rng(seed);
        engine::Random::InitState(seed);
        const int sections = rng.Range(0, 10) < 7 ? 1 : 2;
        const int side = 9 * sections;
        const int colours = rng.Range(2, 6);
        static const char* const kLetters[] = {"r", "y", "g", "b", "p"};
        std::string text = "colours: r y g b p\n";
        if (sections == 2) text += "order: 0 1 10 11\n";
        static const char kDrops[] = {'^', '<', '>', 'v'};
        static const char* const kTop[] = {"JAIL", "ICE", "BANDAGE"};
        static const char* const kFloor[] = {"JAM", "GOLD"};
        static const char* const kSpecial[] = {"HORIZONTAL", "VERTICAL", "RHOMBUS", "X", "COLOR_BOMB", "FISH"};
        // Some boards have no special, no cover and no floor: plain matches and ties decide.
        const int extras = rng.Range(0, 3);
        std::string objects;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const std::string at = std::to_string(x) + "," + std::to_string(y);
                const int kind = rng.Range(0, 100);
                std::string token = kind < 4 ? "#" : kind < 6 ? "L" : y == 0 && kind < 30 ? "S" : ".";
                if (rng.Range(0, 12) == 0) token += kDrops[rng.Range(0, 4)];
                token += rng.Range(0, 25) == 0 ? '_' : '-';
                text += (x ? " " : "") + token;
                const int roll = rng.Range(0, 100);
                if (roll < 3 * extras) objects += "@ " + at + " " + kTop[rng.Range(0, 3)] + "\n";
                else if (roll < 5 * extras) objects += "@ " + at + " " + kFloor[rng.Range(0, 2)] + "\n";
                else if (roll < 5 * extras + 2) objects += "@ " + at + " BOX\n";
                else if (roll < 7 * extras + 2)
                    objects += "@ " + at + " " + kSpecial[rng.Range(0, 6)] + " " + kLetters[rng.Range(0, colours)] + "\n";
                if (rng.Range(0, 100) < 3) objects += "@ " + at + " BARRICADE n 1 " + std::to_string(rng.Range(0, 2)) + "\n";
            }
            text += "\n";
        }
        // A fresh scene for every board: the old board's objects would slow every look-up.
        TearDown();
        SetUp();
        blocks->hintAnswer = nullptr;  // the deals would undo the few colours
        TakeSideDamage();
        Build(text + objects);

        if (sections == 2) board->SetPreViewLeftTopTileMatrix({rng.Range(0, 10), rng.Range(0, 10)});
        for (const auto& h : board->tileDictionary.Ordered())
            if (rng.Range(0, 100) < 2) h->SetExitTunnel(board->GetTileOrNull({rng.Range(0, side), rng.Range(0, side)}));
        std::vector<GameBlock*> registered;
        for (const auto& h : blocks->blockList)
            if (h) registered.push_back(h.get());
        for (GameBlock* b : registered) {
            if (b->id == EID::NORMAL) b->color = static_cast<EColor>(rng.Range(0, colours));
            b->isMoving = rng.Range(0, 100) < 2;
            b->isDropMoving = rng.Range(0, 100) < 2;
            b->IsDropped = rng.Range(0, 100) < 20;
            if (rng.Range(0, 100) < 5) seededboard::FlipBehaviourFlag(*b, rng);
            // The registry's order: some blocks go to its end, one leaves it now and then.
            const int move = rng.Range(0, 100);
            if (move < 15) {
                blocks->RemoveBlockFromList(b);
                blocks->AddBlock(b);
            } else if (move < 16) {
                blocks->RemoveBlockFromList(b);
            }
        }
        // Now and then blocks whose cell field names a cell beside the one that holds them.
        for (int k = rng.Range(-3, 4); k > 0 && !registered.empty(); --k) {
            GameBlock* b = registered[static_cast<std::size_t>(rng.Range(0, static_cast<int>(registered.size())))];
            if (GameTile* cell = b->Tile())
                if (GameTile* next = cell->GetConnectTileOrNull(kStraightDirections[rng.Range(0, 4)])) b->tile = next;
        }
    }

    // Covers that a match beside them damages, and a jam floor that does not break, so that
    // the scores of plain matches differ.
    void TakeSideDamage() {
        data.blockData[EID::ICE].popProperty.SidePop = true;
        data.blockData[EID::BANDAGE].popProperty.SideColorPop = true;
        data.blockData[EID::JAM].popProperty.Break = false;
    }

    void Settle() { seededboard::Settle(*board, *blocks); }
};

}  // namespace hinttest
