/*
 * Shows blast effects and booster cursors and keeps the counts of animations still under way.
 * ShowBomb maps a block kind or a combination to particles, one large effect or a table of
 * rockets, which PlaceRockets sets around the cell. NewEffect draws the objects from
 * DynamicObjectPool, so without a pool nothing appears. Just the large combination effects and the
 * cursors are tied to AnimCount, through CountedEffect; rockets and loose particles run uncounted.
 */
#include "_GamePlay/_Manager/AnimationManager.h"

#include "_GamePlay/CameraShake.h"
#include "_GamePlay/CountedEffect.h"
#include "_GamePlay/EffectFade.h"
#include "_GamePlay/EffectTimeline.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/ParticleManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_GamePlay/_Tutorial/Highlight.h"
#include "_Module/DynamicObjectPool.h"
#include "_Module/SoundManager.h"
#include "engine/Animator.h"
#include "engine/Input.h"

namespace game {

// ------------------------------------------------------------------ counters and tunables

void AnimationManager::Clear() {
    // Besides zeroing the counts this moves generation_ on, so a value saved before the call no
    // longer matches.
    AnimCount = RainbowCount = FactionCount = AutoTargetBombCount = 0;
    ++generation_;
}

// Gives callers readable settings even with no manager in the scene. The reference to a live
// instance is valid just as long as that instance, so it should not be stored.
const AnimationManager& AnimationManager::Tunables() {
    if (const AnimationManager* m = GetInstance()) return *m;
    static const AnimationManager defaults;
    return defaults;
}

void AnimationManager::Lower(int& counter) {
    // Stops at zero, because an effect begun before Clear may still report its end afterwards.
    if (counter > 0) --counter;
}

// ------------------------------------------------------------------ blast effects

const std::vector<AnimationManager::Rocket>& AnimationManager::RocketsOf(EID id) {
    // The tables are static, so the returned references stay valid. Kinds without rockets share
    // the empty list, which PlaceRockets ignores.
    static const std::vector<Rocket> none;
    static const std::vector<Rocket> horizontal = {{At::Cell, 0, "NotX"}};
    static const std::vector<Rocket> vertical = {{At::Cell, 90, "NotX"}};
    static const std::vector<Rocket> x = {{At::Cell, 45, "X"}, {At::Cell, 135, "X"}};
    switch (id) {
        case EID::HORIZONTAL: return horizontal;
        case EID::VERTICAL: return vertical;
        case EID::X: return x;
        default: return none;
    }
}

const std::vector<AnimationManager::Rocket>& AnimationManager::RocketsOf(ECombine combine) {
    static const std::vector<Rocket> none;
    static const std::vector<Rocket> cross = {{At::Cell, 90, "NotX"}, {At::Cell, 0, "NotX"}};
    // Three rows and three columns: the cells above and below add horizontal rockets at 0 degrees,
    // those to the right and left add vertical ones at 90.
    static const std::vector<Rocket> bigCross = {{At::Cell, 90, "NotX"}, {At::Cell, 0, "NotX"},
                                                 {At::Up, 0, "NotX"},    {At::Down, 0, "NotX"},
                                                 {At::Right, 90, "NotX"}, {At::Left, 90, "NotX"}};
    static const std::vector<Rocket> bigX = {{At::Cell, 45, "X"},  {At::Cell, 135, "X"}, {At::Up, 45, "X"},
                                             {At::Up, 135, "X"},   {At::Down, 45, "X"},  {At::Down, 135, "X"},
                                             {At::Right, 45, "X"}, {At::Right, 135, "X"}, {At::Left, 45, "X"},
                                             {At::Left, 135, "X"}};
    static const std::vector<Rocket> xx = {{At::Cell, 90, "NotX"}, {At::Cell, 0, "NotX"}, {At::Cell, 45, "X"},
                                           {At::Cell, 135, "X"}};
    // Has the angles of the X_X table, but its diagonals use the "NotX" trigger.
    static const std::vector<Rocket> asterisk = {{At::Cell, 90, "NotX"}, {At::Cell, 0, "NotX"},
                                                 {At::Cell, 45, "NotX"}, {At::Cell, 135, "NotX"}};
    switch (combine) {
        case ECombine::CROSS: return cross;
        case ECombine::BIG_CROSS: return bigCross;
        case ECombine::BIG_X: return bigX;
        case ECombine::X_X: return xx;
        case ECombine::ACTIVE_ASTERISK: return asterisk;
        default: return none;
    }
}

std::string AnimationManager::RocketTemplate(EColor color) {
    // The number is the enum value, so a colour of value 2 asks the pool for "RocketH2".
    // Reordering EColor would change which template is used.
    return "RocketH" + std::to_string(static_cast<int>(color));
}

engine::GameObject* AnimationManager::NewEffect(const std::string& name, engine::Vec3 at, float angle) {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    engine::GameObject* obj = pool ? pool->GetObjectForType(name, false) : nullptr;
    if (!obj) return nullptr;
    // The parent is set before the position and angle, since both are local to it.
    if (engine::GameObject* parent = notShakingObj.get()) obj->SetParent(parent, false);
    obj->SetLocalPosition({at.x, at.y, 0});
    obj->SetLocalRotationZ(angle);
    return obj;
}

engine::GameObject* AnimationManager::NewCountedEffect(const std::string& name, engine::Vec3 at) {
    engine::GameObject* obj = NewEffect(name, at, 0);
    if (!obj) return nullptr;
    // Counted once the object is known to exist; a failed request would otherwise leave a count
    // that no effect ever lowers.
    ++AnimCount;
    CountedEffect::Hold(obj);
    if (auto* timeline = obj->GetComponent<EffectTimeline>()) timeline->Play();
    return obj;
}

void AnimationManager::PlaceRockets(const std::vector<Rocket>& rockets, EColor color, GameTile* cell,
                                    bool lightRedVertical) {
    if (!cell || rockets.empty()) return;
    const TileManager* board = TileManager::GetInstance();
    // Without a board the spacing falls back to 0.8. From a centre at (1.6, 2.4) with that step,
    // At::Up lands at (1.6, 3.2).
    const engine::Vec2 step = board ? board->tileSize : engine::Vec2{0.8f, 0.8f};
    const engine::Vec3 centre = cell->GetWorldPosition();
    for (const Rocket& r : rockets) {
        engine::Vec3 at = centre;
        switch (r.at) {
            case At::Cell: break;
            case At::Up: at.y += step.y; break;
            case At::Down: at.y -= step.y; break;
            case At::Right: at.x += step.x; break;
            case At::Left: at.x -= step.x; break;
        }
        engine::GameObject* rocket = NewEffect(RocketTemplate(color), at, r.angle);
        // A rocket the pool cannot supply is skipped and the rest of the table is still placed.
        if (!rocket) continue;
        if (lightRedVertical)
            if (auto* light = rocket->GetComponent<Highlight>()) {
                light->Init();
                light->SetHighlight(true);
            }
        if (auto* animator = rocket->GetComponent<engine::Animator>()) animator->SetTrigger(r.trigger);
    }
}

void AnimationManager::ShowBomb(EID id, EColor color, GameTile* cell) {
    if (!cell) return;
    // RHOMBUS has no rocket table and is shown by the particle manager instead.
    if (id == EID::RHOMBUS) {
        if (ParticleManager* particles = ParticleManager::GetInstance())
            particles->ShowParticle(EID::RHOMBUS, color, 0, cell->GetWorldPosition());
        return;
    }
    const StageManager* stage = StageManager::GetInstance();
    // The highlight is limited to a red vertical rocket during an active tutorial.
    const bool light = id == EID::VERTICAL && color == EColor::RED && stage && stage->IsTutorialActive();
    PlaceRockets(RocketsOf(id), color, cell, light);
}

void AnimationManager::ShowBomb(ECombine combine, EColor color, GameTile* cell) {
    // Rocket templates are named by colour, so a combination without one borrows ORANGE.
    if (color == EColor::NONE) color = EColor::ORANGE;
    if (!cell) return;
    SoundManager* sound = SoundManager::GetInstance();
    switch (combine) {
        case ECombine::BIG_RHOMBUS:
        case ECombine::ACTIVE_GREATBOMB:
            // The sound depends on the effect: if the pool returns nothing, it stays silent too.
            if (NewCountedEffect(combine == ECombine::BIG_RHOMBUS ? "Bomb_Bomb" : "Bomb_Bomb(Great)",
                                 cell->GetWorldPosition()) &&
                sound)
                sound->Play(sound->BombDoubleCircle);
            return;
        case ECombine::RAINBOW_RAINBOW: {
            const BlockManager* blocks = BlockManager::GetInstance();
            // Centred on the swap position, not on the cell. Without a BlockManager the cell's
            // position and the "Vertical" trigger serve instead.
            const engine::Vec3 at = blocks ? engine::Vec3{blocks->SwapPosition.x, blocks->SwapPosition.y, 0}
                                           : cell->GetWorldPosition();
            if (engine::GameObject* effect = NewCountedEffect("DoubleRainbowActive", at))
                if (auto* animator = effect->GetComponent<engine::Animator>())
                    animator->SetTrigger(blocks && blocks->IsSwapHorizontal ? "Horizontal" : "Vertical");
            return;
        }
        default: PlaceRockets(RocketsOf(combine), color, cell, false);
    }
}

// Uses NewEffect directly, so nothing waiting on AnimCount waits for this particle.
void AnimationManager::ShowDoubleRhombus(engine::Vec3 position) { NewEffect("BigBombParticle", position, 0); }

void AnimationManager::ShowDoubleRainbowPop(engine::Vec3 position) {
    NewEffect("Particle_DoubleRainbow", position, 0);
}

// ------------------------------------------------------------------ booster cursors

void AnimationManager::ShowCursor(engine::GameObject* cursor, GameBlock* block) {
    // The caller must have raised AnimCount already, since this method does not. The hold is
    // either passed to the cursor's CountedEffect or given back here.
    GameTile* cell = block ? block->Tile() : nullptr;
    if (!cursor || !cell) {
        Lower(AnimCount);  // nothing to show: the booster's hold ends here
        return;
    }
    // A cursor shown again before its end: that earlier animation never ends now.
    if (auto* hold = cursor->GetComponent<CountedEffect>(); hold && cursor->activeSelf()) hold->ReleaseOne();
    // Just x and y come from the cell; z is fixed at 0.
    cursor->SetPosition({cell->GetPosition().x, cell->GetPosition().y, 0});
    cursor->SetActive(true);
    CountedEffect::Hold(cursor);
    // The cursor object is reused, so its fade has to restart from zero or it would continue where
    // the last showing stopped.
    if (auto* fade = cursor->GetComponent<EffectFade>()) fade->elapsed = 0;
    if (auto* timeline = cursor->GetComponent<EffectTimeline>()) timeline->Play();
}

// ------------------------------------------------------------------ debug shake

void AnimationManager::Update() {
#ifndef NDEBUG
    // Exists just in builds without NDEBUG: the A key triggers a sample camera shake.
    if (engine::Input::GetKeyDown('a'))
        if (CameraShake* shake = CameraShake::GetInstance()) shake->Shaking(0.4f, 0.2f);
#endif
}

}  // namespace game
