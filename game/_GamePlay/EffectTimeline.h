#pragma once
// Timed events of an effect that the turn loop waits for, sent to the effect's own object
// (GameObject::SendEvent, as animation events are) after their time from Play. They run on
// game-time routines, the clock every rule wait uses, so an effect ends in the same frame as a
// wait of the same length would. Events at the same time are sent together, in list order.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace game {

class EffectTimeline : public engine::Component {
public:
    struct Event {
        float time = 0;
        std::string name;
        std::string arg;
    };
    std::vector<Event> events;

    // From the start: stops a timeline already running.
    void Play();
    bool IsPlaying() const;

private:
    engine::Routine SendAt(float time, std::vector<Event> batch);
    std::vector<engine::RoutineId> running_;
};

}  // namespace game
