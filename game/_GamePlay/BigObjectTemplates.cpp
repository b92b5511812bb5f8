/*
 * Registers builder functions under template names; each one equips the GameObject it is given
 * with renderers, animators and game components, and wires them together through their public
 * fields. The anonymous helpers supply the common pieces: a simple trigger-driven controller, a
 * masked renderer sized in cells, and the four-part layout shared by the three side objects.
 * Wiring follows creation, since components are handed to each other as pointers. Names passed as
 * strings, such as triggers and states, must match between the controller and whatever uses it.
 */
#include "_GamePlay/BigObjectTemplates.h"

#include <string>

#include "_ControllerEvent/SubPartActive.h"
#include "_GamePlay/LightningLine.h"
#include "_GamePlay/ObstacleTemplates.h"
#include "_GamePlay/_GameBlock/BigObjectSub.h"
#include "_GamePlay/_GameBlock/BombTimer.h"
#include "_GamePlay/_GameBlock/Gear.h"
#include "_GamePlay/_GameBlock/GearCore.h"
#include "_GamePlay/_GameBlock/ObBombCreator.h"
#include "_GamePlay/_GameBlock/ObConnection.h"
#include "_GamePlay/_GameBlock/ObLavaCreator.h"
#include "_GamePlay/_GameBlock/SideBigObject.h"
#include "_GamePlay/_GameBlock/SideColorBigObject.h"
#include "_GamePlay/_GameBlock/SideDirectionBigObject.h"
#include "_GamePlay/_GameBlock/Tablet.h"
#include "_GamePlay/_Tutorial/Highlight.h"
#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/TextMesh.h"

namespace game {

namespace {

using engine::AnimatorController;
using engine::GameObject;
using Mode = AnimatorController::ConditionMode;

constexpr float kCell = 0.8f;

// Builds a two-state controller in which each trigger leads from Idle to the same Act state.
// Gear's TurnR and TurnL therefore play the same state, and the animator alone does not tell the
// directions apart.
std::shared_ptr<const AnimatorController> ObjectController(const char* name, std::initializer_list<const char*> triggers) {
    auto c = std::make_shared<AnimatorController>(name);
    c->AddState({"Idle", 1.0f, true, {}});
    c->AddState({"Act", 0.3f, false, {}});
    for (const char* t : triggers) {
        c->AddTrigger(t);
        c->AddTransition({"Idle", "Act", {{t, Mode::Trigger, 0}}, false});
    }
    // With no condition to wait for, Act returns to Idle once its 0.3 seconds have played; without
    // this transition a second trigger would find no way out of Act.
    c->AddTransition({"Act", "Idle", {}, true});
    return c;
}

engine::SpriteRenderer* AddRenderer(GameObject& g, const std::string& sprite, float scale = 1) {
    auto* r = g.AddComponent<engine::SpriteRenderer>();
    // scale counts cells: 1 is 0.8 units, 2 is 1.6, 3 is 2.4 and 0.5 is 0.4.
    r->size = {kCell * scale, kCell * scale};
    // A default that callers override after the call when a piece belongs above or below the
    // others.
    r->sortingOrder = 400;
    r->sprite = engine::Sprite::Make(sprite);
    r->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;  // shown inside the board
    return r;
}

// A 2 x 2 object with one part per cell, parts in the order (0,0) (1,0) (0,1) (1,1).
template <class T>
T* SideObject(GameObject& g, const char* name) {
    auto* r = AddRenderer(g, name, 2);
    g.AddComponent<engine::Animator>(ObjectController(name, {"Damage", "Around"}));
    auto* big = g.AddComponent<T>();
    const Vector2Int offsets[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int k = 0; k < 4; ++k) {
        GameObject* child = GameObject::Create("Part" + std::to_string(k), &g);
        // Parts sit around the object's centre and the row is negated because y points up: (0,0)
        // lands at (-0.4, 0.4), upper left, and (1,1) at (0.4, -0.4), lower right.
        child->SetLocalPosition({(static_cast<float>(offsets[k].x) - 0.5f) * kCell, (0.5f - static_cast<float>(offsets[k].y)) * kCell, 0});
        auto* part = child->AddComponent<BigObjectSub>();
        part->subRenderer = AddRenderer(*child, std::string(name) + "Part");
        // One above the whole object's renderer at 400, so the parts are drawn over it.
        part->subRenderer->sortingOrder = 401;
        part->animator = child->AddComponent<engine::Animator>(BigObjectTemplates::PartController());
        // The listener is bound to the state name, so "Damage" here has to stay equal to the state
        // that PartController adds.
        part->animator->AddStateListener(child->AddComponent<SubPartActive>(), "Damage");
        part->Matrix = offsets[k];
        // Added in the order of offsets; bckBigDirection relies on this when it assigns directions
        // by index.
        big->subParts.emplace_back(part);
    }
    // SideDirectionBigObject gets no entry for its main renderer, and the compile-time test keeps
    // this statement from being instantiated for it.
    if constexpr (!std::is_same_v<T, SideDirectionBigObject>) big->renderers.emplace_back(r);
    return big;
}

}  // namespace

std::shared_ptr<const AnimatorController> BigObjectTemplates::PartController() {
    // Built on the first call and shared by the parts of all objects, unlike ObjectController,
    // which makes a new controller each time. The pointee is const, so no part can change it for
    // the others.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>("BigObjectPart");
        c->AddTrigger("Damage");
        c->AddState({"Idle", 1.0f, true, {}});
        c->AddState({"Damage", kPartDamageLength, false, {}});
        c->AddTransition({"Idle", "Damage", {{"Damage", Mode::Trigger, 0}}, false});
        c->AddTransition({"Damage", "Idle", {}, true});
        return c;
    }();
    return controller;
}

