#include "platform/core/routine.h"

#include "platform/core/routine_scheduler.h"

namespace Platform {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    // A nested routine hands control straight back to the routine awaiting it; the outermost
    // one stays suspended at its end for the scheduler to free.
    if (auto c = h.promise().continuation) return c;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& child = handle_.promise();
    child.slot = awaiting.promise().slot;
    child.continuation = awaiting;
    return handle_;  // the nested routine's first step runs at once
}

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
    RoutineScheduler::Current().Suspend(h.promise().slot, h, kind, seconds);
}

}  // namespace Platform
