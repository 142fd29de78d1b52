// The shooter's revive trigger, on its game-over screen: GoVideoAds shows a rewarded video
// through the ads manager, and a video watched to the end calls Revive on the shooter's round
// controller (the stage restarts at the round it was lost in). GoPersonalizedAds shows a plain
// video, with no reward.
#pragma once

#include "ads/completion_action.h"
#include "platform/core/component.h"

namespace Ads {

class Ardentor_AdsTrigger : public Platform::Component {
    POCKET_COMPONENT(Ardentor_AdsTrigger)
public:
    void GoVideoAds();
    void GoPersonalizedAds();

    // The class's one completion action, made on first use and kept for the app's life.
    static const CompletionAction& Action();

    static void Describe(Platform::ClassBuilder<Ardentor_AdsTrigger>& b) {
        b.Op("GoVideoAds", &Ardentor_AdsTrigger::GoVideoAds);
        b.Op("GoPersonalizedAds", &Ardentor_AdsTrigger::GoPersonalizedAds);
    }
};

}  // namespace Ads
