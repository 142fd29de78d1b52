// The advertising service: our own simulation of a rewarded-video ad network, with no network
// behind it. It knows two placements, "video" (a plain ad that may be skipped after a few
// seconds) and "rewardedVideo" (an ad whose end may earn a reward, closable at any time, which
// forfeits the reward).
//
// Life of a placement, on unscaled time (the games may stand at time scale 0):
//
//   NotAvailable --Initialize--> Waiting --loadSeconds--> Ready --Show--> Waiting (on screen)
//        ^ unknown ids stay here      |                                     | the ad ends
//                                     +--> NoFill (the run says ads never fill)
//                                                       Waiting --loadSeconds--> Ready ...
//   A malformed identifier makes every placement Disabled and reports an ad error.
//
// One ad is on screen at a time; it ends Finished when it has played its length, Skipped when
// closed early (CloseShow), Failed when the run says shows fail. A show of a placement that is
// not ready ends Failed at once, without playing. Events (ready, error, started, finished) are
// queued and delivered at the start of the next frame, on the main thread, to every registered
// listener, then the show's one-shot callback. Listeners and callbacks are held by the handle of
// their component: a destroyed one is skipped and forgotten.
//
// A view (the ad overlay) draws the ad on screen from currentShow() and calls CloseShow and
// SetShowPaused for the player; without one the ad still plays out on its own.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_content.h"
#include "platform/ads/ad_types.h"
#include "platform/core/engine.h"

namespace Platform {

// What the next ads do, for test runs: play until watched to the end or closed (Watch), close
// themselves as soon as they allow it (Skip), fail when shown (Fail), or never fill (Unready).
enum class AdBehaviour { Watch, Skip, Fail, Unready };

// "watch", "skip", "fail" or "unready" into `out`; false for anything else.
bool ParseAdBehaviour(std::string_view text, AdBehaviour& out);

struct AdServiceOptions {
    AdBehaviour behaviour = AdBehaviour::Watch;
    double loadSeconds = 2;        // from Initialize, and after each show, to Ready
    bool contentSupported = true;  // the content-based interface works on this device
};

// The ad on screen.
struct AdShow {
    std::string placementId;
    bool rewarded = false;
    double elapsed = 0;         // seconds played (a paused ad does not advance)
    double length = 0;          // seconds until it counts as watched
    double closableAfter = 0;   // seconds before CloseShow is accepted
    bool paused = false;
    ShowCallback callback;

    double remaining() const { return length > elapsed ? length - elapsed : 0; }
    bool closable() const { return elapsed >= closableAfter; }
};

class AdService : public EngineSystem {
public:
    static constexpr std::string_view kVideo = "video";
    static constexpr std::string_view kRewardedVideo = "rewardedVideo";
    static constexpr double kVideoSeconds = 6;       // the plain ad's length
    static constexpr double kVideoSkipAfter = 3;     // when its skip button comes
    static constexpr double kRewardedSeconds = 10;   // the rewarded ad's length
    static constexpr double kAutoCloseAfter = 1;     // Skip behaviour: a rewarded ad closes then

    explicit AdService(AdServiceOptions options = {});
    ~AdService() override;

    // The running engine's ad service, or nullptr.
    static AdService* Current();

    // Registers `listener`, a component, for every event; registering it again changes nothing.
    template <class T>
    void AddListener(T& listener) {
        AddListener(static_cast<Component&>(listener), static_cast<AdsListener&>(listener));
    }
    void AddListener(Component& owner, AdsListener& listener);
    void RemoveListener(const Component& owner);
    int listenerCount() const { return int(listeners_.size()); }

    // Starts loading the placements. Only the first call counts; later ones do nothing.
    void Initialize(std::string_view gameId, bool testMode);
    bool isInitialized() const { return initialized_; }
    bool testMode() const { return testMode_; }

    bool IsReady(std::string_view placementId) const;
    // NotAvailable for an unknown id.
    PlacementState GetPlacementState(std::string_view placementId) const;

    // Shows the placement; the outcome comes later as an ad-finished event (and to `callback`).
    void Show(std::string_view placementId, ShowCallback callback = {});

    // The ad on screen, or nullptr.
    const AdShow* currentShow() const { return showing_ ? &show_ : nullptr; }
    // Ends the ad on screen early, Skipped, if it can be closed yet; true if it was.
    bool CloseShow();
    // Holds or resumes the ad on screen (while the player is asked whether to give up the reward).
    void SetShowPaused(bool paused);
    // How many ads have started since the service began (the overlay varies its card by it).
    int showsStarted() const { return showsStarted_; }

    AdBehaviour behaviour() const { return options_.behaviour; }
    void SetBehaviour(AdBehaviour behaviour) { options_.behaviour = behaviour; }

    // The content-based interface over the same placements.
    AdContentService& content() { return content_; }

    // Advances loading and the ad on screen by `seconds`, then delivers the queued events.
    void Advance(double seconds);
    void BeginFrame() override;

private:
    friend class AdContentService;
    friend class PlacementContent;
    struct Placement {
        std::string id;
        bool rewarded = false;
        PlacementState state = PlacementState::NotAvailable;
        double loadLeft = 0;
    };
    enum class EventKind { Ready, Error, Started, Finished };
    struct Event {
        EventKind kind;
        std::string text;  // placement id, or the error's message
        ShowResult result = ShowResult::Failed;
        ShowCallback callback;
    };
    struct Listener {
        Ref<Component> owner;
        AdsListener* listener = nullptr;
    };

    Placement* Find(std::string_view placementId);
    const Placement* Find(std::string_view placementId) const;
    void StartLoading(Placement& p);
    void End(ShowResult result);
    void Queue(EventKind kind, std::string text, ShowResult result = ShowResult::Failed, ShowCallback callback = {});
    void Deliver();

    AdServiceOptions options_;
    std::array<Placement, 2> placements_;
    std::vector<Listener> listeners_;
    std::vector<Event> queued_, delivering_;
    AdShow show_;
    bool showing_ = false;
    bool initialized_ = false;
    bool testMode_ = false;
    int showsStarted_ = 0;
    AdContentService content_;
};

}  // namespace Platform
