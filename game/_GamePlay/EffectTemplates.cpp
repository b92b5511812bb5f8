/*
 * Builds the stage's effect objects in code. Register stores, under each template name, a function
 * that fills a fresh object with pictures, timing and listeners. Bursts get their length from a
 * ParticleUnit timer, rockets from events in their animator states, and the big effects from an
 * EffectTimeline that ends the count and hands the object back. FillCatalogue then refers to the
 * burst templates by name, so a name changed in Register has to change there too. The cursors are
 * not templates: MakeCursors builds them directly under a parent.
 */
#include "_GamePlay/EffectTemplates.h"

#include <memory>

#include "_ControllerEvent/AnimEventListener.h"
#include "_GamePlay/AnimationListener.h"
#include "_GamePlay/EffectFade.h"
#include "_GamePlay/EffectTimeline.h"
#include "_GamePlay/MissionItemRooting.h"
#include "_GamePlay/ParticleUnit.h"
#include "_GamePlay/RocketFlight.h"
#include "_GamePlay/ScoreMovement.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/ParticleManager.h"
#include "_GamePlay/_Tutorial/Highlight.h"
#include "_Module/EnumNames.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/TextMesh.h"

namespace game {

namespace {

using engine::AnimatorController;
using engine::GameObject;
using Controller = std::shared_ptr<const AnimatorController>;

constexpr int kEffectOrder = 2500;
// What flies to or bursts on the in-stage display is drawn over it.
constexpr int kOverDisplayOrder = 3100;
// Indices 0 to 6 serve both as EColor values and as the digit in template names. The rocket loops
// stop at 6 and so leave out NONE.
constexpr int kColours = 7;  // RED .. ORANGE and NONE

AnimatorController::Transition OnTrigger(const char* from, const char* to, const char* trigger) {
    return {from, to, {{trigger, AnimatorController::ConditionMode::Trigger, 0}}, false};
}

// "Ready" until a trigger picks the flight; the flight shakes the board a little and ends by
// handing the rocket back.
Controller RocketController() {
    // Built on the first call and then shared by every rocket; the pointer to const keeps one
    // instance from changing it for the others.
    static const Controller c = [] {
        auto r = std::make_shared<AnimatorController>("Rocket");
        r->AddTrigger("NotX").AddTrigger("X");
        r->AddState({"Ready", 1, true, {}});
        // State and trigger carry the same name, so setting a trigger picks the flight of that
        // name.
        for (const char* flight : {"NotX", "X"})
            r->AddState({flight, EffectTemplates::kRocketSeconds, false,
                         {{0, "RocketPop", ""}, {EffectTemplates::kRocketSeconds, "SetActiveFalse", ""}}});
        r->AddTransition(OnTrigger("Ready", "NotX", "NotX")).AddTransition(OnTrigger("Ready", "X", "X"));
        return Controller(r);
    }();
    return c;
}

// The counted part of a big effect: its climax, then the end of the count and the hand-back.
void BigEffectTimeline(GameObject& g, const char* climax, float climaxAt) {
    const float end = EffectTemplates::kBigEffectSeconds;
    // EndAnim and SetActiveFalse fall at the same time, so their order in the list matters: the
    // count is to end before the object is handed back.
    g.AddComponent<EffectTimeline>()->events = {{climaxAt, climax, ""}, {end, "EndAnim", ""}, {end, "SetActiveFalse", ""}};
}

// Only which way the two bombs were swapped; the timing is the effect's timeline.
Controller DoubleRainbowController() {
    static const Controller c = [] {
        auto r = std::make_shared<AnimatorController>("DoubleRainbowActive");
        r->AddTrigger("Horizontal").AddTrigger("Vertical");
        r->AddState({"Ready", 1, true, {}});
        // These states carry no events. Adding the hand-back here as the rocket's states do would
        // double the one in the timeline.
        for (const char* way : {"Horizontal", "Vertical"}) r->AddState({way, EffectTemplates::kBigEffectSeconds, false, {}});
        r->AddTransition(OnTrigger("Ready", "Horizontal", "Horizontal"))
            .AddTransition(OnTrigger("Ready", "Vertical", "Vertical"));
        return Controller(r);
    }();
    return c;
}

// The pictures of a mission-piece trip: an intro by kind, the flight, the landing. The trip's
// timing is the flight component's own.
Controller FlightController() {
    static const Controller c = [] {
        auto r = std::make_shared<AnimatorController>("MissionItemRooting");
        r->AddTrigger("Normal").AddTrigger("Picture").AddTrigger("Oscillate").AddTrigger("End");
        r->AddState({"Ready", 1, true, {}});
        for (const char* name : {"Normal", "Picture", "Oscillate"}) {
            r->AddState({name, 0.15f, false, {}});
            r->AddTransition(OnTrigger("Ready", name, name));
            // No trigger is needed: each intro passes on to Flying by itself.
            r->AddTransition({name, "Flying", {}, true});
        }
        r->AddState({"Flying", 1, true, {}});
        r->AddState({"End", 0.15f, false, {}});
        // Starts from "*" and not from Flying, so the landing can also cut an intro short.
        r->AddTransition(OnTrigger("*", "End", "End"));
        return Controller(r);
    }();
    return c;
}

// Sprites are immutable: a template makes its pictures once, when it is registered, and every
// instance shares them.
engine::SpriteRenderer* Picture(GameObject& g, const engine::SpritePtr& sprite, float size, int order = kEffectOrder) {
    auto* r = g.AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->size = {size, size};
    r->sortingOrder = order;
    return r;
}

engine::SpritePtr Sprite(const std::string& name) { return engine::Sprite::Make(name); }

// The same `seconds` drives the fade and the ParticleUnit timer, so the picture has faded to
// nothing when the timer runs out. Changing one without the other would cut the burst off or leave
// an invisible object behind.
void Burst(GameObject& g, const engine::SpritePtr& sprite, float size, float seconds, float from, float to) {
    Picture(g, sprite, size);
    auto* fade = g.AddComponent<EffectFade>();
    fade->duration = seconds;
    fade->startScale = from;
    fade->endScale = to;
    g.AddComponent<ParticleUnit>()->Timer = seconds;
}

// The result has to match the digits written out by hand elsewhere, such as the one in
// "Particle_Pop6".
std::string Colour(int c) { return std::to_string(c); }

}  // namespace

// Lists only some of the templates that Register makes: the pop, rhombus, spark, star and
// time-bomb bursts and the hint arrow are left out. The static list is built once, so the returned
// reference stays valid.
const std::vector<std::string>& EffectTemplates::PooledKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int c = 0; c < 6; ++c) k.push_back(AnimationManager::RocketTemplate(static_cast<EColor>(c)));
        for (const char* n : {"Bomb_Bomb", "Bomb_Bomb(Great)", "DoubleRainbowActive", "BigBombParticle",
                              "Particle_DoubleRainbow", "ScoreText", "MissionItemRootingOb"})
            k.emplace_back(n);
        return k;
    }();
    return keys;
}

