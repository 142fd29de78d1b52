// The words of the advertising service: what a shown ad ended in, the state a placement is in,
// the listener interface that hears every event of every placement, and the one-shot result
// callback of a show.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace Platform {

class Component;

// How a shown ad ended. The numbers are part of the interface: callers store and compare them.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

enum class PlacementState { Ready, NotAvailable, Disabled, Waiting, NoFill };

// "Failed", "Skipped", "Finished".
const char* ShowResultName(ShowResult result);
// "Ready", "NotAvailable", "Disabled", "Waiting", "NoFill".
const char* PlacementStateName(PlacementState state);

// What a listener hears, in this order of declaration. Every registered listener hears every
// event of every placement, whoever asked for the ad; events arrive on the main thread between
// frames.
class AdsListener {
public:
    virtual void OnAdReady(const std::string& placementId) = 0;
    virtual void OnAdError(const std::string& message) = 0;
    virtual void OnAdStarted(const std::string& placementId) = 0;
    virtual void OnAdFinished(const std::string& placementId, ShowResult result) = 0;

protected:
    ~AdsListener() = default;
};

// A one-shot result callback held by the handle of the component it belongs to: when that
// component is gone by the time the result arrives, the callback is dropped unheard.
class ShowCallback {
public:
    ShowCallback() = default;
    // Calls `handler` on `owner` (while it lives) with the show's result.
    template <class T>
    static ShowCallback To(T& owner, void (T::*handler)(ShowResult)) {
        ShowCallback c;
        c.owner_ = &owner;
        c.call_ = [handler](Component& o, ShowResult r) { (static_cast<T&>(o).*handler)(r); };
        return c;
    }
    explicit operator bool() const { return bool(call_); }
    // Runs the callback once if its owner still lives; afterwards it is empty.
    void Deliver(ShowResult result);

private:
    Ref<Component> owner_;
    std::function<void(Component&, ShowResult)> call_;
};

}  // namespace Platform
