/*
 * Drives a tutorial page by firing animator triggers and swapping its text. OnWhatTutorial and
 * OnTutorialPop choose the page through Fire and TermOf, while the remaining operations act on
 * lightning, rainbow and bomb-counter objects held by handles. A handle that yields nothing is
 * skipped, so a page may leave out the parts it doesn't use.
 */
#include "_UI/Popup/TutoAnimController.h"

#include "_UI/Popup/AnimationLightning.h"
#include "engine/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

std::string TutoAnimController::TermOf(int page) {
    static const char* kTerms[kTermPages] = {
        "3Match",   "4Match",   "5Match_L", "5Match_T",   "5Match_I",  "Combine",  "StoneTile",
        "Oak",      "Relic",    "Box",      "Sand",       "Grass",     "Shield",   "Nautilus",
        "Barricades", "Bubble", "Hat",      "Gravity",    "Prison",    "Lamp",     "Tunnel",
        "Anemone",  "Rail",     "Pearl",    "Ice",        "GiftBox",   "Seaweeds", "Lemon",
        "Chameleon", "ColorBox", "Lava",    "TimeBomb_Ice", "Potion",  "Gear",     "Gear"};
    // Pages 33 and 34 both give "Gear"; -1 or 35 falls outside the table and gives an empty
    // string.
    return page >= 0 && page < kTermPages ? kTerms[page] : std::string();
}

void TutoAnimController::Fire(const std::string& trigger) {
    // The trigger is recorded before the animator is looked up, so the list also grows on an
    // object without one.
    triggers.push_back(trigger);
    if (engine::Animator* a = gameObject()->GetComponent<engine::Animator>()) a->SetTrigger(trigger);
}

void TutoAnimController::OnWhatTutorial(int num) {
    Fire("Tutorial" + std::to_string(num));
    const std::string term = TermOf(num);
    if (!term.empty())
        if (engine::ui::Text* t = TutorialText.get()) t->SetTerm(term);
}

void TutoAnimController::OnTutorialPop() {
    Fire("Tutorial0");
    if (engine::ui::Text* t = TutorialText.get()) t->SetTerm(TermOf(0));
    if (engine::ui::Toggle* toggle = MatchToggle.get()) {
        toggle->SetIsOn(true);
        if (engine::GameObject* parent = toggle->gameObject()->parent()) {
            const auto p = parent->localPosition();
            // The toggle's parent keeps its x, while y and z return to 0.
            parent->SetLocalPosition({p.x, 0, 0});
        }
    }
}

void TutoAnimController::StartCorutine() {
    for (const auto& h : Lightningobj) {
        engine::GameObject* g = h.get();
        if (!g) continue;
        g->SetActive(true);
        if (auto* bolt = g->GetComponent<AnimationLightning>()) bolt->StartLightningAnimation();
    }
}

void TutoAnimController::RainbowAnimControll() {
    if (engine::GameObject* g = RainbowParticle.get())
        if (engine::Animator* a = g->GetComponent<engine::Animator>()) a->SetTrigger("End");
}

void TutoAnimController::TimeBombStart() {
    if (engine::ui::Text* t = TimeBombText.get()) t->SetText(std::to_string(TimeBombTurn));
}

void TutoAnimController::TimeBombUpdate() {
    // Only the displayed number drops: with TimeBombTurn at 5 the text reads "4", and a second
    // call shows "4" again because the field is unchanged.
    if (engine::ui::Text* t = TimeBombText.get()) t->SetText(std::to_string(TimeBombTurn - 1));
}

}  // namespace game
