/*
 * A hit runs through SidePop or BombPop into Damaged, which marks one part and starts its
 * animation. Update then polls the parts and calls Clear once none is active. Hits therefore never
 * remove the object themselves. The two static highlight helpers also serve SideColorBigObject.
 */
#include "_GamePlay/_GameBlock/SideBigObject.h"

#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "engine/GameObject.h"

namespace game {

void SideBigObject::TakeCorrection(const std::vector<engine::Handle<engine::SpriteRenderer>>& rs,
                                   std::vector<int>& correction) {
    // The stored value is the renderer's order less 400, so 405 is kept as 5. ApplyHighlight turns
    // that into 1405 when on and 405 when off, which keeps the renderers' order among themselves.
    for (const auto& h : rs)
        if (const engine::SpriteRenderer* r = h.get()) correction.push_back(r->sortingOrder - 400);
}

void SideBigObject::ApplyHighlight(const std::vector<engine::Handle<engine::SpriteRenderer>>& rs,
                                   const std::vector<int>& correction, bool value) {
    for (std::size_t i = 0; i < rs.size() && i < correction.size(); ++i) {
        engine::SpriteRenderer* r = rs[i].get();
        if (!r) continue;
        r->sortingOrder = correction[i] + (value ? 1400 : 400);
        r->maskInteraction = value ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
    }
}

void SideBigObject::Setting(EColor color, Vector2Int leftTop, Vector2Int size_) {
    BigObject::Setting(color, leftTop, size_);
    ID = EID::BIG_SIDE;
    // Assigned after the base call, so the size is 2 x 2 whatever size_ was passed.
    size = {2, 2};
    for (const auto& h : subParts)
        if (BigObjectSub* part = h.get()) part->SetActive(true);
    TakeCorrection(renderers, correctionValue);
}

void SideBigObject::SidePop(EColor, EDirection, Vector2Int) {
    // The first hit raises the flag and later ones return here, so a match and a blast together
    // cost one part.
    if (isDamagedOnce) return;
    isDamagedOnce = true;
    Damaged();
}

void SideBigObject::BombPop(Vector2Int) {
    if (isDamagedOnce) return;
    isDamagedOnce = true;
    Damaged();
}

void SideBigObject::Damaged() {
    Trigger("Damage");
    // Takes the first part that is active and not yet marked. With part 0 hidden and part 1 still
    // animating, part 2 is hit and particle 3 shown; index 0 is kept for Clear.
    for (std::size_t k = 0; k < subParts.size(); ++k) {
        BigObjectSub* part = subParts[k].get();
        if (!part || !part->IsActive() || part->Damaged) continue;
        part->Damaged = true;
        IsEndAnim = false;
        part->PlayDamage();
        ShowParticle(EID::BIG_SIDE, static_cast<int>(k) + 1);
        return;
    }
}

void SideBigObject::Update() {
    bool anyDamaged = false;
    for (BigObjectSub* part : ActiveParts()) anyDamaged = anyDamaged || part->Damaged;
    // Recomputed on each update: the animation counts as running while a marked part is still
    // active.
    IsEndAnim = !anyDamaged;
    if (isRemove || !ActiveParts().empty()) return;
    isRemove = true;
    Clear();
}

void SideBigObject::Clear() {
    // The board destroys the object at the end of the frame; its position is still good here.
    if (TileManager* board = TileManager::GetInstance()) board->BigClear(this);
    if (StageManager* stage = StageManager::GetInstance())
        stage->CollectMission(EID::BIG_SIDE, EColor::NONE, gameObject(), 0);
    ShowParticle(EID::BIG_SIDE, 0);
    // Without stored orders ApplyHighlight's loop has nothing to run over, so later highlight
    // calls leave the renderers alone.
    correctionValue.clear();
}

void SideBigObject::SetHighlight(bool value) { ApplyHighlight(renderers, correctionValue, value); }

}  // namespace game
