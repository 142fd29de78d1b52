#include "platform/core/component_pool.h"

#include <array>
#include <cstddef>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define POCKET_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define POCKET_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define POCKET_POISON(p, n) ((void)(p), (void)(n))
#define POCKET_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace Platform {
namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;  // larger components come from the general heap
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kClasses = kLargest / kGrain;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    unsigned char* carve = nullptr;  // the unused rest of the newest chunk
    std::size_t carveLeft = 0;
};

struct Pool {
    std::array<SizeClass, kClasses> classes{};
    std::vector<void*> chunks;  // kept so every chunk stays reachable
};

Pool& ThePool() {
    // Never destroyed: components of persistent objects may be freed during static destruction.
    static Pool* pool = new Pool();
    return *pool;
}

std::size_t Rounded(std::size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }

}  // namespace

void* ComponentPool::Allocate(std::size_t size) {
    const std::size_t bytes = Rounded(size == 0 ? 1 : size);
    if (bytes > kLargest) return ::operator new(bytes, std::align_val_t(kGrain));
    Pool& pool = ThePool();
    SizeClass& c = pool.classes[bytes / kGrain - 1];
    if (FreeBlock* b = c.free) {
        POCKET_UNPOISON(b, bytes);
        c.free = b->next;
        return b;
    }
    if (c.carveLeft < bytes) {
        // The general heap's blocks are aligned to 16 already (the default new alignment).
        c.carve = static_cast<unsigned char*>(pool.chunks.emplace_back(::operator new(kChunkBytes)));
        c.carveLeft = kChunkBytes;
    }
    void* block = c.carve;
    c.carve += bytes;
    c.carveLeft -= bytes;
    return block;
}

void ComponentPool::Free(void* block, std::size_t size) {
    if (!block) return;
    const std::size_t bytes = Rounded(size == 0 ? 1 : size);
    if (bytes > kLargest) {
        ::operator delete(block, std::align_val_t(kGrain));
        return;
    }
    SizeClass& c = ThePool().classes[bytes / kGrain - 1];
    auto* b = static_cast<FreeBlock*>(block);
    b->next = c.free;
    c.free = b;
    POCKET_POISON(b, bytes);
}

}  // namespace Platform
