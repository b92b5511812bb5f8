#include "_GamePlay/BoardTemplates.h"

#include "_GamePlay/ArrowController.h"
#include "_GamePlay/BigObjectTemplates.h"
#include "_GamePlay/AutoTargetBomb.h"
#include "_GamePlay/BoosterController.h"
#include "_GamePlay/EffectFade.h"
#include "_GamePlay/DummyObject.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/MissileParticleCreater.h"
#include "_GamePlay/ObstacleTemplates.h"
#include "_GamePlay/RainbowLineController.h"
#include "_GamePlay/Rail.h"
#include "_GamePlay/RewardAdsGetItem.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_GameBlock/BombTimer.h"
#include "_GamePlay/BoltLine.h"
#include "_GamePlay/LineRendererManager.h"
#include "engine/LineRenderer.h"
#include "_GamePlay/_GameBlock/Gear.h"
#include "_GamePlay/_GameBlock/GearCore.h"
#include "_GamePlay/_GameBlock/NormalBlock.h"
#include "_GamePlay/_GameBlock/ObConnection.h"
#include "_GamePlay/_GameBlock/ObstacleBlock.h"
#include "_GamePlay/_GameBlock/SideBigObject.h"
#include "_GamePlay/_GameBlock/SideColorBigObject.h"
#include "_GamePlay/_GameBlock/SideDirectionBigObject.h"
#include "_GamePlay/_GameBlock/Tablet.h"
#include "_GamePlay/_Tutorial/Highlight.h"
#include "_Module/AutoDestroy.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/TextMesh.h"

