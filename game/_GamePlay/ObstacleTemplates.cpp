/*
 * Registers, by name, the functions that assemble obstacle objects, and builds the animator
 * controllers they share. Piece puts the common components and the block class on an object, Layer
 * adds child pictures, and each registered function then hands the block the renderers, sprites
 * and sounds it needs. The controllers are made once in Register and captured by value, so they
 * stay alive as long as the registered functions do. Destruction and idle events are written into
 * the controllers as plain strings.
 */
#include "_GamePlay/ObstacleTemplates.h"

#include <string>

#include "_GamePlay/_GameBlock/Actiniaria.h"
#include "_GamePlay/_GameBlock/ChameleonBlock.h"
#include "_GamePlay/_GameBlock/Clam.h"
#include "_GamePlay/_GameBlock/Cloud.h"
#include "_GamePlay/_GameBlock/CoinBox.h"
#include "_GamePlay/_GameBlock/Dice.h"
#include "_GamePlay/_GameBlock/DoubleBlock.h"
#include "_GamePlay/_GameBlock/DuckPond.h"
#include "_GamePlay/_GameBlock/Fizz.h"
#include "_GamePlay/_GameBlock/GiftBox.h"
#include "_GamePlay/_GameBlock/ObstacleFaction.h"
#include "_GamePlay/_GameBlock/TurnBox.h"
#include "_Module/AutoDestroy.h"
#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"

