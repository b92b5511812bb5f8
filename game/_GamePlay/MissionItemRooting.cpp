/*
 * Flies an icon with two coroutines started together: Intro sends MovingStart after introTime,
 * which OnEvent turns into Flight, while Trip sends MovingEnd once the whole _moveTime is over.
 * landed_ keeps CollectAnimCount balanced: StartAnim lowers it, and whichever of MovingEnd and
 * OnDestroy comes first raises it and gives the count back.
 */
#include "_GamePlay/MissionItemRooting.h"

#include <algorithm>

#include "_GamePlay/StageManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

void MissionItemRooting::StartAnim(engine::SpritePtr sprite, engine::Vec2 StartPosition, engine::Vec2 EndPosition,
                                   int index, int Type, bool Sound, float MoveTime) {
    if (!_mImage) _mImage = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* image = _mImage.get()) image->sprite = std::move(sprite);
    _StartPosition = StartPosition;
    _EndPosition = EndPosition;
    _moveTime = MoveTime;
    _playSound = Sound;
    gameObject()->SetPosition({StartPosition.x, StartPosition.y, 0});
    const char* trigger = Type == 0 ? "Normal" : Type == 2 ? "Picture" : "Oscillate";
    // The minimum applies to the whole trip: 1 s less 0.15 s of intro and 0.15 s of landing leaves
    // 0.7 s of curved flight.
    if (Type == 0 && _moveTime < kMinNormalTime) _moveTime = kMinNormalTime;
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
    _index = index;
    landed_ = false;
    // A reused icon must not receive the events of its earlier trip, so the old routines end
    // before new ones start.
    StopAllCoroutines();
    StartCoroutine(Trip());
    StartCoroutine(Intro());
}

engine::Routine MissionItemRooting::Intro() {
    co_await engine::WaitForSeconds(introTime);
    gameObject()->SendEvent("MovingStart");
}

float MissionItemRooting::FlightSeconds() const { return std::max(0.0f, _moveTime - introTime - landTime); }

engine::Routine MissionItemRooting::Trip() {
    // One wait for the whole trip, so the piece lands when a wait of its flight time would end.
    co_await engine::WaitForSeconds(_moveTime);
    // Sent before the icon is given back, so the landing is counted while the piece is still in
    // use.
    gameObject()->SendEvent("MovingEnd");
    gameObject()->SendEvent("SetActiveFalse");
    // Without a pool to take it back, the icon still leaves the screen.
    if (!gameObject()->IsPendingDestroy()) gameObject()->SetActive(false);
}

void MissionItemRooting::OnEvent(const std::string& event, const std::string&) {
    if (event == "MovingStart") MovingStart();
    else if (event == "MovingEnd") MovingEnd();
}

void MissionItemRooting::BuildCurves(engine::Vec2 from) {
    // The floor keeps the first and last keys at different times when intro and landing use up the
    // whole trip.
    const float T = std::max(FlightSeconds(), 1e-3f);
    const bool fromRight = _StartPosition.x > _EndPosition.x;
    _ItemRootingPosition_X = engine::AnimationCurve();
    _ItemRootingPosition_X.AddKey({0, from.x, 0, fromRight ? -6.0f : 6.0f});
    _ItemRootingPosition_X.AddKey({T, _EndPosition.x, fromRight ? 2.0f : -2.0f, 0});
    _ItemRootingPosition_Y = engine::AnimationCurve();
    _ItemRootingPosition_Y.AddKey({0, from.y});
    // This key first pushes the icon away from its target. Starting at y 1 for an end at y 5, it
    // lies at 1 + (1 - 5) * 0.15 = 0.4, a quarter into the flight, before the climb to 5.
    _ItemRootingPosition_Y.AddKey({0.25f * T, from.y + (_StartPosition.y - _EndPosition.y) * 0.15f});
    _ItemRootingPosition_Y.AddKey({T, _EndPosition.y});
}

void MissionItemRooting::MovingStart() {
    // A trip shorter than introTime has landed already, and its late start event is ignored.
    if (!landed_) StartCoroutine(Flight());
}

engine::Routine MissionItemRooting::Flight() {
    BuildCurves(gameObject()->position().xy());
    const float T = FlightSeconds();
    float elapsed = 0;
    while (elapsed < T) {
        elapsed += engine::Time::deltaTime();
        gameObject()->SetPosition({_ItemRootingPosition_X.Evaluate(elapsed), _ItemRootingPosition_Y.Evaluate(elapsed), 0});
        if (_ItemRootingScale.length() > 0) {
            const float s = _ItemRootingScale.Evaluate(elapsed);
            gameObject()->SetLocalScale({s, s, 1});
        }
        co_await engine::NextFrame();
    }
    // The last step usually overshoots T, and a flight of 0 s skips the loop, so the end position
    // is set outright.
    gameObject()->SetPosition({_EndPosition.x, _EndPosition.y, 0});
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetTrigger("End");
    if (_playSound)
        if (AnimationListener* listener = _listener.get()) listener->Play(kLandingSound);
}

void MissionItemRooting::MovingEnd() {
    if (landed_) return;
    landed_ = true;
    // The count is static and shared by all icons, so it is lowered even when no StageManager
    // exists, and not below 0.
    if (StageManager::CollectAnimCount > 0) --StageManager::CollectAnimCount;
    if (StageManager* stage = StageManager::GetInstance()) {
        stage->CollectMovingMissionItem(_index);
        stage->SetUI();
    }
}

void MissionItemRooting::OnDestroy() {
    // Cut short: the piece is not shown landing, but the stage stops waiting for it.
    if (landed_) return;
    landed_ = true;
    if (StageManager::CollectAnimCount > 0) --StageManager::CollectAnimCount;
}

}  // namespace game
