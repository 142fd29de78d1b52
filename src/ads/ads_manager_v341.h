// The app's one entry point to the advertising service: it initialises the service, tells
// whether a rewarded video is ready, shows one with a completion action that runs when it was
// watched to the end, and shows plain video ads. It listens to the service, reports each ad's
// outcome on the on-screen console, and lives on an object that persists across scene loads;
// the game screens reach it through `instance`.
//
// The completion action runs at most once per ShowRewardedVideoAds: it is taken out of
// `completeAction` before it runs, so a later Finished rewarded video (the player's next one,
// or one a direct ad button showed) does not revive the game a second time. A pending action
// that has not run yet still runs on the next Finished rewarded video, whoever showed it.
#pragma once

#include <string>

#include "ads/completion_action.h"
#include "platform/ads/ad_types.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Ads {

class AdsManager_v341 : public Platform::Component, public Platform::AdsListener {
    POCKET_COMPONENT(AdsManager_v341)
public:
    // The newest manager (an earlier one stays alive and keeps listening).
    static Platform::Ref<AdsManager_v341> instance;

    std::string gameId;  // the app's identifier at the service; fixed, from the identifier setting
    std::string video_placementId = "video";
    std::string rewardedVideo_placementId = "rewardedVideo";
    std::string personalized_placementId = "PersonalizedAds";
    bool isTestMode = false;
    CompletionAction completeAction;

    AdsManager_v341();

    // Whether the rewarded placement is ready.
    bool IsRewardedVideoAdsAvailable() const;
    // Shows the rewarded video and keeps `action` for its end; does nothing when it is not ready
    // (an earlier pending action then stays).
    void ShowRewardedVideoAds(CompletionAction action);
    // Shows the plain video when it is ready.
    void ShowVideoAds();
    void ShowPersonalizedAds();
    // Shows the plain video for the request names `video_placementId` and
    // `personalized_placementId`; any other name does nothing.
    void ShowAds(std::string pid);

    void OnAdReady(const std::string& placementId) override;
    void OnAdError(const std::string& message) override;
    void OnAdStarted(const std::string& placementId) override;
    void OnAdFinished(const std::string& placementId, Platform::ShowResult result) override;

    void Awake() override;
    void Start() override;

    static void Describe(Platform::ClassBuilder<AdsManager_v341>& b) {
        b.Field("gameId", &AdsManager_v341::gameId);
        b.Field("video_placementId", &AdsManager_v341::video_placementId);
        b.Field("rewardedVideo_placementId", &AdsManager_v341::rewardedVideo_placementId);
        b.Field("personalized_placementId", &AdsManager_v341::personalized_placementId);
        b.Field("isTestMode", &AdsManager_v341::isTestMode);
        b.Field("completeAction", &AdsManager_v341::completeAction);
        b.Op("ShowVideoAds", &AdsManager_v341::ShowVideoAds);
        b.Op("ShowPersonalizedAds", &AdsManager_v341::ShowPersonalizedAds);
        b.Op("ShowAds", &AdsManager_v341::ShowAds);
    }
};

}  // namespace Ads
