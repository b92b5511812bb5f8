#include "engine/Recycler.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct Probe {
    std::uint64_t words[5];
};

// A block given back is the next one handed out of its size; while it waits, an
// AddressSanitizer build treats it as freed, so a stale pointer into it still reports.
TEST(FreeBlocks, AGivenBackBlockIsHandedOutAgainAndPoisonedWhileItWaits) {
    using Blocks = engine::FreeBlocks<sizeof(Probe), alignof(Probe)>;
    void* first = Blocks::Take();
    Blocks::Give(first);
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_TRUE(__asan_address_is_poisoned(first));
#endif
    void* again = Blocks::Take();
    EXPECT_EQ(again, first);
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_FALSE(__asan_address_is_poisoned(again));
#endif
    auto* probe = new (again) Probe{};
    probe->words[4] = 7;  // the whole block is usable again
    EXPECT_EQ(probe->words[4], 7u);
    Blocks::Give(again);
}

// A short list's room is kept when the list goes and serves the next list whose room falls in
// the same 16-byte step; a list too long for the kept sizes asks the heap as before.
TEST(SizedBlocks, AShortListsRoomServesTheNextOfItsStep) {
    const void* first = nullptr;
    {
        engine::RecycledVector<std::uint64_t> list;
        list.reserve(5);  // 40 bytes: the 48-byte step
        first = list.data();
    }
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_TRUE(__asan_address_is_poisoned(first));
#endif
    engine::RecycledVector<std::uint64_t> again;
    again.reserve(6);  // 48 bytes
    EXPECT_EQ(again.data(), first);
    again.assign(6, 9);
    EXPECT_EQ(again[5], 9u);
    engine::RecycledVector<std::uint64_t> large(1000, 1);
    EXPECT_EQ(large.back(), 1u);
}

}  // namespace
