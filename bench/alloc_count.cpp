// The C library's allocator stays in charge; these wrappers, found before it by every
// library in the process, only count.
#include "bench/alloc_count.h"

#include <atomic>
#include <cstddef>

extern "C" {
// The wrappers must call these names, as calling malloc from within malloc would never end.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {
// Initialized at compile time, so allocations made before any constructor runs are counted too.
std::atomic<std::uint64_t> g_count{0};
void counted() {
    // Relaxed order is enough: no other data is published through the count, and no increment is
    // lost between threads.
    g_count.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

extern "C" {
void* malloc(std::size_t n) {
    counted();
    return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) {
    counted();
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n) {
    counted();
    return __libc_realloc(p, n);
}
void* memalign(std::size_t alignment, std::size_t n) {
    counted();
    return __libc_memalign(alignment, n);
}
void* aligned_alloc(std::size_t alignment, std::size_t n) {
    counted();
    return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t n) {
    counted();
    void* p = __libc_memalign(alignment, n);
    // The error is the return value here, and the caller's pointer stays untouched on failure.
    if (!p)
        return 12;  // ENOMEM
    *out = p;
    return 0;
}
void free(void* p) {
    // Not counted, so the figure is a running total and not the blocks still in use.
    __libc_free(p);
}
}

namespace bench {
std::uint64_t allocations() {
    return g_count.load(std::memory_order_relaxed);
}
}  // namespace bench
