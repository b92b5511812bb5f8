#pragma once
// The animation of a tutorial page: page n fires "Tutorial" + n on its animator and, for pages
// 0 to 34, shows the term of its board element (page 35 only fires its trigger). The other
// operations are called by the page animations' events.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

class TutoAnimController : public engine::Component {
public:
    static constexpr int kTermPages = 35;  // pages 0-34 have a term of their own

    std::vector<engine::Handle<engine::GameObject>> Lightningobj;
    engine::Handle<engine::GameObject> RainbowParticle;
    engine::Handle<engine::ui::Text> TimeBombText;
    int TimeBombTurn = 0;
    engine::Handle<engine::ui::Toggle> MatchToggle;
    engine::Handle<engine::ui::Text> TutorialText;

    std::vector<std::string> triggers;  // every trigger fired, in order (the desktop reads the last)

    // The term of page n, or "" for a page that keeps its text.
    static std::string TermOf(int page);

    void OnTutorialPop();
    void OnWhatTutorial(int num);
    void StartCorutine();
    void RainbowAnimControll();
    void TimeBombUpdate();
    void TimeBombStart();
    void SetHighlight(bool) {}

private:
    void Fire(const std::string& trigger);
};

}  // namespace game
