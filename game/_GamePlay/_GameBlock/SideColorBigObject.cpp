/*
 * Setting gives each part a colour and its sprite. SidePop looks for a part of the match's colour
 * and BombPop uses the first active one; both hand it to Take and then call Damaged, which clears
 * the object as soon as no part is active. Unlike SideBigObject, removal happens within the hit
 * and waits for no update.
 */
#include "_GamePlay/_GameBlock/SideColorBigObject.h"

#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/SideBigObject.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "engine/GameObject.h"

namespace game {

void SideColorBigObject::Setting(EColor color, Vector2Int leftTop, Vector2Int size_) {
    BigObject::Setting(color, leftTop, size_);
    ID = EID::BIG_SIDE_COLOR;
    size = {2, 2};
    const BlockManager* blocks = BlockManager::GetInstance();
    // Used when the object's colour is NONE: part 0 is red, part 1 yellow, and so on.
    static constexpr EColor kMixed[] = {EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE};
    for (std::size_t i = 0; i < subParts.size(); ++i) {
        BigObjectSub* part = subParts[i].get();
        if (!part) continue;
        part->SetActive(true);
        // A mixed object colours its parts in turn; parts past the fifth keep the last colour.
        const EColor c = color != EColor::NONE ? color : kMixed[std::min<std::size_t>(i, 4)];
        part->SetColor(c);
        if (blocks) part->SetSprite(blocks->GetBigSideColorSprite(c));
    }
    SideBigObject::TakeCorrection(renderers, correctionValue);
}

void SideColorBigObject::Take(BigObjectSub* part) {
    // The mission is told first, while the part is still active, and receives the part's own
    // colour and object.
    if (StageManager* stage = StageManager::GetInstance())
        stage->CollectMission(EID::BIG_SIDE_COLOR, part->Color(), part->gameObject(), 0);
    part->SetActive(false);
    isDamagedOnce = true;
}

void SideColorBigObject::SidePop(EColor color, EDirection, Vector2Int) {
    if (isDamagedOnce || isCleared_) return;
    // One part goes per call even if several match: with red, blue, blue, a blue match takes the
    // first blue.
    for (BigObjectSub* part : ActiveParts()) {
        if (part->Color() != color) continue;
        Take(part);
        Damaged();
        return;
    }
    // No part had the colour. isDamagedOnce stays unset, so another match can still take a part.
    Trigger("Around");
}

void SideColorBigObject::BombPop(Vector2Int) {
    if (isDamagedOnce || isCleared_) return;
    const std::vector<BigObjectSub*> parts = ActiveParts();
    if (!parts.empty()) Take(parts.front());
    Damaged();
}

void SideColorBigObject::Damaged() {
    Trigger("Damage");
    ShowParticle(EID::BIG_SIDE_COLOR, 1);
    if (ActiveParts().empty()) Clear();
}

void SideColorBigObject::Clear() {
    if (isCleared_) return;
    // Set before the board is called, so a repeated Clear returns early and hits are ignored from
    // here on.
    isCleared_ = true;
    ShowParticle(EID::BIG_SIDE_COLOR, 0);
    if (TileManager* board = TileManager::GetInstance()) board->BigClear(this);
}

void SideColorBigObject::SetHighlight(bool value) { SideBigObject::ApplyHighlight(renderers, correctionValue, value); }

}  // namespace game
