/*
 * Each builder call looks up the records behind the sequence and the added tween by id, passes
 * them to the tween system and returns the same sequence for chaining; when a record it needs is
 * not found, the call changes nothing.
 */
#include "engine/Sequence.h"

#include "engine/Runtime.h"

namespace engine {

namespace {
TweenSystem& Sys() {
    return Runtime::Get().tweens();
}
}  // namespace

Sequence& Sequence::Append(Tween tween) {
    auto* s = record();
    auto* c = Sys().Find(tween.id());
    if (s && c) Sys().Insert(*s, s->duration, *c);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    auto* s = record();
    auto* c = Sys().Find(tween.id());
    if (s && c) Sys().Insert(*s, s->lastStart, *c);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
    auto* s = record();
    auto* c = Sys().Find(tween.id());
    if (s && c) Sys().Insert(*s, at, *c);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = record()) Sys().AppendInterval(*s, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // Placed at the duration as it stands now, so intervals appended earlier delay the callback.
    if (auto* s = record()) Sys().InsertCallback(*s, s->duration, std::move(fn));
    return *this;
}

float Sequence::Duration() const {
    const auto* s = record();
    return s ? static_cast<float>(s->duration) : 0.0f;
}

}  // namespace engine
