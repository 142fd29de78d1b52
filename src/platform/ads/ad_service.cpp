/*
 * Simulates a two-placement video ad network driven by frame time. Initialize sets the placements
 * loading, Advance counts the loads down and plays the ad on screen, and Show and End move a
 * placement from Ready to the screen and back to loading. What listeners and callbacks must hear
 * goes through Queue, and Deliver hands it out as the last step of Advance, so Show never reports
 * its outcome from inside the call. showing_ decides whether show_ holds a live ad.
 */
#include "platform/ads/ad_service.h"

#include <algorithm>

#include "platform/ads/ad_identifier.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace Platform {

// Compares whole names with exact case, so "Watch" is refused. `out` is written only on a match,
// so a default set by the caller survives a false return.
bool ParseAdBehaviour(std::string_view text, AdBehaviour& out) {
    static constexpr std::pair<std::string_view, AdBehaviour> kNames[] = {
        {"watch", AdBehaviour::Watch}, {"skip", AdBehaviour::Skip}, {"fail", AdBehaviour::Fail},
        {"unready", AdBehaviour::Unready}};
    for (const auto& [name, behaviour] : kNames)
        if (text == name) {
            out = behaviour;
            return true;
        }
    return false;
}

// content_ is declared last in the class, so the other members are already built when it receives
// the reference to this service.
AdService::AdService(AdServiceOptions options) : options_(options), content_(*this) {
    placements_[0].id = std::string(kVideo);
    placements_[1].id = std::string(kRewardedVideo);
    placements_[1].rewarded = true;
}

AdService::~AdService() = default;

AdService* AdService::Current() { return Engine::HasCurrent() ? Engine::Current().Find<AdService>() : nullptr; }

void AdService::AddListener(Component& owner, AdsListener& listener) {
    const Ref<Component> handle(&owner);
    // The owner's handle is the key, not the listener pointer: one component gets one entry, and
    // RemoveListener needs only the component.
    for (const Listener& l : listeners_)
        if (l.owner == handle) return;
    listeners_.push_back({handle, &listener});
}

void AdService::RemoveListener(const Component& owner) {
    const Ref<Component> handle(&owner);
    std::erase_if(listeners_, [&](const Listener& l) { return l.owner == handle; });
}

void AdService::Initialize(std::string_view gameId, bool testMode) {
    if (initialized_) return;
    // Set before the identifier is checked, so a malformed one uses up the only call that counts:
    // the placements stay Disabled, since Advance touches only Waiting ones.
    initialized_ = true;
    testMode_ = testMode;
    if (!IsWellFormedAdsGameId(gameId)) {
        for (Placement& p : placements_) p.state = PlacementState::Disabled;
        const std::string message = "ads are disabled: the app's ad identifier is not seven digits";
        Log::Warning(message);
        Queue(EventKind::Error, message);
        return;
    }
    for (Placement& p : placements_) StartLoading(p);
}

AdService::Placement* AdService::Find(std::string_view placementId) {
    for (Placement& p : placements_)
        if (p.id == placementId) return &p;
    return nullptr;
}

const AdService::Placement* AdService::Find(std::string_view placementId) const {
    return const_cast<AdService*>(this)->Find(placementId);
}

bool AdService::IsReady(std::string_view placementId) const {
    return GetPlacementState(placementId) == PlacementState::Ready;
}

PlacementState AdService::GetPlacementState(std::string_view placementId) const {
    const Placement* p = Find(placementId);
    return p ? p->state : PlacementState::NotAvailable;
}

void AdService::StartLoading(Placement& p) {
    p.state = PlacementState::Waiting;
    p.loadLeft = options_.loadSeconds;
}

