#pragma once
// The share of AnimationManager::AnimCount that one effect object holds. The effect's end
// event gives one hold back; an object that is hidden or destroyed before its end gives back
// all it still holds, so a cut effect never leaves the turn loop waiting. A hold taken before
// the counters were last cleared (a scene change) is dropped without touching the counter.

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class CountedEffect : public engine::Component {
public:
    // Records one hold on obj: the caller has raised AnimCount for it already.
    static CountedEffect* Hold(engine::GameObject* obj);

    int pending() const { return pending_; }
    // One hold back (the effect's end); false when there was none.
    bool ReleaseOne();
    void ReleaseAll();

    void OnDisable() override { ReleaseAll(); }
    void OnDestroy() override { ReleaseAll(); }

private:
    int pending_ = 0;
    int generation_ = 0;
};

}  // namespace game
