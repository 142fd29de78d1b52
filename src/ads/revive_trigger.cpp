/*
 * Both calls look the manager up when made and do nothing without one; the plain video's readiness
 * is tested inside the manager.
 */
#include "ads/revive_trigger.h"

#include "ads/ads_manager_v341.h"

namespace Ads {

void ShowRewardedForRevive(const CompletionAction& action) {
    AdsManager_v341* manager = AdsManager_v341::instance.Get();
    if (!manager || !manager->IsRewardedVideoAdsAvailable()) return;
    manager->ShowRewardedVideoAds(action);
}

void ShowPlainVideo() {
    if (AdsManager_v341* manager = AdsManager_v341::instance.Get()) manager->ShowPersonalizedAds();
}

}  // namespace Ads
