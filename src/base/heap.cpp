#include "base/heap.h"

#include <cstdlib>
#include <new>

#include "base/exits.h"

namespace duskmoor {

void* heap_alloc(std::size_t size) {
    if (size == 0) return nullptr;
    void* const block = alloc_hook ? alloc_hook(size) : std::malloc(size);
    return block ? block : heap_exhausted(size);
}

void* heap_free(void* block) {
    if (!block) return nullptr;
    if (free_hook) return free_hook(block);
    std::free(block);
    return nullptr;
}

void* heap_exhausted(std::size_t size) {
    if (out_of_memory_hook) return out_of_memory_hook(size);
    core("Out of Memory!");
}

void route_allocation_failures() {
    // `new` does not tell its size, and tries again when the handler returns.
    std::set_new_handler([] { heap_free(heap_exhausted(0)); });
}

}  // namespace duskmoor
