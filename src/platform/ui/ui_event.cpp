/*
 * Keeps two lists and runs them in order: calls, which send a named message to a target object,
 * and then listeners, which are plain functions. Calls are the part that is copied, visited for
 * references and given names in ToString; listeners stay with the event they were added to. Invoke
 * tolerates changes to either list while it runs.
 */
#include "platform/ui/ui_event.h"

#include "platform/core/game_object.h"

namespace Platform {

// Assignment takes over the calls and drops this event's own listeners; assigning an event to
// itself keeps them.
UiEvent& UiEvent::operator=(const UiEvent& other) {
    if (this != &other) {
        calls_ = other.calls_;
        listeners_.clear();
    }
    return *this;
}

void UiEvent::AddListener(std::function<void()> listener) {
    // An empty std::function would throw when invoked, so it is not stored.
    if (listener) listeners_.push_back(std::move(listener));
}

void UiEvent::RemoveAllListeners() { listeners_.clear(); }

void UiEvent::AddCall(ObjectRef target, Name op, const Arg& arg) {
    Call call;
    call.target = target;
    call.op = op;
    // A string_view does not own its characters, so the text is copied into the call, and Invoke
    // builds a new Arg from that copy.
    if (const auto* text = std::get_if<std::string_view>(&arg.value())) {
        call.text = std::string(*text);
        call.hasText = true;
    } else {
        call.arg = arg;
    }
    calls_.push_back(std::move(call));
}

void UiEvent::RemoveAllCalls() { calls_.clear(); }

void UiEvent::Invoke() {
    // Indexes, not iterators: a call or listener may add to or clear these lists while it runs.
    const std::size_t callCount = calls_.size();
    // The count is fixed beforehand, so calls added meanwhile wait for the next Invoke; the second
    // bound stops the loop if the list shrinks.
    for (std::size_t i = 0; i < callCount && i < calls_.size(); ++i) {
        GameObject* target = calls_[i].target.Get();
        if (!target) continue;
        const Call& c = calls_[i];
        if (c.hasText) {
            const std::string text = c.text;  // the call may be removed while the message runs
            target->SendMessage(c.op, Arg(text));
        } else {
            target->SendMessage(c.op, c.arg);
        }
    }
    // Counted after the calls have run, so a listener added by one of them still runs this time.
    const std::size_t listenerCount = listeners_.size();
    for (std::size_t i = 0; i < listenerCount && i < listeners_.size(); ++i) {
        // A copy keeps the function alive if it removes itself from the list while running.
        const std::function<void()> listener = listeners_[i];
        listener();
    }
}

void UiEvent::VisitRefs(RefVisitor& visitor) {
    for (Call& c : calls_) {
        visitor.Visit(c.target);
        if (const auto* ref = std::get_if<ObjectRef>(&c.arg.value())) {
            // The visitor may change the reference, so it gets a copy that is then stored back as
            // the argument.
            ObjectRef r = *ref;
            visitor.Visit(r);
            c.arg = Arg(r);
        }
    }
}

// Gives for example "[Door.Open, 2 listeners]"; a target that is gone reads "none".
std::string UiEvent::ToString() const {
    std::string s = "[";
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (i) s += ", ";
        const GameObject* target = calls_[i].target.Get();
        s += (target ? target->name() : std::string("none")) + "." + calls_[i].op.str();
    }
    if (!listeners_.empty()) {
        if (!calls_.empty()) s += ", ";
        s += std::to_string(listeners_.size()) + " listener" + (listeners_.size() == 1 ? "" : "s");
    }
    return s + "]";
}

}  // namespace Platform