void EffectTemplates::Register() {
    using engine::Templates;
    for (int c = 0; c < 6; ++c) {
        const engine::SpritePtr head = Sprite("effect:rocket:" + Colour(c));
        // The function outlives this loop turn, so it captures the sprite pointer by value; a
        // reference to `head` would dangle.
        Templates::Register(AnimationManager::RocketTemplate(static_cast<EColor>(c)), [head](GameObject& g) {
            auto* flight = g.AddComponent<RocketFlight>();
            GameObject* a = GameObject::Create("HeadA", &g);
            GameObject* b = GameObject::Create("HeadB", &g);
            auto* ra = Picture(*a, head, 0.55f);
            auto* rb = Picture(*b, head, 0.55f);
            // Both heads use one picture, and the half turn makes the second point the opposite
            // way.
            b->SetLocalRotationZ(180);
            // A fresh rocket shows nothing until its heads are switched on, since the root object
            // has no picture of its own.
            a->SetActive(false);
            b->SetActive(false);
            flight->headA = a;
            flight->headB = b;
            auto* light = g.AddComponent<Highlight>();
            light->targets.emplace_back(ra);
            light->targets.emplace_back(rb);
            g.AddComponent<engine::Animator>(RocketController());
            g.AddComponent<AnimEventListener>();
        });
    }
    const engine::SpritePtr bigBomb = Sprite("effect:bigbomb");
    Templates::Register("Bomb_Bomb", [bigBomb](GameObject& g) {
        Picture(g, bigBomb, 0.8f);
        auto* grow = g.AddComponent<EffectFade>();
        // Growth and timeline share kBigEffectSeconds, so the bomb has just faded out when it is
        // handed back. Halfway through, its scale is 1 + (4 - 1) * 0.5 = 2.5 and its alpha 0.5.
        grow->duration = kBigEffectSeconds;
        grow->startScale = 1;
        grow->endScale = 4;
        BigEffectTimeline(g, "BigBombPop", 0.35f);
        g.AddComponent<AnimEventListener>();
    });
    // Differs from "Bomb_Bomb" in its end scale alone, 6 against 4; the climax and the length are
    // the same.
    Templates::Register("Bomb_Bomb(Great)", [bigBomb](GameObject& g) {
        Picture(g, bigBomb, 0.8f);
        auto* grow = g.AddComponent<EffectFade>();
        grow->duration = kBigEffectSeconds;
        grow->startScale = 1;
        grow->endScale = 6;
        BigEffectTimeline(g, "BigBombPop", 0.35f);
        g.AddComponent<AnimEventListener>();
    });
    Templates::Register("DoubleRainbowActive", [s = Sprite("effect:doublerainbow")](GameObject& g) {
        Picture(g, s, 0.8f);
        auto* grow = g.AddComponent<EffectFade>();
        grow->duration = kBigEffectSeconds;
        grow->startScale = 1;
        grow->endScale = 3;
        g.AddComponent<engine::Animator>(DoubleRainbowController());
        const float end = kBigEffectSeconds;
        // Lists its events itself because it also needs a sound at time 0. Its climax is a share
        // of the length, so it moves with kBigEffectSeconds, whereas the bombs' climax stays at
        // 0.35 seconds.
        g.AddComponent<EffectTimeline>()->events = {{0, "PlayDoubleRainbowSound", ""},
                                                    {end * 0.4f, "BigRainPop", ""},
                                                    {end, "EndAnim", ""},
                                                    {end, "SetActiveFalse", ""}};
        g.AddComponent<AnimEventListener>();
    });
    // The 0.8 picture ends at 0.8 * 7 = 5.6 units across after half a second.
    Templates::Register("BigBombParticle", [s = Sprite("effect:shock")](GameObject& g) { Burst(g, s, 0.8f, 0.5f, 1, 7); });
    Templates::Register("Particle_DoubleRainbow",
                        [s = Sprite("effect:rainbowring")](GameObject& g) { Burst(g, s, 0.8f, 0.6f, 1, 9); });

    // Catalogue bursts: a spray in the piece's colour, the rhombus ring, colour-bomb sparks.
    for (int c = 0; c < kColours; ++c) {
        // The init capture makes the sprite while the loop runs, once per colour, and not each
        // time a burst is created.
        Templates::Register("Particle_Pop" + Colour(c), [s = Sprite("effect:pop:" + Colour(c))](GameObject& g) {
            Burst(g, s, 0.8f, 0.35f, 0.6f, 1.4f);
        });
        Templates::Register("Particle_Rhombus" + Colour(c), [s = Sprite("effect:ring:" + Colour(c))](GameObject& g) {
            Burst(g, s, 0.8f, 0.4f, 1, 3.2f);
        });
    }
    Templates::Register("Particle_RainbowSpark",
                        [s = Sprite("effect:spark")](GameObject& g) { Burst(g, s, 0.6f, 0.3f, 0.5f, 1.2f); });
    // Bursts on the display's stars and move counter: drawn over the display.
    Templates::Register("Particle_ScoreStar", [s = Sprite("effect:star")](GameObject& g) {
        Burst(g, s, 0.6f, 0.5f, 0.6f, 1.6f);
        // Has to follow Burst, which adds the renderer and gives it kEffectOrder.
        g.GetComponent<engine::SpriteRenderer>()->sortingOrder = kOverDisplayOrder;
    });
    // The two time-bomb rings use the sprite names of the rhombus rings with colour indices 3 and
    // 5; their size, length and growth are equal.
    Templates::Register("Particle_TimeBombIce", [s = Sprite("effect:ring:3")](GameObject& g) { Burst(g, s, 0.8f, 0.5f, 1, 5); });
    Templates::Register("Particle_TimeBombLava", [s = Sprite("effect:ring:5")](GameObject& g) { Burst(g, s, 0.8f, 0.5f, 1, 5); });
    // Has no fade, timer or timeline, so nothing in the template ends the arrow; its user has to
    // remove it.
    Templates::Register("HintArrow", [s = Sprite("effect:arrow")](GameObject& g) { Picture(g, s, 0.3f, 2000); });

    Templates::Register("ScoreText", [](GameObject& g) {
        auto* text = g.AddComponent<engine::TextMesh>();
        text->characterSize = 0.1f;
        text->fontSize = 36;
        // Above the effects at 2500 and below what is drawn over the display at 3100.
        text->sortingOrder = 3000;
        text->alignment = engine::TextMesh::Alignment::Center;
        text->anchor = engine::TextMesh::Anchor::MiddleCenter;
        g.AddComponent<ScoreMovement>()->_score = text;
    });
    Templates::Register("MissionItemRootingOb", [blank = Sprite("")](GameObject& g) {
        auto* image = Picture(g, blank, 0.7f, kOverDisplayOrder);
        auto* flight = g.AddComponent<MissionItemRooting>();
        flight->_mImage = image;
        flight->_listener = g.AddComponent<AnimationListener>();
        // A little larger in mid-flight.
        flight->_ItemRootingScale = engine::AnimationCurve({{0, 1}, {0.5f, 1.3f}, {1.5f, 1}});
        g.AddComponent<engine::Animator>(FlightController());
        g.AddComponent<AnimEventListener>();
    });
}

