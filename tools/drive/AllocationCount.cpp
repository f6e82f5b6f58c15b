#include "drive/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t s_count = 0;

}  // namespace

std::size_t AllocationCount() {
    return s_count;
}

#ifdef __SANITIZE_ADDRESS__

// The sanitizer has to keep its own `new`, and calls this for each allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++s_count;
}

#else

void* operator new(std::size_t a_size) {
    ++s_count;
    if (void* memory = std::malloc(a_size == 0 ? 1 : a_size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* a_memory) noexcept {
    std::free(a_memory);
}
void operator delete(void* a_memory, std::size_t) noexcept {
    std::free(a_memory);
}

#endif
