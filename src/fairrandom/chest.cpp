/*
 * Logs a fixed message on a tap and changes no state.
 */
#include "fairrandom/chest.h"

#include "platform/core/log.h"

namespace Loot {

void Chest::Tap() { Platform::Log::Info(" Click on sprite "); }

}  // namespace Loot
