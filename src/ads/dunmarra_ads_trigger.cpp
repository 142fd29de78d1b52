/*
 * Ties the shared revive flow to Dunmarra::DunGameController: the rewarded video carries its
 * revive action, the plain video none.
 */
#include "ads/dunmarra_ads_trigger.h"

#include "ads/revive_trigger.h"
#include "lanes/controller/dun_game_controller.h"

namespace Ads {

const CompletionAction& Dunmarra_AdsTrigger::Action() { return ReviveActionOf<Dunmarra::DunGameController>(); }

void Dunmarra_AdsTrigger::GoVideoAds() { ShowRewardedForRevive(Action()); }

void Dunmarra_AdsTrigger::GoPersonalizedAds() { ShowPlainVideo(); }

}  // namespace Ads