// Must run before anything asks for one of these templates by name.
void BigObjectTemplates::Register() {
    using engine::Templates;
    Templates::Register("bckBig", [](GameObject& g) { SideObject<SideBigObject>(g, "BigSide"); });
    Templates::Register("bckBigColor", [](GameObject& g) { SideObject<SideColorBigObject>(g, "BigSideColor"); });
    Templates::Register("bckBigDirection", [](GameObject& g) {
        auto* big = SideObject<SideDirectionBigObject>(g, "BigSideDirection");
        // Each part faces the outer side of its cell that lies clockwise from its corner.
        const EDirection faces[4] = {EDirection::DOWN, EDirection::LEFT, EDirection::RIGHT, EDirection::UP};
        // faces is matched to the parts by position alone, so its order and that of offsets in
        // SideObject must change together.
        for (std::size_t k = 0; k < big->subParts.size(); ++k) big->subParts[k]->Direction = faces[k];
    });
    Templates::Register("Gear", [](GameObject& g) {
        auto* gear = g.AddComponent<Gear>();
        gear->gearSprite = AddRenderer(g, "Gear", 3);
        // The gear at 200 and its core at 201 stay beneath objects at the default 400, with the
        // core drawn over the gear.
        gear->gearSprite->sortingOrder = 200;
        gear->animator = g.AddComponent<engine::Animator>(ObjectController("Gear", {"TurnR", "TurnL"}));
        gear->clockwise = engine::Sprite::Make("GearClockwise");
        gear->counterClockwise = engine::Sprite::Make("GearCounterClockwise");
    });
    Templates::Register("GearCore", [](GameObject& g) {
        auto* r = AddRenderer(g, "GearCore");
        r->sortingOrder = 201;
        g.AddComponent<engine::Collider2D>()->size = {kCell, kCell};
        auto* core = g.AddComponent<GearCore>();
        core->renderer = r;
        core->gearCoreAnimator = g.AddComponent<engine::Animator>(ObjectController("GearCore", {"R_L", "L_R"}));
    });
    Templates::Register("Tablet22", [](GameObject& g) {
        g.AddComponent<Tablet>()->bigObjSprite = AddRenderer(g, "Tablet");
    });
    Templates::Register("ObConnection", [](GameObject& g) {
        auto* r = AddRenderer(g, "Connection");
        g.AddComponent<engine::Collider2D>()->size = {kCell, kCell};
        auto* rope = g.AddComponent<ObConnection>();
        rope->connectionRenderer = r;
        // Collects the main renderer, the hit-point layers and the rope halves below, so the
        // highlight covers the whole connection; a renderer added later must be listed here too.
        auto* highlight = g.AddComponent<Highlight>();
        highlight->targets.emplace_back(r);
        // Names count from 1 while the index counts from 0: entry 0 gets the child "Hp1" and the
        // sprite "ConnectionHp1". The sprite is stored beside its renderer, not assigned to it
        // here.
        for (std::size_t i = 0; i < rope->connectionHpSettings.size(); ++i) {
            GameObject* layer = GameObject::Create("Hp" + std::to_string(i + 1), &g);
            rope->connectionHpSettings[i].renderer = AddRenderer(*layer, "", 0.5f);
            rope->connectionHpSettings[i].hpSprite = engine::Sprite::Make("ConnectionHp" + std::to_string(i + 1));
            highlight->targets.emplace_back(rope->connectionHpSettings[i].renderer.get());
        }
        // A pointer to member in each entry lets one loop fill four differently named handles.
        // Each half is 0.4 units wide and sits 0.2 from the centre, so Left spans -0.4 to 0, Right
        // spans 0 to 0.4, and they meet in the middle of the cell.
        const struct { const char* name; engine::Vec3 at; engine::Handle<GameObject> ObConnection::*half; } halves[] = {
            {"Left", {-0.2f, 0, 0}, &ObConnection::leftRope},
            {"Right", {0.2f, 0, 0}, &ObConnection::rightRope},
            {"Up", {0, 0.2f, 0}, &ObConnection::upRope},
            {"Down", {0, -0.2f, 0}, &ObConnection::downRope}};
        for (const auto& h : halves) {
            GameObject* half = GameObject::Create(std::string("Rope") + h.name, &g);
            half->SetLocalPosition(h.at);
            highlight->targets.emplace_back(AddRenderer(*half, std::string("Rope") + h.name, 0.5f));
            rope->*(h.half) = half;
        }
        rope->destroySound = engine::AudioClip::Effect("ConnectionHit");
    });
    Templates::Register("ObBombCreator", [](GameObject& g) {
        auto* r = AddRenderer(g, "ObBombCreator");
        g.AddComponent<engine::Collider2D>()->size = {kCell, kCell};
        // Written out because ObjectController would name the state Act and give it 0.3 seconds;
        // here state and trigger are both called "Active" and the state lasts 0.2.
        auto controller = std::make_shared<AnimatorController>("ObBombCreator");
        controller->AddTrigger("Active");
        controller->AddState({"Idle", 1.0f, true, {}});
        controller->AddState({"Active", 0.2f, false, {}});
        controller->AddTransition({"Idle", "Active", {{"Active", Mode::Trigger, 0}}, false});
        controller->AddTransition({"Active", "Idle", {}, true});
        g.AddComponent<engine::Animator>(std::move(controller));
        auto* creator = g.AddComponent<ObBombCreator>();
        creator->mainRenderer = r;
        auto* highlight = g.AddComponent<Highlight>();
        highlight->targets.emplace_back(r);
        creator->highlight = highlight;
        // A new material for each creator, so whatever changes in it is not shared with another
        // creator.
        creator->LightningMat.push_back(std::make_shared<ObBombCreator::ScrollMaterial>());
    });
    Templates::Register("bckLavaCreator", [](GameObject& g) {
        auto* r = AddRenderer(g, "LavaCreator");
        g.AddComponent<engine::Collider2D>()->size = {kCell, kCell};
        g.AddComponent<engine::Animator>(ObstacleTemplates::Controller(nullptr));
        auto* creator = g.AddComponent<ObLavaCreator>();
        auto* highlight = g.AddComponent<Highlight>();
        highlight->targets.emplace_back(r);
        creator->highlight = highlight;
    });
    Templates::Register("TimeBombText", [](GameObject& g) {
        auto* text = g.AddComponent<engine::TextMesh>();
        // Above the parts at 401 and the objects at 400, so the number stays readable on top of
        // them.
        text->sortingOrder = 402;
        text->alignment = engine::TextMesh::Alignment::Center;
        text->anchor = engine::TextMesh::Anchor::MiddleCenter;
        auto* timer = g.AddComponent<BombTimer>();
        // One TextMesh fills both fields, being the text and its renderer at once; the outline
        // below is given the same mesh.
        timer->TurnText = text;
        timer->meshRenderer = text;
        auto* outline = g.AddComponent<TextOutline>();
        outline->textMesh = text;
        timer->Outline = outline;
    });
    Templates::Register("Rainbow_LineRenderer", [](GameObject& g) {
        auto* line = g.AddComponent<LightningLine>();
        auto* main = g.AddComponent<engine::LineRenderer>();
        main->startWidth = main->endWidth = 0.2f;
        // Colour runs from red through yellow to blue, with the last key at 0.66, while the alpha
        // keys hold 1 from end to end.
        main->colorKeys = {{{1, 0.3f, 0.3f, 1}, 0}, {{1, 1, 0.3f, 1}, 0.33f}, {{0.3f, 0.6f, 1, 1}, 0.66f}};
        main->alphaKeys = {{1, 0}, {1, 1}};
        // The second line gets an object of its own and half the width, 0.1 against 0.2. It
        // receives no colour keys here.
        GameObject* childObj = GameObject::Create("Child", &g);
        auto* child = childObj->AddComponent<engine::LineRenderer>();
        child->startWidth = child->endWidth = 0.1f;
        // LightningLine was added before either renderer existed, so both have to be handed over
        // explicitly.
        line->mLineRenderer = main;
        line->mLineRenderer_Child = child;
        line->moveTime = 0.4f;
    });
}

}  // namespace game
