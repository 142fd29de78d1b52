// The scheduler behind timed routines. It owns the frame of each started routine, keeps which
// wait each one is in, and resumes them at the frame loop's fixed points. The clock is injected
// (the frame loop hands it game time, real time and the frame number), so tests step time by hand.
//
// Design: one slot per started outermost routine (a vector with a free list, generation-checked
// ids); a wait records the innermost suspended coroutine of the chain in the slot and appends the
// slot to the list of its wait kind. A phase swaps its list out, resumes what is due and keeps the
// rest, so routines that wait again inside a phase are seen in a later phase. Lists and slots keep
// their capacity, so steady play allocates nothing here beyond coroutine frames at start.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/std_compat.h"
#include "platform/core/name.h"
#include "platform/core/routine.h"
#include "platform/core/slot_table.h"

namespace Platform {

struct RoutineId {
    std::uint32_t slot = UINT32_MAX;
    std::uint32_t generation = 0;
    bool valid() const { return slot != UINT32_MAX; }
};

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The running engine's scheduler (Engine::Current().routines()).
    static RoutineScheduler& Current();

    // Starts `routine` for `owner` (may be null in tests) and runs its first step at once.
    // Returns an invalid id if it ran to its end in that step.
    RoutineId Start(Component* owner, Name name, Routine routine);
    bool IsRunning(RoutineId id) const;
    void Stop(RoutineId id);
    // Stops every routine of `owner` (or only those started under `name` if it is not empty).
    void StopAll(const Component* owner, Name name = Name());
    int CountFor(const Component* owner) const;
    int RunningCount() const { return live_; }

    // The clock, set by the frame loop before the phases of a frame.
    void SetClock(double gameTime, double realTime, std::uint64_t frame);

    void ResumeFrameWaits();      // next-frame, game-seconds and real-seconds waits that are due
    void ResumeEndOfFrame();
    void ResumePhysicsStep();

    // Called by the awaiters.
    void Suspend(std::uint32_t slot, std::coroutine_handle<> leaf, WaitKind kind, double seconds);

private:
    struct Slot;
    struct Entry {
        std::uint32_t slot, generation;
    };
    void Resume(std::uint32_t slot);
    void Free(std::uint32_t slot);
    void RunPhase(std::vector<Entry>& list, bool (RoutineScheduler::*due)(const Slot&) const);
    bool DueFrame(const Slot& s) const;
    bool DueAlways(const Slot& s) const;

    SlotTable<Slot> slots_;
    std::vector<Entry> frameWaits_, endOfFrame_, physics_, scratch_;
    double gameTime_ = 0, realTime_ = 0;
    std::uint64_t frame_ = 0;
    int live_ = 0;
};

}  // namespace Platform
