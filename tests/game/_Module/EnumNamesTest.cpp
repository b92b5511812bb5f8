/*
 * Checks the tables that turn enum values into names and back. One test walks the entries of ten
 * enums and sends each entry through the lookups by name, by number and by value, the second pins
 * chosen pairs of name and number, and the third feeds in numbers and names that belong to no
 * member. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "_Module/EnumNames.h"

namespace game {

namespace {

// Checks both directions for every member and that names and numbers are unique.
template <class E>
void ExpectExactRoundTrip(std::size_t expectedCount) {
    const auto entries = EnumNames::Entries<E>();
    EXPECT_EQ(entries.size(), expectedCount);
    std::set<std::string_view> names;
    std::set<std::int32_t> values;
    for (const auto& e : entries) {
        const auto v = static_cast<std::int32_t>(e.value);
        // insert answers false for a name already in the set, so a duplicate is reported by name
        // and the loop still goes on.
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        EXPECT_TRUE(values.insert(v).second) << v;
        // FromName gives an optional, and an empty one equals no value, so a missing entry fails
        // here without being dereferenced.
        EXPECT_EQ(EnumNames::FromName<E>(e.name), e.value) << e.name;
        EXPECT_EQ(EnumNames::FromValue<E>(v), e.value) << v;
        EXPECT_EQ(EnumNames::NameOf(e.value), e.name) << v;
    }
}

// Turning the member into a plain number gives the lookup the same signature for any enum, which
// lets one table hold it as a function pointer.
template <class E>
std::optional<std::int32_t> ValueOfName(std::string_view name) {
    const auto v = EnumNames::FromName<E>(name);
    if (!v) return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

}  // namespace

TEST(EnumNames, EveryMemberRoundTripsExactly) {
    // 57 is the 61 numbers from -1 to 59 less the four from 28 to 31.
    ExpectExactRoundTrip<EID>(57);
    ExpectExactRoundTrip<EColor>(7);
    ExpectExactRoundTrip<EDepth>(8);
    ExpectExactRoundTrip<EDirection>(9);
    ExpectExactRoundTrip<ETileKind>(5);
    ExpectExactRoundTrip<EOneWay>(13);
    ExpectExactRoundTrip<EItem>(9);
    ExpectExactRoundTrip<ECombine>(20);
    ExpectExactRoundTrip<EBlockKind>(4);
    ExpectExactRoundTrip<ETutorialCondition>(3);
}

TEST(EnumNames, NamesAndNumbersAsStored) {
    struct Case {
        std::string_view name;
        std::int32_t value;
        // Each row carries its lookup because a name has a number only within its enum: NONE is -1
        // in EID, 6 in EColor and 65536 in EItem.
        std::optional<std::int32_t> (*byName)(std::string_view);
    };
    const Case cases[] = {
        {"NONE", -1, ValueOfName<EID>},
        {"BLANK", 7, ValueOfName<EID>},
        {"GLASS_COLOR", 14, ValueOfName<EID>},
        {"TARGET_RELIC", 27, ValueOfName<EID>},
        {"TABLET_FLOOR", 32, ValueOfName<EID>},
        {"CONNECTION", 52, ValueOfName<EID>},
        {"BOOSTER_GREATBOMB", 57, ValueOfName<EID>},
        {"BOOSTER_ASTERISK", 59, ValueOfName<EID>},
        {"NONE", 6, ValueOfName<EColor>},
        {"TABLET", 100, ValueOfName<EDepth>},
        {"NORMAL", 400, ValueOfName<EDepth>},
        {"TOP", 600, ValueOfName<EDepth>},
        {"SPECIAL", 900, ValueOfName<EDepth>},
        {"DOWN", 3, ValueOfName<EDirection>},
        {"LADDER", 4, ValueOfName<ETileKind>},
        {"UP_TO_DOWN", 4, ValueOfName<EOneWay>},
        {"UP_TO_LEFT", 12, ValueOfName<EOneWay>},
        {"COLOR_BOMB", 256, ValueOfName<EItem>},
        {"NONE", 65536, ValueOfName<EItem>},
        {"ACTIVE_GREATBOMB", 19, ValueOfName<ECombine>},
        {"OBSTACLE", 3, ValueOfName<EBlockKind>},
    };
    for (const auto& c : cases) EXPECT_EQ(c.byName(c.name), c.value) << c.name;
}

TEST(EnumNames, RejectsNonMembers) {
    // 28 to 31 is a hole inside EID's range, while -2 and 60 lie just beyond its ends.
    for (int v : {28, 29, 30, 31, -2, 60}) {
        EXPECT_FALSE(EnumNames::FromValue<EID>(v)) << v;
        EXPECT_FALSE(EnumNames::NameOf(static_cast<EID>(v))) << v;
    }
    EXPECT_FALSE(EnumNames::FromValue<EDepth>(500));
    EXPECT_FALSE(EnumNames::FromValue<EColor>(7));
    EXPECT_FALSE(EnumNames::FromValue<EItem>(2));
    EXPECT_FALSE(EnumNames::FromValue<ETileKind>(5));

    // Names are exact: case, spaces and near-misses name nothing.
    for (const char* n : {"glass_color", "Glass_Color", "GLASS_COLOR ", "", "GLASSCOLOR"})
        EXPECT_FALSE(EnumNames::FromName<EID>(n)) << '"' << n << '"';
    EXPECT_FALSE(EnumNames::FromName<EDepth>("top"));
    // NONE is a member of EID, EColor and EItem, so this shows that lookups don't cross enums.
    EXPECT_FALSE(EnumNames::FromName<EDepth>("NONE"));
}

}  // namespace game
