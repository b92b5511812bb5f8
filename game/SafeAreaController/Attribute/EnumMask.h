#pragma once
// Marks a field of a flag enumeration as a set of flags (an editor hint). `EnumMask<E>` is
// E itself, so it changes nothing at run time.

namespace game {

template <class E>
using EnumMask = E;

}  // namespace game
