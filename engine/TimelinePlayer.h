#pragma once
// Plays a TimelineData on its object: one track (track 0) holding the current animation,
// played once (holding its last pose) or looping, and the animation's events sent to the
// listeners with the playing entry. This is the engine's small stand-in for a skeleton graphic
// with its animation state: switching the component off hides the object's drawing (its canvas
// group's alpha) and stops its clock; switching it on shows it and lets the clock run again.
//
// One frame (Update, scaled time): the clock of the current entry advances; every event whose
// time is passed fires once per play (an event at 0 in the first frame of a play); a looping
// entry starts a new play at its end. A listener may set a new animation: the rest of the old
// entry's events in that frame are dropped and the new entry starts on the next frame. The
// pose (scale of `poseTarget` or this object, alpha of this object's canvas group) follows in
// LateUpdate.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/TimelineData.h"

namespace engine {

class TimelinePlayer final : public Component {
public:
    struct TrackEntry {
        const TimelineData::Animation* animation = nullptr;
        bool loop = false;
        float time = 0;  // seconds into the current play
    };
    using EventListener = std::function<void(const TrackEntry&, const TimelineData::Event&)>;

    std::shared_ptr<const TimelineData> data;
    // Set on the first frame that the player runs, unless an animation was set before.
    std::string startingAnimation;
    bool startingLoop = false;
    Handle<GameObject> poseTarget;  // empty: this object

    // Replaces the current animation of the track (only track 0 exists); false (logged) for
    // another track or an unknown name.
    bool SetAnimation(int track, std::string_view name, bool loop);
    const TrackEntry* Current() const { return current_.animation ? &current_ : nullptr; }

    // Ids for RemoveEventListener; a listener added while events are sent hears the next ones.
    int AddEventListener(EventListener fn);
    void RemoveEventListener(int id);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyPose();

    TrackEntry current_;
    bool fresh_ = false;           // the play has not fired its events at 0 yet
    unsigned long serial_ = 0;     // moves on with every SetAnimation
    std::vector<std::pair<int, EventListener>> listeners_;
    int lastId_ = 0;
};

}  // namespace engine
