// Where components live in memory. The frame loop walks every updated component each frame;
// taken from the general heap they would sit between their objects' names, lists and
// transforms, one cache line apart at best. The pool keeps components of a size together
// instead: blocks in size classes of 16 bytes, carved from large chunks, reused last-freed first.
// Game objects and the physics world's per-collider entries come from it too, for the same reason.
//
// Components are made and freed on the engine's thread; the pool is not locked. Chunks are kept
// for the life of the process. Under AddressSanitizer a freed block is poisoned until reused, so
// a use after free is still caught.
#pragma once

#include <cstddef>

namespace Platform {

class ComponentPool {
public:
    // A block of at least `size` bytes, aligned to 16 (the general heap for large sizes).
    static void* Allocate(std::size_t size);
    // Gives back a block from Allocate(size).
    static void Free(void* block, std::size_t size);
};

}  // namespace Platform
