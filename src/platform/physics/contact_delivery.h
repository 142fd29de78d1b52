// Contact delivery: the trigger pairs that began touching in a physics step reach their objects'
// OnTriggerEnter, each pair's first object (the lower-numbered collider's) before the second.
// A pair whose object has been destroyed or switched off since is skipped; objects are freed only
// at the end of the frame, so what the first call does cannot leave the second one dangling.
#pragma once

#include <span>

#include "platform/physics/touch_tracker.h"

namespace Platform {

void DeliverTriggerEnters(std::span<const TouchTracker::Enter> enters);

}  // namespace Platform
