#pragma once
// Memory for objects that come and go all through play (scene objects and their components,
// handles' liveness records, logic states): a block given back is kept on a list of its type
// and handed out again, so after the first few of a kind making one asks the heap for nothing.
// Construction and destruction run exactly as with plain new and delete; only the memory is
// kept. Main thread only, like the rest of the engine.
//
//   auto p = std::allocate_shared<Thing>(engine::RecyclingAllocator<Thing>{}, args...);
//   engine::RecycledVector<Thing*> few;  // a short list's room, kept the same way

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

// A kept block is poisoned while it waits, so under AddressSanitizer a use of an object after
// it was given back still reports, as it would had the block gone back to the heap.
inline void PoisonKeptBlock([[maybe_unused]] void* p, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(p, size);
#endif
}
inline void UnpoisonKeptBlock([[maybe_unused]] void* p, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(p, size);
#endif
}

// Free blocks of one size, never released (a program keeps at most as many as it once held
// at a time).
template <std::size_t Size, std::size_t Align>
class FreeBlocks {
public:
    static void* Take() {
        std::vector<void*>& free = List();
        if (free.empty()) {
            if constexpr (Align > __STDCPP_DEFAULT_NEW_ALIGNMENT__) return ::operator new(Size, std::align_val_t{Align});
            return ::operator new(Size);
        }
        void* p = free.back();
        free.pop_back();
        UnpoisonKeptBlock(p, Size);
        return p;
    }
    static void Give(void* p) {
        PoisonKeptBlock(p, Size);
        List().push_back(p);
    }

private:
    static std::vector<void*>& List() {
        static auto* list = new std::vector<void*>();  // never destroyed: blocks may come back at exit
        return *list;
    }
};

// Free blocks of sizes known only at run time, in steps of 16 bytes up to 512: short lists
// (an object's components, a routine's scratch lists) that come and go all through play.
class SizedBlocks {
public:
    static constexpr std::size_t kStep = 16, kMax = 512;
    static void* Take(std::size_t bytes) {
        const std::size_t bucket = (bytes + kStep - 1) / kStep;
        std::vector<void*>& free = Lists()[bucket];
        if (free.empty()) return ::operator new(bucket * kStep);
        void* p = free.back();
        free.pop_back();
        UnpoisonKeptBlock(p, bucket * kStep);
        return p;
    }
    static void Give(void* p, std::size_t bytes) {
        const std::size_t bucket = (bytes + kStep - 1) / kStep;
        PoisonKeptBlock(p, bucket * kStep);
        Lists()[bucket].push_back(p);
    }

private:
    static std::vector<void*>* Lists() {
        static auto* lists = new std::vector<void*>[kMax / kStep + 1];  // never destroyed, as above
        return lists;
    }
};

template <class T>
struct RecyclingAllocator {
    using value_type = T;
    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}  // NOLINT: rebinding

    // One T (an object made with allocate_shared), or a few (the room of a short list).
    T* allocate(std::size_t n) {
        if (n == 1) return static_cast<T*>(FreeBlocks<sizeof(T), alignof(T)>::Take());
        if (Sized(n)) return static_cast<T*>(SizedBlocks::Take(n * sizeof(T)));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n == 1) {
            FreeBlocks<sizeof(T), alignof(T)>::Give(p);
        } else if (Sized(n)) {
            SizedBlocks::Give(p, n * sizeof(T));
        } else {
            std::allocator<T>().deallocate(p, n);
        }
    }
    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }

private:
    static bool Sized(std::size_t n) {
        return alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ && n <= SizedBlocks::kMax / sizeof(T);
    }
};

// A vector whose room comes from the blocks above.
template <class T>
using RecycledVector = std::vector<T, RecyclingAllocator<T>>;

}  // namespace engine
