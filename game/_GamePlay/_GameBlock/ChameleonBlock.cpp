/*
 * Runs a coloured piece in two modes chosen by its kind: as CHAMELEON it changes colour in
 * ActiveAbility and takes hits as an obstacle, and as a special it fires through its cell. A
 * colour change raises AnimationManager::AnimCount once and sets changing_; the change's end,
 * Clear or OnDestroy, whichever comes first, gives that hold back. ChangeColorSprite carries the
 * old colour's picture and nextColorSprite the new one until the change ends.
 */
#include "_GamePlay/_GameBlock/ChameleonBlock.h"

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/ParticleManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace game {

namespace {
constexpr int kColours = 5;  // RED..PURPLE

// A missing renderer is skipped, so the others can still be raised.
void Raise(engine::SpriteRenderer* r, bool value, int on, int off) {
    if (!r) return;
    r->sortingOrder = value ? on : off;
    r->maskInteraction = value ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
    r->gameObject()->SetLayer(value ? 5 : 0);
}
}  // namespace

EColor ChameleonBlock::NextColor(EColor current) {
    const int now = static_cast<int>(current);
    // A current colour outside the five rules nothing out, so the draw is over all of them.
    if (now < 0 || now >= kColours) return static_cast<EColor>(engine::Random::Range(0, kColours));
    // Uniform over the other four.
    const int pick = engine::Random::Range(0, kColours - 1);
    // Picks at or above the current colour move up by one to step over it: with colour 2, picks 0,
    // 1, 2, 3 give 0, 1, 3, 4.
    return static_cast<EColor>(pick >= now ? pick + 1 : pick);
}

engine::SpritePtr ChameleonBlock::ColourSprite(EColor c) const {
    const BlockManager* manager = BlockManager::GetInstance();
    return manager ? manager->GetBlockSprite(EID::CHAMELEON, c, 1) : nullptr;
}

void ChameleonBlock::Setting(EColor color_, EID id_, int hp_, int etc_) {
    ObstacleBlock::Setting(color_, id_, hp_, etc_);
    // The current colour starts opaque and the next one transparent, the same state that
    // ChameleonAnimInit restores.
    if (auto* r = ChangeColorSprite.get()) r->color = engine::Color{1, 1, 1, 1};
    if (auto* r = nextColorSprite.get()) r->color = engine::Color{1, 1, 1, 0};
    isFirst = true;
}

void ChameleonBlock::ApplySprite() {
    if (id == EID::CHAMELEON) {
        if (auto* r = baseRenderer.get()) r->sprite = chameleonBaseSprite;
        if (auto* r = ChangeColorSprite.get()) {
            r->gameObject()->SetActive(true);
            r->sprite = ColourSprite(color);
        }
        return;
    }
    GameBlock::ApplySprite();
    // The colour overlay is hidden so that it does not show over the special's picture.
    if (auto* r = ChangeColorSprite.get()) r->gameObject()->SetActive(false);
}

void ChameleonBlock::FireAsSpecial() {
    GameTile* cell = Tile();
    if (!cell) return;
    // Both registrations go through the cell, so they are made before the piece leaves the board.
    cell->RegisterBombPop(this);
    cell->RegisterFloorPop();
    RemoveFromBoard();
}

void ChameleonBlock::Pop(bool isShowParticle) {
    // A JAIL on top takes the hit in this piece's place. This comes before the special check, so a
    // jailed special does not fire from a pop; BombPop makes no such test.
    if (GameTile* cell = Tile())
        if (GameBlock* top = cell->GetTopBlockOrNull(); top && top->id == EID::JAIL) {
            top->Pop(true);
            return;
        }
    if (AsSpecial()) {
        FireAsSpecial();
        return;
    }
    if (GameTile* cell = Tile()) cell->RegisterFloorPop();
    ObstacleBlock::Pop(isShowParticle);
}

void ChameleonBlock::BombPop() {
    if (AsSpecial()) {
        FireAsSpecial();
        return;
    }
    if (GameTile* cell = Tile()) cell->RegisterFloorPop();
    ObstacleBlock::BombPop();
}

void ChameleonBlock::ActiveAbility() {
    // A piece that has become a special keeps its colour and takes no hold.
    if (id != EID::CHAMELEON) return;
    isFirst = false;
    const EColor old = color;
    const EColor next = NextColor(old);
    ++AnimationManager::AnimCount;
    // Marks the hold just taken as this piece's own, so that exactly one of the release paths
    // returns it.
    changing_ = true;
    if (auto* r = ChangeColorSprite.get()) r->sprite = ColourSprite(old);
    if (auto* r = nextColorSprite.get()) r->sprite = ColourSprite(next);
    // The piece counts as the new colour from here on, while its pictures are still changing.
    color = next;
    if (ParticleManager* particles = ParticleManager::GetInstance())
        particles->ShowParticle(EID::CHAMELEON, EColor::NONE, 0, gameObject()->position());
    engine::Animator* a = chameleonAnimator.get();
    // Each condition is needed for the animation to run; if it did not, its end event would not
    // arrive and the hold would stay.
    const bool canPlay = a && a->controller() && a->controller()->FindParameter("Chameleon") >= 0 &&
                         gameObject()->activeInHierarchy();
    if (canPlay) {
        a->SetTrigger("Chameleon");
        return;
    }
    // Nothing to play: the change ends on the next frame.
    engine::Handle<ChameleonBlock> self(this);
    // A result of 0 is taken as nothing scheduled, so the change ends here instead.
    if (Invoke([self] { if (self) self->ChameleonAnimEnd(); }, 0) == 0) ChameleonAnimEnd();
}

void ChameleonBlock::ChameleonAnimInit() {
    if (auto* r = ChangeColorSprite.get()) r->color.a = 1;
    if (auto* r = nextColorSprite.get()) r->color.a = 0;
}

void ChameleonBlock::ChameleonAnimEnd() {
    if (changing_) {  // one release per change
        changing_ = false;
        --AnimationManager::AnimCount;
    }
    // Hands the new picture to the main renderer, so the new colour remains once ChameleonAnimInit
    // makes that renderer opaque and hides the other.
    if (auto* now = ChangeColorSprite.get())
        if (auto* next = nextColorSprite.get()) now->sprite = next->sprite;
}

void ChameleonBlock::Clear() {
    // Taken off the board while changing: its end will not come, so give back its hold.
    if (changing_) {
        changing_ = false;
        --AnimationManager::AnimCount;
    }
    GameBlock::Clear();
}

void ChameleonBlock::OnDestroy() {
    GameBlock::OnDestroy();
    // Clear or the animation's end may have returned the hold already; then nothing more is
    // lowered.
    if (!changing_) return;
    changing_ = false;
    AnimationManager::Lower(AnimationManager::AnimCount);
}

void ChameleonBlock::SetHighlight(bool value) {
    ObstacleBlock::SetHighlight(value);
    // The colour pictures stay one step above the base in both states: 1401 over 1400, and 401
    // over 400.
    Raise(ChangeColorSprite.get(), value, 1401, 401);
    Raise(nextColorSprite.get(), value, 1401, 401);
    Raise(baseRenderer.get(), value, 1400, 400);
}

// Animation events arrive by name; other names are ignored and the argument is unused.
void ChameleonBlock::OnEvent(const std::string& event, const std::string&) {
    if (event == "ChameleonAnimInit") ChameleonAnimInit();
    else if (event == "ChameleonAnimEnd") ChameleonAnimEnd();
}

}  // namespace game