// Makes four inactive cursors and stores them in the manager. A second call would create four more
// objects and overwrite the links to the first ones.
void EffectTemplates::MakeCursors(AnimationManager& effects, GameObject* parent) {
    auto make = [parent](const char* name, const char* sprite) {
        GameObject* g = GameObject::Create(name, parent);
        Picture(*g, Sprite(sprite), 1.0f, 3000);
        auto* grow = g->AddComponent<EffectFade>();
        grow->duration = kCursorSeconds;
        // Shrinks from 1.4 to 0.9, so the cursor closes in on its target while it fades.
        grow->startScale = 1.4f;
        grow->endScale = 0.9f;
        g->AddComponent<EffectTimeline>()->events = {{kCursorSeconds, "EndAnim", ""}, {kCursorSeconds, "SetActiveFalse", ""}};
        g->AddComponent<AnimEventListener>();
        // Switched off after all its components are in place, so a new cursor stays hidden until
        // it is used.
        g->SetActive(false);
        return g;
    };
    effects.hammerObj = make("HammerCursor", "effect:cursor:hammer");
    effects.crossObj = make("CrossCursor", "effect:cursor:cross");
    effects.circleObj = make("CircleCursor", "effect:cursor:bomb");
    effects.rainbowObj = make("RainbowCursor", "effect:cursor:colour");
}