namespace game {

namespace {

using engine::AnimatorController;
using engine::GameObject;
using Mode = AnimatorController::ConditionMode;

// Side of a piece's picture and of its collider; changing it resizes both together, and the coin,
// at half of it, becomes 0.4.
constexpr float kCell = 0.8f;

// Both kinds of controller declare the same full set, so a block may set any of these names on
// either. The transitions below use only some of the triggers and none of the bools or ints.
void AddParameters(AnimatorController& c) {
    for (const char* t : {"Damage", "Around", "Dice", "Destroy", "Recovery", "Chameleon", "Scale", "TimeBomb"})
        c.AddTrigger(t);
    for (const char* b : {"Turn", "UP", "DOWN", "LEFT", "RIGHT"}) c.AddBool(b);
    for (const char* i : {"HP", "ETCValue", "HPValue"}) c.AddInt(i);
}

// The transition waits for its trigger, not for the end of the state. AtEnd is the opposite: no
// condition, taken when the state has played out.
AnimatorController::Transition OnTrigger(const char* from, const char* to, const char* trigger) {
    return {from, to, {{trigger, Mode::Trigger, 0}}, false};
}

AnimatorController::Transition AtEnd(const char* from, const char* to) { return {from, to, {}, true}; }

// The piece itself: renderer, collider, animator and the block class.
template <class T>
T* Piece(GameObject& g, std::shared_ptr<const AnimatorController> controller) {
    // The block class is added last, so the renderer, collider and animator are already on the
    // object by then. Callers fetch them with GetComponent, which is why Piece must run first in
    // each function.
    auto* r = g.AddComponent<engine::SpriteRenderer>();
    r->size = {kCell, kCell};
    r->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;  // shown inside the board
    g.AddComponent<engine::Collider2D>()->size = {kCell, kCell};
    g.AddComponent<engine::Animator>(std::move(controller));
    return g.AddComponent<T>();
}

// The picture goes on a child so that it has a renderer of its own beside the piece's. It gets the
// same size and mask as the piece, but no sprite; the caller or the block supplies that.
engine::SpriteRenderer* Layer(GameObject& g, const char* name) {
    GameObject* child = GameObject::Create(name, &g);
    auto* r = child->AddComponent<engine::SpriteRenderer>();
    r->size = {kCell, kCell};
    r->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
    return r;
}

}  // namespace

// Both events are optional, and null leaves the state without one. An idle event sits at the start
// of Idle, a destroy event at the very end of Destroy.
std::shared_ptr<const AnimatorController> ObstacleTemplates::Controller(const char* destroyEvent,
                                                                       const char* idleEvent) {
    auto c = std::make_shared<AnimatorController>(std::string("Obstacle") + (destroyEvent ? destroyEvent : ""));
    AddParameters(*c);
    AnimatorController::State idle{"Idle", 1.0f, true, {}};
    if (idleEvent) idle.events.push_back({0.0f, idleEvent, {}});
    c->AddState(idle);
    c->AddState({"Hit", kHitLength, false, {}});
    AnimatorController::State destroy{"Destroy", kDestroyLength, false, {}};
    // The event time and the state's length use the same constant, so a changed length keeps the
    // event at the end of the animation.
    if (destroyEvent) destroy.events.push_back({kDestroyLength, destroyEvent, {}});
    c->AddState(destroy);
    // Destroy can be entered from any state and so cuts a running Hit short, while the triggers
    // below start a Hit only from Idle.
    c->AddTransition(OnTrigger("*", "Destroy", "Destroy"));
    for (const char* t : {"Damage", "Around", "Dice", "Recovery", "Scale"}) c->AddTransition(OnTrigger("Idle", "Hit", t));
    c->AddTransition(AtEnd("Hit", "Idle"));
    // Destroy also leads back to Idle, so the animator does not stay in its last state if the
    // object is used again.
    c->AddTransition(AtEnd("Destroy", "Idle"));
    return c;
}

// There is no Hit or Destroy state here: triggers such as Damage are accepted but move nothing,
// and only Chameleon leaves Block. ChameleonAnimInit marks the start of Block and ChameleonAnimEnd
// the end of Change, at kChangeLength.
std::shared_ptr<const AnimatorController> ObstacleTemplates::ChameleonController() {
    auto c = std::make_shared<AnimatorController>("Chameleon");
    AddParameters(*c);
    c->AddState({"Block", 1.0f, true, {{0.0f, "ChameleonAnimInit", {}}}});
    c->AddState({"Change", kChangeLength, false, {{kChangeLength, "ChameleonAnimEnd", {}}}});
    c->AddTransition(OnTrigger("Block", "Change", "Chameleon"));
    c->AddTransition(AtEnd("Change", "Block"));
    return c;
}

void ObstacleTemplates::Register() {
    using engine::Templates;
    // One controller per kind of template, shared by all its objects.
    const auto plain = Controller(nullptr);
    // These three differ from plain only in their event: DuckSortingLayer at the start of Idle,
    // ActiveBomb or EndDestroyAnim when Destroy ends. Pieces on plain get no event from their
    // animation.
    const auto duck = Controller(nullptr, "DuckSortingLayer");
    const auto fizz = Controller("ActiveBomb");
    const auto faction = Controller("EndDestroyAnim");
    const auto chameleon = ChameleonController();

    Templates::Register("Dice", [plain](GameObject& g) {
        auto* b = Piece<Dice>(g, plain);
        b->diceRender = g.GetComponent<engine::SpriteRenderer>();
    });
    Templates::Register("Cloud", [plain](GameObject& g) {
        auto* b = Piece<Cloud>(g, plain);
        b->cloudRender = g.GetComponent<engine::SpriteRenderer>();
    });
    Templates::Register("GiftBox", [plain](GameObject& g) {
        auto* b = Piece<GiftBox>(g, plain);
        b->giftRenderer = g.GetComponent<engine::SpriteRenderer>();
    });
    Templates::Register("ChameleonBlock", [chameleon](GameObject& g) {
        auto* b = Piece<ChameleonBlock>(g, chameleon);
        b->chameleonBaseSprite = engine::Sprite::Make("ChameleonBase");
        b->baseRenderer = g.GetComponent<engine::SpriteRenderer>();
        // The two colours have their own children, so each can change or animate without touching
        // the base picture on the root.
        b->ChangeColorSprite = Layer(g, "ChangeColor");
        b->nextColorSprite = Layer(g, "NextColor");
        b->chameleonAnimator = g.GetComponent<engine::Animator>();
    });
    Templates::Register("bckIce", [duck](GameObject& g) {
        auto* b = Piece<DuckPond>(g, duck);
        // duckRender is the child layer here, not the root renderer as in most of the other
        // pieces.
        b->duckRender = Layer(g, "Duck");
        b->duckRender->sprite = engine::Sprite::Make("Duck");
        // One tint per hp step: red and green fall by 0.15 each time while blue stays at 1, so a
        // higher step looks bluer.
        b->hp1Color = {1, 1, 1, 1};
        b->hp2Color = {0.85f, 0.85f, 1, 1};
        b->hp3Color = {0.7f, 0.7f, 1, 1};
    });
    Templates::Register("Actiniaria", [plain](GameObject& g) {
        auto* b = Piece<Actiniaria>(g, plain);
        b->coreRenderer = Layer(g, "Core");
        b->coreRenderer->sprite = engine::Sprite::Make("ActiniariaCore");
    });
    Templates::Register("Clam", [plain](GameObject& g) {
        auto* b = Piece<Clam>(g, plain);
        b->clamRender = g.GetComponent<engine::SpriteRenderer>();
    });
    Templates::Register("TurnBox", [plain](GameObject& g) { Piece<TurnBox>(g, plain); });
    Templates::Register("bckBombBox", [fizz](GameObject& g) {
        auto* b = Piece<Fizz>(g, fizz);
        b->fizzRender = g.GetComponent<engine::SpriteRenderer>();
    });
    Templates::Register("bckDouble", [plain](GameObject& g) {
        auto* b = Piece<DoubleBlock>(g, plain);
        b->doubleRenderer = g.GetComponent<engine::SpriteRenderer>();
        b->hitSound = engine::AudioClip::Effect("DoubleHit");
        b->destroyObjSound = engine::AudioClip::Effect("DoubleDestroy");
        b->recoverySound = engine::AudioClip::Effect("DoubleRecovery");
    });
    Templates::Register("Faction", [faction](GameObject& g) {
        auto* b = Piece<ObstacleFaction>(g, faction);
        b->mainRenderer = g.GetComponent<engine::SpriteRenderer>();
        b->factionAnimator = g.GetComponent<engine::Animator>();
    });
    Templates::Register("bckCoinBox", [plain](GameObject& g) {
        auto* b = Piece<CoinBox>(g, plain);
        b->coreRenderer = Layer(g, "Core");
        b->getCoinSound = engine::AudioClip::Effect("GetCoin");
        // This is a template name and must match the one registered just below; renaming one means
        // renaming both.
        b->coinAnimObj = "CoinBoxCoin";
    });
    // The coin is only a picture: it has no collider, animator or block class, and unlike the
    // pieces it sets no mask interaction.
    Templates::Register("CoinBoxCoin", [](GameObject& g) {
        auto* r = g.AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Sprite::Make("CoinBoxCoin");
        r->size = {kCell * 0.5f, kCell * 0.5f};
        auto* gone = g.AddComponent<AutoDestroy>();
        // Equal bounds leave no spread, so each coin gets the same lifetime of 0.6 s.
        gone->minTime = gone->maxTime = 0.6f;
    });
}

}  // namespace game
