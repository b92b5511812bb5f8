/*
 * Moves an item in a coroutine: a short random drift, then a curve to the target. Rooting starts
 * from where the object stands, not from Point_Start, and reads MoveTime and EndPosition while it
 * runs, so set these before GoldRooting.
 */
#include "_GamePlay/MissionItemRootingScript.h"

#include "_Module/EffectRandom.h"

namespace game {

void MissionItemRootingScript::Setting(engine::Vec2 startPosition, float moveTime) {
    gameObject()->SetLocalPosition({startPosition.x, startPosition.y, 0});
    MoveTime = moveTime;
}

void MissionItemRootingScript::StartNormalDroping() {
    if (!_animator) _animator = gameObject()->GetComponent<engine::Animator>();
    if (engine::Animator* a = _animator.get()) a->SetTrigger("Normal");
}

void MissionItemRootingScript::OscillateItemDroping() {
    if (!_animator) _animator = gameObject()->GetComponent<engine::Animator>();
    if (engine::Animator* a = _animator.get()) a->SetTrigger("Oscillate");
}

engine::Vec2 MissionItemRootingScript::CurvePoint(engine::Vec2 a, engine::Vec2 b, float t) {
    const engine::Vec2 half = (b - a) * 0.5f;
    // The control point is the middle moved by half the difference turned a quarter. From (0,0) to
    // (2,0) it is (1,1), and the curve passes (1,0.5) at t = 0.5.
    const engine::Vec2 control = a + half + engine::Vec2{-half.y, half.x};
    return Lerp(Lerp(a, control, t), Lerp(control, b, t), t);
}

void MissionItemRootingScript::GoldRooting(engine::Vec2 StartPosition, engine::Vec2 GoldAndPosition) {
    Point_Start = StartPosition;
    Point_First = GoldAndPosition;
    StartCoroutine(Rooting());
}

engine::Routine MissionItemRootingScript::Rooting() {
    engine::SeededRandom& random = EffectRandom::Source();
    const float a = random.Range(-1.0f, 1.0f), b = random.Range(-1.0f, 1.0f);
    const engine::Vec2 from = gameObject()->position().xy();
    Point_Second = from - engine::Vec2{a, b};
    for (int i = 0; i < kSamples; ++i) {
        const engine::Vec2 p = Lerp(from, Point_Second, kStep * static_cast<float>(i));
        gameObject()->SetPosition({p.x, p.y, 0});
        // 63 waits add up to about 0.2 of MoveTime here and 0.5 in the second part.
        co_await engine::WaitForSeconds(MoveTime * kStep * 0.2f);
    }
    // The last sample stops at 0.992, so the exact point is set afterwards.
    gameObject()->SetPosition({Point_Second.x, Point_Second.y, 0});
    const engine::GameObject* end = EndPosition.get();
    // The target is looked up only after the drift, so its latest position counts. If it is gone,
    // both ends coincide and the item stays where the drift ended.
    Point_End = end ? end->position().xy() : Point_Second;
    for (int i = 0; i < kSamples; ++i) {
        const engine::Vec2 p = CurvePoint(Point_Second, Point_End, kStep * static_cast<float>(i));
        gameObject()->SetPosition({p.x, p.y, 0});
        co_await engine::WaitForSeconds(MoveTime * kStep * 0.5f);
    }
    gameObject()->SetPosition({Point_End.x, Point_End.y, 0});
}

}  // namespace game
