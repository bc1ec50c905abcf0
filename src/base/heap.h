#pragma once

#include <cstddef>

namespace duskmoor {

/// Replacements for the C heap in `heap_alloc` and `heap_free`.
inline void* (*alloc_hook)(std::size_t size) = nullptr;
inline void* (*free_hook)(void* block) = nullptr;

/// Gets a last chance to find a block before the program is stopped.
inline void* (*out_of_memory_hook)(std::size_t size) = nullptr;

/// An uncleared block, or null for size 0. A failure goes to `heap_exhausted`.
[[nodiscard]] void* heap_alloc(std::size_t size);

/// Frees a block and returns null, for the caller to store in its pointer.
void* heap_free(void* block);

/// Stops the program with "Out of Memory!", unless `out_of_memory_hook` supplies a block.
void* heap_exhausted(std::size_t size);

/// Makes every failed `new`, in containers and strings too, end in `heap_exhausted`.
void route_allocation_failures();

}  // namespace duskmoor
