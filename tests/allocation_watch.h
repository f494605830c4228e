// The largest single allocation made while a piece of code runs, seen through the sanitizer
// runtime's allocation hooks: for showing that a reader sizes no buffer from a damaged header.
// Only the sanitizer build has the hooks; elsewhere AllocationsWatchable() is false.
#pragma once
#include <atomic>
#include <cstddef>
#include <functional>

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));

inline std::atomic<bool> WatchingAllocations;
inline std::atomic<size_t> LargestAllocation;

inline void NoteAllocation(const volatile void*, size_t size) {
    if (!WatchingAllocations) return;
    size_t seen = LargestAllocation;
    while (size > seen && !LargestAllocation.compare_exchange_weak(seen, size)) {}
}
inline void NoteFree(const volatile void*) {}

inline bool AllocationsWatchable() {
    static const int installed =
        __sanitizer_install_malloc_and_free_hooks(NoteAllocation, NoteFree);
    return installed != 0;
}

inline size_t LargestAllocationDuring(const std::function<void()>& run) {
    AllocationsWatchable();
    LargestAllocation = 0;
    WatchingAllocations = true;
    run();
    WatchingAllocations = false;
    return LargestAllocation;
}
#else
inline bool AllocationsWatchable() {
    return false;
}
inline size_t LargestAllocationDuring(const std::function<void()>& run) {
    run();
    return 0;
}
#endif
