// Timed routines: C++20 coroutines returning Routine that wait between their steps.
//
//   Routine Blink() {
//       renderer->enabled = false;
//       co_await WaitForSeconds(0.5f);   // game time: stands still at time scale 0
//       renderer->enabled = true;
//   }
//   StartRoutine(Blink());               // the first step runs at once
//
// A routine belongs to the component that started it and is cut off (its frame destroyed, with
// every local and every nested routine it awaits) when that component's object is destroyed or
// deactivated, or its scene unloaded. `co_await Other()` runs another routine to its end.
#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "platform/core/std_compat.h"

namespace Platform {

class Component;
class RoutineScheduler;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::uint32_t slot = UINT32_MAX;          // the scheduler slot of the outermost routine
        std::coroutine_handle<> continuation;     // the routine awaiting this one, if any

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return bool(handle_); }
    Handle release() { return std::exchange(handle_, nullptr); }

    // Awaiting a routine runs it (its first step at once) and resumes the awaiter at its end.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() noexcept {}

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

enum class WaitKind : std::uint8_t { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, PhysicsStep };

// The awaitable waits. Each suspends the whole routine chain until the scheduler resumes it.
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitAwaiter WaitForSeconds(float seconds) { return {WaitKind::GameSeconds, seconds}; }
inline WaitAwaiter WaitForSecondsRealtime(float seconds) { return {WaitKind::RealSeconds, seconds}; }
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0}; }
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0}; }
inline WaitAwaiter NextPhysicsStep() { return {WaitKind::PhysicsStep, 0}; }

}  // namespace Platform
