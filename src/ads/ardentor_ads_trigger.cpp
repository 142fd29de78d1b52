#include "ads/ardentor_ads_trigger.h"

#include "ads/ads_manager_v341.h"
#include "ads/revive_trigger.h"
#include "shooter/controller/vex_game_controller.h"

namespace Ads {

const CompletionAction& Ardentor_AdsTrigger::Action() { return ReviveActionOf<Vexmoor::VexGameController>(); }

void Ardentor_AdsTrigger::GoVideoAds() { ShowRewardedForRevive(Action()); }

// The shooter's trigger asks for the manager's ShowVideoAds; the other games' for
// ShowPersonalizedAds, which does the same.
void Ardentor_AdsTrigger::GoPersonalizedAds() {
    if (AdsManager_v341* manager = AdsManager_v341::instance.Get()) manager->ShowVideoAds();
}

}  // namespace Ads
