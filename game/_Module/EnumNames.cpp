/*
 * Translates between enumerators, their numbers and their names by searching one constant table
 * per enumeration. Table<E> picks the array for a given enumeration, and each public lookup walks
 * that array from the start until a row matches, or answers empty. Nothing is built at run time,
 * and the returned names view string literals, so they stay valid for the whole run. A new
 * enumeration needs an array, a Table specialization and an instantiation; a new member needs a
 * row, without which it counts as no member at all.
 */
#include "_Module/EnumNames.h"

namespace game {

namespace {

// Each name is typed by hand, and the compiler doesn't compare it with its enumerator, so a
// misspelt string would only show as a failed lookup. Names need to be unique only within one
// table: "NORMAL" is also a row of kEDepth, and the enumeration asked for decides which one is
// found.
constexpr EnumEntry<EID> kEID[] = {
    {EID::NONE, "NONE"},
    {EID::NORMAL, "NORMAL"},
    {EID::HORIZONTAL, "HORIZONTAL"},
    {EID::VERTICAL, "VERTICAL"},
    {EID::RHOMBUS, "RHOMBUS"},
    {EID::X, "X"},
    {EID::COLOR_BOMB, "COLOR_BOMB"},
    {EID::FISH, "FISH"},
    {EID::BLANK, "BLANK"},
    {EID::BOX, "BOX"},
    {EID::OAK, "OAK"},
    {EID::GOLD, "GOLD"},
    {EID::JAM, "JAM"},
    {EID::ICE, "ICE"},
    {EID::BOX_COLOR, "BOX_COLOR"},
    {EID::GLASS_COLOR, "GLASS_COLOR"},
    {EID::SPECIAL_TILE, "SPECIAL_TILE"},
    {EID::BIG_SIDE, "BIG_SIDE"},
    {EID::BIG_SIDE_COLOR, "BIG_SIDE_COLOR"},
    {EID::BIG_SIDE_DIRECTION, "BIG_SIDE_DIRECTION"},
    {EID::LAVA, "LAVA"},
    {EID::JAIL, "JAIL"},
    {EID::TIMEBOMB_ICE, "TIMEBOMB_ICE"},
    {EID::TIMEBOMB_LAVA, "TIMEBOMB_LAVA"},
    {EID::BANDAGE, "BANDAGE"},
    {EID::GIFTBOX, "GIFTBOX"},
    {EID::DROP_RELIC1, "DROP_RELIC1"},
    {EID::DROP_RELIC2, "DROP_RELIC2"},
    {EID::TARGET_RELIC, "TARGET_RELIC"},
    {EID::TABLET_FLOOR, "TABLET_FLOOR"},
    {EID::BARRICADE, "BARRICADE"},
    {EID::TUNNEL_ENTRANCE, "TUNNEL_ENTRANCE"},
    {EID::TUNNEL_EXIT, "TUNNEL_EXIT"},
    {EID::CHAMELEON, "CHAMELEON"},
    {EID::RAIL, "RAIL"},
    {EID::SHIELD, "SHIELD"},
    {EID::RELIC_IN_INVISIBLE_BOX, "RELIC_IN_INVISIBLE_BOX"},
    {EID::INVISIBLE_BOX, "INVISIBLE_BOX"},
    {EID::GEAR, "GEAR"},
    {EID::GEAR_CORE, "GEAR_CORE"},
    {EID::TABLET, "TABLET"},
    {EID::DROP_RELIC3, "DROP_RELIC3"},
    {EID::ACTINIARIA, "ACTINIARIA"},
    {EID::CLAM, "CLAM"},
    {EID::RAIL_COVER, "RAIL_COVER"},
    {EID::METAL_BOX, "METAL_BOX"},
    {EID::TURN_BOX, "TURN_BOX"},
    {EID::FIZZ, "FIZZ"},
    {EID::DOUBLE, "DOUBLE"},
    {EID::CONNECTION, "CONNECTION"},
    {EID::CREATOR_LAVA, "CREATOR_LAVA"},
    {EID::CREATOR_BOMB, "CREATOR_BOMB"},
    {EID::METAL_OAK, "METAL_OAK"},
    {EID::FACTION, "FACTION"},
    {EID::BOOSTER_GREATBOMB, "BOOSTER_GREATBOMB"},
    {EID::COIN_BOX, "COIN_BOX"},
    {EID::BOOSTER_ASTERISK, "BOOSTER_ASTERISK"},
};

// NONE is an ordinary row, so looking up "NONE" gives EColor::NONE, while an unknown text such as
// "PINK" gives an empty result. Callers have to keep the two apart.
constexpr EnumEntry<EColor> kEColor[] = {
    {EColor::RED, "RED"},   {EColor::YELLOW, "YELLOW"}, {EColor::GREEN, "GREEN"},
    {EColor::BLUE, "BLUE"}, {EColor::PURPLE, "PURPLE"}, {EColor::ORANGE, "ORANGE"},
    {EColor::NONE, "NONE"},
};

// This table has no NONE row, so the name "NONE" is rejected here although several other tables
// accept it.
constexpr EnumEntry<EDepth> kEDepth[] = {
    {EDepth::TABLET, "TABLET"},
    {EDepth::FLOOR, "FLOOR"},
    {EDepth::OVER_RAIL, "OVER_RAIL"},
    {EDepth::NORMAL, "NORMAL"},
    {EDepth::TOP, "TOP"},
    {EDepth::RELIC, "RELIC"},
    {EDepth::BARRICADE, "BARRICADE"},
    {EDepth::SPECIAL, "SPECIAL"},
};

// Names match only as a whole and in exact case: "UP_LEFT" is found, but "up_left" and "UPLEFT"
// are not.
constexpr EnumEntry<EDirection> kEDirection[] = {
    {EDirection::UP, "UP"},
    {EDirection::LEFT, "LEFT"},
    {EDirection::RIGHT, "RIGHT"},
    {EDirection::DOWN, "DOWN"},
    {EDirection::UP_LEFT, "UP_LEFT"},
    {EDirection::UP_RIGHT, "UP_RIGHT"},
    {EDirection::DOWN_LEFT, "DOWN_LEFT"},
    {EDirection::DOWN_RIGHT, "DOWN_RIGHT"},
    {EDirection::NONE, "NONE"},
};

constexpr EnumEntry<ETileKind> kETileKind[] = {
    {ETileKind::NORMAL, "NORMAL"}, {ETileKind::VOID, "VOID"},     {ETileKind::START, "START"},
    {ETileKind::END, "END"},       {ETileKind::LADDER, "LADDER"},
};

constexpr EnumEntry<EOneWay> kEOneWay[] = {
    {EOneWay::NONE, "NONE"},
    {EOneWay::RIGHT_TO_LEFT, "RIGHT_TO_LEFT"},
    {EOneWay::LEFT_TO_RIGHT, "LEFT_TO_RIGHT"},
    {EOneWay::DOWN_TO_UP, "DOWN_TO_UP"},
    {EOneWay::UP_TO_DOWN, "UP_TO_DOWN"},
    {EOneWay::RIGHT_TO_DOWN, "RIGHT_TO_DOWN"},
    {EOneWay::DOWN_TO_LEFT, "DOWN_TO_LEFT"},
    {EOneWay::DOWN_TO_RIGHT, "DOWN_TO_RIGHT"},
    {EOneWay::LEFT_TO_DOWN, "LEFT_TO_DOWN"},
    {EOneWay::UP_TO_RIGHT, "UP_TO_RIGHT"},
    {EOneWay::LEFT_TO_UP, "LEFT_TO_UP"},
    {EOneWay::RIGHT_TO_UP, "RIGHT_TO_UP"},
    {EOneWay::UP_TO_LEFT, "UP_TO_LEFT"},
};

// Some names differ from those in kEID. "COLOR_BOMB" and "FISH" are found in both tables, but
// "HORIZONTAL" is only an EID name and "HORIZONTAL_BOMB" only an EItem name, so text can't be
// passed from one to the other unchecked.
constexpr EnumEntry<EItem> kEItem[] = {
    {EItem::HORIZONTAL_BOMB, "HORIZONTAL_BOMB"},
    {EItem::VERTICAL_BOMB, "VERTICAL_BOMB"},
    {EItem::RHOMBUS_BOMB, "RHOMBUS_BOMB"},
    {EItem::X_BOMB, "X_BOMB"},
    {EItem::COLOR_BOMB, "COLOR_BOMB"},
    {EItem::FISH, "FISH"},
    {EItem::BOOSTER_ASTERISK, "BOOSTER_ASTERISK"},
    {EItem::BOOSTER_GREATBOMB, "BOOSTER_GREATBOMB"},
    {EItem::NONE, "NONE"},
};

// The order of the words in a pair matters: "RAINBOW_FISH" is a row, while "FISH_RAINBOW" finds
// nothing.
constexpr EnumEntry<ECombine> kECombine[] = {
    {ECombine::NONE, "NONE"},
    {ECombine::CROSS, "CROSS"},
    {ECombine::ASTERISK, "ASTERISK"},
    {ECombine::BIG_CROSS, "BIG_CROSS"},
    {ECombine::BIG_X, "BIG_X"},
    {ECombine::BIG_RHOMBUS, "BIG_RHOMBUS"},
    {ECombine::X_X, "X_X"},
    {ECombine::RAINBOW_NORMAL, "RAINBOW_NORMAL"},
    {ECombine::RAINBOW_DIRECTION, "RAINBOW_DIRECTION"},
    {ECombine::RAINBOW_RHOMBUS, "RAINBOW_RHOMBUS"},
    {ECombine::RAINBOW_X, "RAINBOW_X"},
    {ECombine::RAINBOW_RAINBOW, "RAINBOW_RAINBOW"},
    {ECombine::FISH_HORIZONTAL, "FISH_HORIZONTAL"},
    {ECombine::FISH_VERTICAL, "FISH_VERTICAL"},
    {ECombine::FISH_RHOMBUS, "FISH_RHOMBUS"},
    {ECombine::FISH_FISH, "FISH_FISH"},
    {ECombine::FISH_X, "FISH_X"},
    {ECombine::RAINBOW_FISH, "RAINBOW_FISH"},
    {ECombine::ACTIVE_ASTERISK, "ACTIVE_ASTERISK"},
    {ECombine::ACTIVE_GREATBOMB, "ACTIVE_GREATBOMB"},
};

constexpr EnumEntry<EBlockKind> kEBlockKind[] = {
    {EBlockKind::NONE, "NONE"},
    {EBlockKind::NORMAL, "NORMAL"},
    {EBlockKind::BOMB, "BOMB"},
    {EBlockKind::OBSTACLE, "OBSTACLE"},
};

constexpr EnumEntry<ETutorialCondition> kETutorialCondition[] = {
    {ETutorialCondition::NONE, "NONE"},
    {ETutorialCondition::SWAP, "SWAP"},
    {ETutorialCondition::TOUCH, "TOUCH"},
};

// Declared but never defined in general, so a lookup instantiated here for an enumeration without
// a specialization stops the build instead of searching nothing.
template <class E>
struct Table;

// Pastes k before the enumeration's name, so GAME_ENUM_TABLE(EColor) makes Table<EColor>::Get
// return kEColor. An array must follow that naming to be found. The span takes its length from the
// array, so adding a row needs no count to be updated.
#define GAME_ENUM_TABLE(E)                                          \
    template <>                                                     \
    struct Table<E> {                                               \
        static std::span<const EnumEntry<E>> Get() { return k##E; } \
    };

// Has to stand below the arrays, since each expansion refers to one by name, and above the lookups
// that use Table<E>.
GAME_ENUM_TABLE(EID)
GAME_ENUM_TABLE(EColor)
GAME_ENUM_TABLE(EDepth)
GAME_ENUM_TABLE(EDirection)
GAME_ENUM_TABLE(ETileKind)
GAME_ENUM_TABLE(EOneWay)
GAME_ENUM_TABLE(EItem)
GAME_ENUM_TABLE(ECombine)
GAME_ENUM_TABLE(EBlockKind)
GAME_ENUM_TABLE(ETutorialCondition)

#undef GAME_ENUM_TABLE

}  // namespace

// Rows come out in the order they are written above, so the declaration order promised to callers
// holds only while new rows are inserted in their proper place.
template <class E>
std::span<const EnumEntry<E>> EnumNames::Entries() {
    return Table<E>::Get();
}

// A linear search in which the first matching row wins. An empty name matches no row and gives an
// empty result.
template <class E>
std::optional<E> EnumNames::FromName(std::string_view name) {
    for (const auto& e : Table<E>::Get())
        if (e.name == name) return e.value;
    return std::nullopt;
}

// Compares by turning each listed member into a number, not by casting the input to E, so a number
// without a row never becomes an enumerator. For EID, 28 runs through the whole table and comes
// back empty.
template <class E>
std::optional<E> EnumNames::FromValue(std::int32_t value) {
    for (const auto& e : Table<E>::Get())
        if (static_cast<std::int32_t>(e.value) == value) return e.value;
    return std::nullopt;
}

// The result can be empty even for an argument of type E, because a cast can produce a value that
// has no row.
template <class E>
std::optional<std::string_view> EnumNames::NameOf(E value) {
    for (const auto& e : Table<E>::Get())
        if (e.value == value) return e.name;
    return std::nullopt;
}

// The template bodies are visible only in this source file, so other files can link only against
// the versions generated here. IsMember needs no line of its own, as it is inline in the header
// and calls FromValue.
#define GAME_ENUM_INSTANTIATE(E)                                        \
    template std::span<const EnumEntry<E>> EnumNames::Entries<E>();     \
    template std::optional<E> EnumNames::FromName<E>(std::string_view); \
    template std::optional<E> EnumNames::FromValue<E>(std::int32_t);    \
    template std::optional<std::string_view> EnumNames::NameOf<E>(E);

// Keep this list in step with the GAME_ENUM_TABLE list above; an enumeration left out here
// compiles in its callers but fails to link.
GAME_ENUM_INSTANTIATE(EID)
GAME_ENUM_INSTANTIATE(EColor)
GAME_ENUM_INSTANTIATE(EDepth)
GAME_ENUM_INSTANTIATE(EDirection)
GAME_ENUM_INSTANTIATE(ETileKind)
GAME_ENUM_INSTANTIATE(EOneWay)
GAME_ENUM_INSTANTIATE(EItem)
GAME_ENUM_INSTANTIATE(ECombine)
GAME_ENUM_INSTANTIATE(EBlockKind)
GAME_ENUM_INSTANTIATE(ETutorialCondition)

#undef GAME_ENUM_INSTANTIATE

}  // namespace game
