/*
 * Gives the ad enums printable names and runs a show's result callback at most once.
 */
#include "platform/ads/ad_types.h"

namespace Platform {

const char* ShowResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Failed: return "Failed";
        case ShowResult::Skipped: return "Skipped";
        case ShowResult::Finished: return "Finished";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "Failed";
}

const char* PlacementStateName(PlacementState state) {
    switch (state) {
        case PlacementState::Ready: return "Ready";
        case PlacementState::NotAvailable: return "NotAvailable";
        case PlacementState::Disabled: return "Disabled";
        case PlacementState::Waiting: return "Waiting";
        case PlacementState::NoFill: return "NoFill";
    }
    return "NotAvailable";
}

void ShowCallback::Deliver(ShowResult result) {
    // Emptied before the call, so a handler that comes back to this object finds nothing left to
    // run.
    auto call = std::move(call_);
    call_ = nullptr;
    if (!call) return;
    if (Component* owner = owner_.Get()) call(*owner, result);
}

}  // namespace Platform
