#pragma once
// Exact, case-sensitive conversions between the gameplay enumerations, their numbers and their
// member names. Data files carry both, so a number or name that is not a member is bad data:
// every lookup answers empty instead of guessing.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "_Module/EBlockKind.h"
#include "_Module/EColor.h"
#include "_Module/ECombine.h"
#include "_Module/EDepth.h"
#include "_Module/EDirection.h"
#include "_Module/EID.h"
#include "_Module/EItem.h"
#include "_Module/EOneWay.h"
#include "_Module/ETileKind.h"
#include "_Module/ETutorialCondition.h"

namespace game {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Available for EID, EColor, EDepth, EDirection, ETileKind, EOneWay, EItem, ECombine, EBlockKind
// and ETutorialCondition.
class EnumNames {
  public:
    // Every member in declaration order.
    template <class E>
    static std::span<const EnumEntry<E>> Entries();

    template <class E>
    static std::optional<E> FromName(std::string_view name);

    // A stored number, kept only when it is a member (EID 28..31 are not).
    template <class E>
    static std::optional<E> FromValue(std::int32_t value);

    template <class E>
    static std::optional<std::string_view> NameOf(E value);

    template <class E>
    static bool IsMember(std::int32_t value) {
        return FromValue<E>(value).has_value();
    }
};

}  // namespace game
