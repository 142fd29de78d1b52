/*
 * Copies the manager's rewarded-video readiness into the button every frame, after a first frame
 * spent finding the button.
 */
#include "ads/ads_button.h"

#include "ads/ads_manager_v341.h"
#include "platform/ui/button.h"

namespace Ads {

void AdsButton::Update() {
    if (!button) {
        button = GetComponent<Platform::Button>();
        return;
    }
    if (const AdsManager_v341* manager = AdsManager_v341::instance.Get())
        button->interactable = manager->IsRewardedVideoAdsAvailable();
}

}  // namespace Ads
