#pragma once
// Memory for objects that come and go all through play (scene objects and their components,
// handles' liveness records, logic states): a block given back is kept on a list of its type
// and handed out again, so after the first few of a kind making one asks the heap for nothing.
// Construction and destruction run exactly as with plain new and delete; only the memory is
// kept. Main thread only, like the rest of the engine.
//
//   auto p = std::allocate_shared<Thing>(engine::RecyclingAllocator<Thing>{}, args...);

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace engine {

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
        return p;
    }
    static void Give(void* p) { List().push_back(p); }

private:
    static std::vector<void*>& List() {
        static auto* list = new std::vector<void*>();  // never destroyed: blocks may come back at exit
        return *list;
    }
};

template <class T>
struct RecyclingAllocator {
    using value_type = T;
    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}  // NOLINT: rebinding

    T* allocate(std::size_t n) {
        if (n != 1) return std::allocator<T>().allocate(n);
        return static_cast<T*>(FreeBlocks<sizeof(T), alignof(T)>::Take());
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n != 1) {
            std::allocator<T>().deallocate(p, n);
            return;
        }
        FreeBlocks<sizeof(T), alignof(T)>::Give(p);
    }
    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine
