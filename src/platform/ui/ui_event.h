// What an interface event (a button's click, a pointer entering an element) runs: listeners
// added in code, and bindings to named operations of scene objects that scene builders make.
//
// A copy of an object (a template instance) keeps the bindings, aimed at the copy where the
// target lies inside the copied hierarchy, but not the code listeners: those capture the
// original component and would act on it from the copy.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/arg.h"
#include "platform/core/field_traits.h"
#include "platform/core/handle.h"
#include "platform/core/name.h"

namespace Platform {

class UiEvent {
public:
    UiEvent() = default;
    UiEvent(const UiEvent& other) : calls_(other.calls_) {}
    UiEvent& operator=(const UiEvent& other);

    // Adds a code listener; listeners run in the order added.
    void AddListener(std::function<void()> listener);
    // Removes every code listener (bindings stay).
    void RemoveAllListeners();
    int listenerCount() const { return int(listeners_.size()); }

    // Binds the event to sending `op` (with `arg`) to `target` as a required named message.
    void AddCall(ObjectRef target, Name op, const Arg& arg = Arg());
    void RemoveAllCalls();
    int callCount() const { return int(calls_.size()); }

    // Runs the bindings (skipping destroyed targets), then the listeners. A listener may add or
    // remove listeners while it runs; those added run from the next Invoke.
    void Invoke();

    void VisitRefs(RefVisitor& visitor);
    std::string ToString() const;

private:
    struct Call {
        ObjectRef target;
        Name op;
        Arg arg;           // every kind but text
        std::string text;  // a text argument, owned here
        bool hasText = false;
    };
    std::vector<Call> calls_;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace Platform