namespace game {

namespace {

using engine::GameObject;

constexpr float kCell = 0.8f;
constexpr float kGravityArrowSeconds = 1.0f;
// The board booster's animation onto its block; the practice tutorial's short one.
constexpr float kBoosterLanding = 0.6f;
constexpr float kBoosterLandingSkip = 0.05f;

// Pieces show only inside the board's mask (its cells), so a piece coming in above a start
// cell appears at the cell's edge.
constexpr auto kInsideBoard = engine::SpriteMaskInteraction::VisibleInsideMask;

template <class T>
void Piece(GameObject& g) {
    auto* r = g.AddComponent<engine::SpriteRenderer>();
    r->size = {kCell, kCell};
    r->maskInteraction = kInsideBoard;
    g.AddComponent<engine::Collider2D>()->size = {kCell, kCell};
    g.AddComponent<T>();
}

void Cell(GameObject& g) {
    auto* r = g.AddComponent<engine::SpriteRenderer>();
    r->size = {kCell, kCell};
    g.AddComponent<engine::SpriteMask>()->size = {kCell, kCell};
    auto* cell = g.AddComponent<GameTile>();
    cell->_renderer = r;
    // The border lines are the cell's own: it makes those it shows when it first lays them.
}

// Walls and tunnel mouths lie over the pieces of their cells.
void Marker(GameObject& g, const char* sprite) {
    auto* r = g.AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprite::Make(sprite);
    r->size = {kCell, kCell};
    r->sortingOrder = static_cast<int>(EDepth::BARRICADE);
    // The highlight adds its depth to the order it remembers: none here, so a marker goes
    // back to its own layer when the highlight ends.
    auto* highlight = g.AddComponent<Highlight>();
    highlight->depth = 0;
    highlight->targets.emplace_back(r);
}

// Waits for "Start" or "StartSkip"; each ends in the "EndAnimation" event.
std::shared_ptr<const engine::AnimatorController> BoosterLanding() {
    using C = engine::AnimatorController;
    auto c = std::make_shared<C>(BlockManager::kBoosterChangeItem);
    c->AddTrigger("Start").AddTrigger("StartSkip");
    c->AddState({"Idle", 1.0f, true, {}});
    c->AddState({"Start", kBoosterLanding, false, {{kBoosterLanding, "EndAnimation", {}}}});
    c->AddState({"StartSkip", kBoosterLandingSkip, false, {{kBoosterLandingSkip, "EndAnimation", {}}}});
    for (const char* t : {"Start", "StartSkip"}) c->AddTransition({"Idle", t, {{t, C::ConditionMode::Trigger, 0}}, false});
    return c;
}

template <class T>
void Big(GameObject& g) {
    g.AddComponent<engine::SpriteRenderer>()->maskInteraction = kInsideBoard;
    g.AddComponent<T>();
}

}  // namespace

const std::vector<std::string>& BoardTemplates::Keys() {
    static const std::vector<std::string> keys = {
        "GameTile", "bckNormal", "bckObstacle", "Dice", "Cloud", "GiftBox", "ChameleonBlock", "bckIce",
        "GearCore", "Actiniaria", "Clam", "TurnBox", "bckBombBox", "bckDouble", "ObConnection",
        "bckLavaCreator", "ObBombCreator", "Faction", "bckCoinBox", "TimeBombText", "SpecialTile", "Arrow",
        "BarricadeObj", "TunnelEntrance", "TunnelExit", "Rail", "CircleBombDummy", "RainbowDummy", "bckBig",
        "bckBigColor", "bckBigDirection", "Gear", "Tablet22", "GravityObj", "Particle_JewelMove", "AutoTargetBomb",
        "WhiteSmoke", "RainbowAnim", "RainbowLineRenderers",
        "Particle_ChangeItem", "Rainbow_LineRenderer"};
    return keys;
}

void BoardTemplates::Register() {
    using engine::Templates;
    Templates::Register("GameTile", Cell);
    Templates::Register("bckNormal", Piece<NormalBlock>);
    for (const char* key : {"bckObstacle", "bckLavaCreator", "ObBombCreator"}) Templates::Register(key, Piece<ObstacleBlock>);
    ObstacleTemplates::Register();
    Templates::Register("GearCore", Piece<GearCore>);
    Templates::Register("ObConnection", Piece<ObConnection>);
    Templates::Register("TimeBombText", [](GameObject& g) {
        auto* timer = g.AddComponent<BombTimer>();
        timer->TurnText = g.AddComponent<engine::TextMesh>();
    });
    Templates::Register("SpecialTile", [](GameObject& g) { g.AddComponent<engine::SpriteRenderer>(); });
    // The relic target's arrow, over the piece resting on the target.
    Templates::Register("Arrow", [](GameObject& g) {
        auto* r = g.AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Sprite::Make("RelicArrow");
        r->size = {kCell, kCell};
        r->sortingOrder = static_cast<int>(EDepth::RELIC);
        g.AddComponent<ArrowController>();
    });
    Templates::Register("BarricadeObj", [](GameObject& g) { Marker(g, "Barricade"); });
    Templates::Register("TunnelEntrance", [](GameObject& g) { Marker(g, "TunnelEntrance"); });
    Templates::Register("TunnelExit", [](GameObject& g) { Marker(g, "TunnelExit"); });
    // A rail lies on its cell between the floors and the blocks.
    Templates::Register("Rail", [](GameObject& g) {
        auto* r = g.AddComponent<engine::SpriteRenderer>();
        r->size = {kCell, kCell};
        r->sortingOrder = static_cast<int>(EDepth::OVER_RAIL);
        r->maskInteraction = kInsideBoard;
        g.AddComponent<Rail>();
    });
    // The rhombus's decoration takes the block's own picture; the colour bomb's decoration is
    // its whole picture. Both sit at the block's drawing order.
    for (const char* key : {"CircleBombDummy", "RainbowDummy"})
        Templates::Register(key, [key](GameObject& g) {
            auto* r = g.AddComponent<engine::SpriteRenderer>();
            r->size = {kCell, kCell};
            r->sortingOrder = static_cast<int>(EDepth::NORMAL);
            r->maskInteraction = kInsideBoard;
            if (std::string(key) == "RainbowDummy") r->sprite = engine::Sprite::Make("block:COLOR_BOMB:NONE:1");
            g.AddComponent<DummyObject>();
        });
    // A falling-way arrow: drawn pointing DOWN and turned by whoever places it, over the
    // pieces of every layer; it removes itself once shown.
    Templates::Register("GravityObj", [](GameObject& g) {
        auto* r = g.AddComponent<engine::SpriteRenderer>();
        static const engine::SpritePtr arrow = engine::Sprite::Make("gravity:DOWN");  // one for all
        r->sprite = arrow;
        r->size = {kCell, kCell};
        r->sortingOrder = static_cast<int>(EDepth::SPECIAL);
        auto* life = g.AddComponent<AutoDestroy>();
        life->minTime = life->maxTime = kGravityArrowSeconds;
    });
    Templates::Register("Particle_JewelMove", [](GameObject& g) { g.AddComponent<engine::SpriteRenderer>(); });
    // The rewarded start item's icon: a pulse where it appears, and a small bounce on landing.
    Templates::Register(BlockManager::kRewardChangeItem, [](GameObject& g) {
        auto* r = g.AddComponent<engine::SpriteRenderer>();
        r->size = {kCell, kCell};
        r->sortingOrder = 3000;
        auto* item = g.AddComponent<RewardAdsGetItem>();
        item->spriteRenderer = r;
        item->scaleCurve = engine::AnimationCurve({{0, 1.7f}, {0.15f, 2.1f}, {0.3f, 1.7f}});
        item->scaleCurve_End = engine::AnimationCurve({{0, 1.2f}, {0.08f, 1.45f}, {0.2f, 1.0f}});
        item->endSound = engine::AudioClip::Effect("BlockCreateItem");
    });
    // The board booster: drawn over the board, it shrinks onto its block and fades as the block
    // takes its picture.
    Templates::Register(BlockManager::kBoosterChangeItem, [controller = BoosterLanding()](GameObject& g) {
        auto* r = g.AddComponent<engine::SpriteRenderer>();
        r->size = {kCell, kCell};
        r->sortingOrder = 3000;
        auto* fade = g.AddComponent<EffectFade>();
        fade->duration = kBoosterLanding;
        fade->startScale = 2.2f;
        fade->endScale = 1.0f;
        auto* booster = g.AddComponent<BoosterController>();
        booster->animator = g.AddComponent<engine::Animator>(controller);
        booster->renderer = r;
    });
    // The flash where a new special appears; it removes itself.
    Templates::Register("Particle_ChangeItem", [](GameObject& g) {
        g.AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::Make("ChangeItem");
        auto* life = g.AddComponent<AutoDestroy>();
        life->minTime = life->maxTime = 0.5f;
    });
    Templates::Register("bckBig", Big<SideBigObject>);
    Templates::Register("bckBigColor", Big<SideColorBigObject>);
    Templates::Register("bckBigDirection", Big<SideDirectionBigObject>);
    Templates::Register("Gear", Big<Gear>);
    Templates::Register("Tablet22", Big<Tablet>);

    // The effects of the homing fish and the colour-bomb lightning, made new and destroyed.
    Templates::Register("AutoTargetBomb", [](GameObject& g) {
        g.AddComponent<engine::SpriteRenderer>()->size = {kCell, kCell};
        auto* trail = g.AddComponent<MissileParticleCreater>();
        trail->particle = "FishTrail";
        trail->missileObject.emplace_back(GameObject::Create("Tail", &g));
        auto* fish = g.AddComponent<AutoTargetBomb>();
        fish->particleCreater = trail;
    });
    Templates::Register("FishTrail", [](GameObject& g) {
        g.AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::Make("FishTrail");
        auto* life = g.AddComponent<AutoDestroy>();
        life->minTime = life->maxTime = 0.3f;
    });
    Templates::Register("WhiteSmoke", [](GameObject& g) {
        g.AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::Make("WhiteSmoke");
        auto* life = g.AddComponent<AutoDestroy>();
        life->minTime = life->maxTime = 0.5f;
    });
    Templates::Register("RainbowAnim", [](GameObject& g) {
        g.AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::Make("RainbowAnim");
    });
    Templates::Register("RainbowLineRenderers", [](GameObject& g) {
        auto* line = g.AddComponent<RainbowLineController>();
        line->endObject = GameObject::Create("End", &g);
        line->whiteLine = GameObject::Create("WhiteBolt", &g);
        line->colorLine = GameObject::Create("ColorBolt", &g);
        // The two drawn lines, flickering through the shared lightning material.
        static const engine::MaterialPtr lightning = std::make_shared<engine::Material>("Lightning");
        auto* flicker = g.AddComponent<LineRendererManager>();
        flicker->LightningMat = {lightning};
        const std::pair<GameObject*, float> bolts[] = {{line->colorLine.get(), 0.22f}, {line->whiteLine.get(), 0.08f}};
        for (const auto& [bolt, width] : bolts) {
            auto* drawn = bolt->AddComponent<engine::LineRenderer>();
            drawn->startWidth = drawn->endWidth = width;
            drawn->sortingOrder = 2600;
            drawn->material = lightning;
            if (width > 0.1f)
                drawn->colorKeys = {{{1, 0.35f, 0.35f, 1}, 0}, {{1, 0.95f, 0.3f, 1}, 0.33f}, {{0.35f, 0.7f, 1, 1}, 0.66f},
                                    {{0.8f, 0.4f, 1, 1}, 1}};
            auto* follow = bolt->AddComponent<BoltLine>();
            follow->from = &g;
            follow->to = line->endObject;
        }
    });
    // The full big objects, gear core and rope pieces take the place of the plain ones above.
    BigObjectTemplates::Register();
}

}  // namespace game
