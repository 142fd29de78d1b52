/*
 * The service is looked up anew at each use, and without one the requests do nothing. Awake
 * publishes the object as `instance`, Start subscribes and initialises, and the Show methods test
 * readiness first. Outcomes return through the listener callbacks, which share `completeAction`
 * with ShowRewardedVideoAds.
 */
#include "ads/ads_manager_v341.h"

#include "platform/ads/ad_identifier.h"
#include "platform/ads/ad_service.h"
#include "platform/core/log.h"
#include "shell/msg.h"

namespace Ads {

using namespace Platform;

Ref<AdsManager_v341> AdsManager_v341::instance;

AdsManager_v341::AdsManager_v341() : gameId(AdsGameId()) {}

void AdsManager_v341::Awake() {
    instance = this;
    gameObject().world().DontDestroyOnLoad(gameObject());
}

void AdsManager_v341::Start() {
    AdService* service = AdService::Current();
    if (!service) return;
    // Listening begins before Initialize, so a callback raised during initialisation already
    // reaches this object.
    service->AddListener(*this);
    service->Initialize(gameId, isTestMode);
}

bool AdsManager_v341::IsRewardedVideoAdsAvailable() const {
    const AdService* service = AdService::Current();
    return service && service->IsReady(rewardedVideo_placementId);
}

void AdsManager_v341::ShowRewardedVideoAds(CompletionAction action) {
    AdService* service = AdService::Current();
    if (!service || !service->IsReady(rewardedVideo_placementId)) return;
    // Stored before Show, so a result reported from inside Show finds this action; it replaces one
    // still pending.
    completeAction = std::move(action);
    service->Show(rewardedVideo_placementId);
}

void AdsManager_v341::ShowVideoAds() {
    AdService* service = AdService::Current();
    if (service && service->IsReady(video_placementId)) service->Show(video_placementId);
}

void AdsManager_v341::ShowPersonalizedAds() { ShowVideoAds(); }

void AdsManager_v341::ShowAds(std::string pid) {
    if (pid == video_placementId || pid == personalized_placementId) ShowVideoAds();
}

void AdsManager_v341::OnAdReady(const std::string& placementId) { Log::Debug("placementId = " + placementId); }

void AdsManager_v341::OnAdError(const std::string& message) {
    Shell::Msg::Log("Error Msg: " + message);
    // The error names no placement, so an error from any ad drops the pending action.
    completeAction = {};
}

void AdsManager_v341::OnAdStarted(const std::string&) { Shell::Msg::Log("The ads started."); }

void AdsManager_v341::OnAdFinished(const std::string& placementId, ShowResult result) {
    switch (result) {
        case ShowResult::Finished: {
            Shell::Msg::Log("The ads finished.");
            // A finished plain video leaves the pending action in place.
            if (placementId != rewardedVideo_placementId || !completeAction) return;
            // Emptying the member before the run lets the action request another rewarded video
            // without its new action being wiped afterwards.
            const CompletionAction run = std::move(completeAction);
            completeAction = {};
            run.Run();
            return;
        }
        case ShowResult::Skipped:
            Shell::Msg::Log("The ads skipped.");
            // Unlike Finished, a skip or failure clears the action whatever the placement.
            completeAction = {};
            return;
        case ShowResult::Failed:
            Shell::Msg::Log("The ads did not finish due to an error.");
            completeAction = {};
            return;
    }
}

}  // namespace Ads
