#pragma once
// On the stage display: turns the clear banner's timeline events into calls. Wired to each new
// banner by GameUI::SetStageClearPopupSetting; the four event names are looked up once in the
// banner's timeline data (a name the data lacks never matches). In order: the first-end event
// plays the banner's closing animation, the second-end event starts the bonus bombing, the
// sound event plays the firework, the void event plays the announcing animation; any other
// event does nothing.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/TimelinePlayer.h"

namespace game {

class BIAnimController;

class StageClearDelegate : public engine::Component {
public:
    engine::Handle<engine::TimelinePlayer> biAnimation;
    engine::Handle<BIAnimController> biAnimController;
    std::string firstEventName = "FirstEnd";
    std::string voidEventName = "Void";
    std::string secondEventName = "SecondEnd";
    std::string soundEventName = "Firework";
    const engine::TimelineData::EventData* firstEndEventData = nullptr;
    const engine::TimelineData::EventData* secondEndEventData = nullptr;
    const engine::TimelineData::EventData* soundEventData = nullptr;
    const engine::TimelineData::EventData* voidEventData = nullptr;

    void SetAnimationEvent(engine::TimelinePlayer* skeleton, BIAnimController* controller);
    void HandleAnimationStateEvent(const engine::TimelinePlayer::TrackEntry& entry,
                                   const engine::TimelineData::Event& e);
    // The banner's end: the skip hint shows, the turn loop goes back to the waiting state (which
    // starts the bonus bombing), the specials left on the board fire, the backdrop clears.
    void EndAnimation();

private:
    std::shared_ptr<const engine::TimelineData> data_;  // keeps the looked-up events alive
    int listenerId_ = 0;                                // on biAnimation
};

}  // namespace game