void AdService::Show(std::string_view placementId, ShowCallback callback) {
    Placement* p = Find(placementId);
    // An ad on screen blocks the other placement too, even a Ready one. A refused show queues
    // Finished without Started and is not counted in showsStarted_.
    if (!p || p->state != PlacementState::Ready || showing_) {
        Queue(EventKind::Finished, std::string(placementId), ShowResult::Failed, std::move(callback));
        return;
    }
    ++showsStarted_;
    Queue(EventKind::Started, p->id);
    // A simulated failure still counts as a start and queues Started before Finished. The
    // placement goes back to loading, so it can be shown again.
    if (options_.behaviour == AdBehaviour::Fail) {
        StartLoading(*p);
        Queue(EventKind::Finished, p->id, ShowResult::Failed, std::move(callback));
        return;
    }
    // On screen the placement is not ready; it loads again once the ad has ended.
    p->state = PlacementState::Waiting;
    // The zero does not count as loaded: Advance skips the placement on screen, and End sets a
    // full load time.
    p->loadLeft = 0;
    show_ = AdShow{};
    show_.placementId = p->id;
    show_.rewarded = p->rewarded;
    show_.length = p->rewarded ? kRewardedSeconds : kVideoSeconds;
    show_.closableAfter = p->rewarded ? 0 : kVideoSkipAfter;
    show_.callback = std::move(callback);
    showing_ = true;
}

bool AdService::CloseShow() {
    if (!showing_ || !show_.closable()) return false;
    End(ShowResult::Skipped);
    return true;
}

void AdService::SetShowPaused(bool paused) {
    if (showing_) show_.paused = paused;
}

// Clears showing_ first, then reloads the placement and queues the result. The callback is moved
// into the event, so show_ no longer holds it.
void AdService::End(ShowResult result) {
    showing_ = false;
    if (Placement* p = Find(show_.placementId)) StartLoading(*p);
    Queue(EventKind::Finished, show_.placementId, result, std::move(show_.callback));
}

void AdService::Queue(EventKind kind, std::string text, ShowResult result, ShowCallback callback) {
    queued_.push_back(Event{kind, std::move(text), result, std::move(callback)});
}

void AdService::Advance(double seconds) {
    // Loads advance before the ad does, so a placement whose ad ends in this call begins its
    // reload with the whole of loadSeconds in the next one.
    for (Placement& p : placements_) {
        if (p.state != PlacementState::Waiting || (showing_ && p.id == show_.placementId)) continue;
        p.loadLeft -= seconds;
        // The tolerance absorbs rounding in summed frame times: a load of 2 seconds, taken in
        // steps of 0.1, may leave a tiny remainder instead of zero.
        if (p.loadLeft > 1e-9) continue;
        // The behaviour is read when the load runs out, so SetBehaviour still affects loads under
        // way. No event is queued for NoFill.
        if (options_.behaviour == AdBehaviour::Unready) {
            p.state = PlacementState::NoFill;
        } else {
            p.state = PlacementState::Ready;
            Queue(EventKind::Ready, p.id);
        }
    }
    if (showing_ && !show_.paused) {
        show_.elapsed += seconds;
        // Under Skip a rewarded ad closes after 1 second, although it is closable from 0, and a
        // plain one after 3, when closing becomes possible.
        const double autoClose = show_.rewarded ? kAutoCloseAfter : show_.closableAfter;
        if (options_.behaviour == AdBehaviour::Skip && show_.elapsed + 1e-9 >= autoClose)
            End(ShowResult::Skipped);
        else if (show_.elapsed + 1e-9 >= show_.length)
            End(ShowResult::Finished);
    }
    Deliver();
}

void AdService::BeginFrame() { Advance(Time::unscaledDeltaTime()); }

void AdService::Deliver() {
    if (queued_.empty()) return;
    // Events raised while these are delivered wait for the next frame.
    delivering_.swap(queued_);
    bool forgotten = false;
    for (Event& e : delivering_) {
        // The count is taken before the calls, so a listener added during an event does not hear
        // that event. The second bound covers a list that shrinks meanwhile.
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) {
            Listener& l = listeners_[i];
            // Dead owners are only noted here and erased after the loops, so the indices do not
            // shift under the iteration.
            if (!l.owner) {
                forgotten = true;
                continue;
            }
            AdsListener& to = *l.listener;
            switch (e.kind) {
                case EventKind::Ready: to.OnAdReady(e.text); break;
                case EventKind::Error: to.OnAdError(e.text); break;
                case EventKind::Started: to.OnAdStarted(e.text); break;
                case EventKind::Finished: to.OnAdFinished(e.text, e.result); break;
            }
        }
        if (e.kind == EventKind::Finished) e.callback.Deliver(e.result);
    }
    delivering_.clear();
    if (forgotten) std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
}

}  // namespace Platform
