/*
 * Hands out type indices upward from 0, atomically across threads.
 */
#include "platform/core/service_registry.h"

#include <atomic>

namespace Platform {

std::size_t ServiceRegistry::NextIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace Platform
