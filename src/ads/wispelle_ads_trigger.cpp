/*
 * Ties the shared revive flow to Pelbrook::PelGameController: the rewarded video carries its
 * revive action, the plain video none.
 */
#include "ads/wispelle_ads_trigger.h"

#include "ads/revive_trigger.h"
#include "coinchase/controller/pel_game_controller.h"

namespace Ads {

const CompletionAction& Wispelle_AdsTrigger::Action() { return ReviveActionOf<Pelbrook::PelGameController>(); }

void Wispelle_AdsTrigger::GoVideoAds() { ShowRewardedForRevive(Action()); }

void Wispelle_AdsTrigger::GoPersonalizedAds() { ShowPlainVideo(); }

}  // namespace Ads
