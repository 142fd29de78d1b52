/*
 * Runs coroutines from numbered slots. Start() takes over a routine's frame and steps it through
 * Resume() until a wait calls Suspend(), which stores the innermost handle and queues an entry for
 * a later phase. The phase calls share RunPhase(), which resumes the due entries and puts the
 * others back. SetClock() has to come before the phases of a frame, since deadlines and the frame
 * test read its values.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>
#include <cassert>

#include "platform/core/component.h"

namespace Platform {

// `root` is the outermost coroutine, whose frame is destroyed to end the routine; `leaf` is the
// one suspended at the current wait, and the one to resume.
struct RoutineScheduler::Slot {
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    Component* owner = nullptr;
    Name name;
    WaitKind kind = WaitKind::None;
    double until = 0;
    std::uint64_t frame = 0;
    bool running = false;
    bool cancelled = false;
};

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    for (std::uint32_t i = 1; i < slots_.capacity(); ++i)
        if (slots_[i].root) Free(i);
}

RoutineId RoutineScheduler::Start(Component* owner, Name name, Routine routine) {
    if (!routine.valid()) return {};
    Routine::Handle h = routine.release();
    const SlotHandle handle = slots_.Acquire();
    const std::uint32_t index = handle.index;
    Slot& s = slots_[index];
    s.root = h;
    s.leaf = h;
    s.owner = owner;
    s.name = name;
    s.kind = WaitKind::None;
    s.cancelled = false;
    h.promise().slot = index;
    ++live_;
    if (owner) owner->routineCount_++;
    const RoutineId id{index, handle.generation};
    Resume(index);
    // The first step may have ended or stopped the routine, so the id is tested again before it is
    // handed out.
    return IsRunning(id) ? id : RoutineId{};
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    const Slot* s = id.valid() ? slots_.Find({id.slot, id.generation}) : nullptr;
    return s && s->root && !s->cancelled;
}

void RoutineScheduler::Stop(RoutineId id) {
    if (!IsRunning(id)) return;
    Slot& s = slots_[id.slot];
    // Destroying a coroutine that is not suspended is undefined behaviour, so a routine that stops
    // itself is only marked here.
    if (s.running)
        s.cancelled = true;  // freed once the step in progress suspends
    else
        Free(id.slot);
}

void RoutineScheduler::StopAll(const Component* owner, Name name) {
    // The owner's own count spares a scan of the slots when it has nothing running.
    if (owner && owner->routineCount_ == 0) return;
    for (std::uint32_t i = 1; i < slots_.capacity(); ++i) {
        Slot& s = slots_[i];
        if (!s.root || s.cancelled || s.owner != owner) continue;
        if (!name.empty() && s.name != name) continue;
        Stop({i, slots_.GenerationOf(i)});
    }
}

int RoutineScheduler::CountFor(const Component* owner) const {
    int n = 0;
    for (std::uint32_t i : slots_.live()) {
        const Slot& s = slots_[i];
        n += s.root && !s.cancelled && s.owner == owner;
    }
    return n;
}

void RoutineScheduler::SetClock(double gameTime, double realTime, std::uint64_t frame) {
    gameTime_ = gameTime;
    realTime_ = realTime;
    frame_ = frame;
}

void RoutineScheduler::Suspend(std::uint32_t slot, std::coroutine_handle<> leaf, WaitKind kind,
                               double seconds) {
    Slot& s = slots_[slot];
    s.leaf = leaf;
    s.kind = kind;
    // Remembering the starting frame lets DueFrame() hold back even a wait of zero seconds until a
    // later frame.
    s.frame = frame_;
    // Stopping a routine leaves its entry in the list; the generation keeps that entry from
    // resuming a later routine in the same slot.
    const Entry e{slot, slots_.GenerationOf(slot)};
    switch (kind) {
        case WaitKind::GameSeconds:
            // A wait of 0.5 begun at game time 10 is due once the clock reads 10.5 or more.
            s.until = gameTime_ + seconds;
            frameWaits_.push_back(e);
            break;
        case WaitKind::RealSeconds:
            s.until = realTime_ + seconds;
            frameWaits_.push_back(e);
            break;
        case WaitKind::NextFrame: frameWaits_.push_back(e); break;
        case WaitKind::EndOfFrame: endOfFrame_.push_back(e); break;
        case WaitKind::PhysicsStep: physics_.push_back(e); break;
        case WaitKind::None: break;
    }
}

void RoutineScheduler::Resume(std::uint32_t index) {
    {
        Slot& s = slots_[index];
        s.kind = WaitKind::None;
        s.running = true;
    }
    std::coroutine_handle<> leaf = slots_[index].leaf;
    leaf.resume();  // may start routines and grow slots_: look the slot up again afterwards
    Slot& s = slots_[index];
    s.running = false;
    // Control returns here at the next wait or at the end of the outermost routine, because a
    // finished nested routine passes straight to its awaiter.
    if (s.cancelled || s.root.done()) Free(index);
}

// The slot is released and the counts lowered before destroy(), so that destructors of the
// routine's locals which call back into the scheduler find it already gone.
void RoutineScheduler::Free(std::uint32_t index) {
    Slot& s = slots_[index];
    std::coroutine_handle<> root = s.root;
    Component* owner = s.owner;
    s.root = nullptr;
    s.leaf = nullptr;
    s.owner = nullptr;
    s.kind = WaitKind::None;
    s.cancelled = false;
    slots_.Release(index);
    --live_;
    if (owner) owner->routineCount_--;
    root.destroy();  // destroys nested routines held in its frame too
}

bool RoutineScheduler::DueFrame(const Slot& s) const {
    if (s.frame >= frame_) return false;  // waits begun this frame are due next frame at the earliest
    switch (s.kind) {
        case WaitKind::GameSeconds: return gameTime_ >= s.until;
        case WaitKind::RealSeconds: return realTime_ >= s.until;
        case WaitKind::NextFrame: return true;
        default: return false;
    }
}

bool RoutineScheduler::DueAlways(const Slot&) const { return true; }

// `scratch_` is shared by the phases and is being walked while routines run, so a resumed routine
// must not start another phase.
void RoutineScheduler::RunPhase(std::vector<Entry>& list, bool (RoutineScheduler::*due)(const Slot&) const) {
    if (list.empty()) return;
    scratch_.swap(list);  // `list` now collects the waits that begin during this phase
    for (const Entry& e : scratch_) {
        // Looked up afresh for each entry, as a routine resumed earlier in this loop may have
        // stopped this one or grown the slots.
        Slot* found = slots_.Find({e.slot, e.generation});
        if (!found || !found->root || found->cancelled) continue;
        Slot& s = *found;
        if ((this->*due)(s))
            Resume(e.slot);
        else
            list.push_back(e);
    }
    scratch_.clear();
}

void RoutineScheduler::ResumeFrameWaits() { RunPhase(frameWaits_, &RoutineScheduler::DueFrame); }

void RoutineScheduler::ResumeEndOfFrame() { RunPhase(endOfFrame_, &RoutineScheduler::DueAlways); }

void RoutineScheduler::ResumePhysicsStep() { RunPhase(physics_, &RoutineScheduler::DueAlways); }

}  // namespace Platform
