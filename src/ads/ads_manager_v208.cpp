/*
 * Runs a rewarded show as one round trip: ShowAd stores the action, Show gets a callback bound to
 * this component, and HandleShowResult runs the action only on Finished. Readiness is asked of the
 * current service on each call, not cached. The last manager to wake becomes the shared
 * `instance`.
 */
#include "ads/ads_manager_v208.h"

#include "platform/ads/ad_identifier.h"
#include "platform/ads/ad_service.h"
#include "platform/core/log.h"

namespace Ads {

using namespace Platform;

Ref<AdsManager_v208> AdsManager_v208::instance;

AdsManager_v208::AdsManager_v208() : gameId(AdsGameId()) {}

void AdsManager_v208::Awake() {
    instance = this;
    gameObject().world().DontDestroyOnLoad(gameObject());
}

bool AdsManager_v208::IsAdsAvailable() const {
    const AdService* service = AdService::Current();
    return service && service->IsReady(placementId);
}

void AdsManager_v208::ShowAd(CompletionAction action) {
    AdService* service = AdService::Current();
    if (!service || !service->IsReady(placementId)) return;
    // Stored before Show because the callback reads the action from this member; a refused request
    // returns earlier and leaves the previous action untouched.
    completeAction = std::move(action);
    service->Show(placementId, ShowCallback::To(*this, &AdsManager_v208::HandleShowResult));
}

void AdsManager_v208::HandleShowResult(ShowResult result) {
    switch (result) {
        case ShowResult::Failed: Log::Error("Video failed to show"); return;
        case ShowResult::Skipped: Log::Warning("Video was skipped - Do NOT reward the player"); return;
        case ShowResult::Finished:
            Log::Info("Video completed - Offer a reward to the player");
            completeAction.Run();
            return;
    }
}

}  // namespace Ads