namespace {

// Makes one entry per kind: two by hand, the rest from the enumeration. Templates are named by
// plain strings, and a name that Register does not know goes unnoticed here.
std::vector<ParticlePrefab> BuildParticleCatalogue() {
    std::vector<ParticlePrefab> catalogue;
    ParticlePrefab rhombus{"Rhombus", EID::RHOMBUS, {}};
    for (int c = 0; c < kColours; ++c)
        rhombus.particleColors.push_back({static_cast<EColor>(c), {"Particle_Rhombus" + Colour(c)}});
    catalogue.push_back(rhombus);
    // The colour bomb has a single entry, for NONE. "Particle_Pop6" is the spray with NONE's
    // index, and listing the spark twice gives it two places among the three names.
    catalogue.push_back(
        {"ColorBomb", EID::COLOR_BOMB, {{EColor::NONE, {"Particle_Pop6", "Particle_RainbowSpark", "Particle_RainbowSpark"}}}});
    // Everything else: a spray in the piece's colour, whatever its hit points.
    for (const auto& kind : EnumNames::Entries<EID>()) {
        // RHOMBUS and COLOR_BOMB already have their entries above and would otherwise appear
        // twice; NONE gets no entry.
        if (kind.value == EID::RHOMBUS || kind.value == EID::COLOR_BOMB || kind.value == EID::NONE) continue;
        ParticlePrefab entry{std::string(kind.name), kind.value, {}};
        for (int c = 0; c < kColours; ++c) {
            const std::string name = "Particle_Pop" + Colour(c);
            // The name fills all six places, so the spray is the same whichever one is read. For
            // colour 2 that is "Particle_Pop2" six times.
            entry.particleColors.push_back({static_cast<EColor>(c), {name, name, name, name, name, name}});
        }
        catalogue.push_back(std::move(entry));
    }
    return catalogue;
}

}  // namespace

void EffectTemplates::FillCatalogue(ParticleManager& particles) {
    // Built once a run: it reads only the enumerations' names, fixed when the program is
    // built. Each scene's particle manager holds its own copy.
    static const std::vector<ParticlePrefab> catalogue = BuildParticleCatalogue();
    // Assignment replaces the whole list, so filling the same manager again leaves no duplicates.
    particles.particles = catalogue;
    // These names have to match the ones in Register letter for letter.
    particles.hintParticle = "HintArrow";
    particles.scoreStarParticle = "Particle_ScoreStar";
    particles.activeTimeBombIce = "Particle_TimeBombIce";
    particles.activeTimeBombLava = "Particle_TimeBombLava";
    particles.rainbowActiveParticle = "Particle_RainbowSpark";
}

}  // namespace game
