// The coin-chase game's revive trigger, on its game-over screen: GoVideoAds shows a rewarded video
// through the ads manager, and a video watched to the end calls Revive on the game's controller
// (the game resumes in place). GoPersonalizedAds shows a plain video, with no reward.
#pragma once

#include "ads/completion_action.h"
#include "platform/core/component.h"

namespace Ads {

class Wispelle_AdsTrigger : public Platform::Component {
    POCKET_COMPONENT(Wispelle_AdsTrigger)
public:
    void GoVideoAds();
    void GoPersonalizedAds();

    // The class's one completion action, made on first use and kept for the app's life.
    static const CompletionAction& Action();

    static void Describe(Platform::ClassBuilder<Wispelle_AdsTrigger>& b) {
        b.Op("GoVideoAds", &Wispelle_AdsTrigger::GoVideoAds);
        b.Op("GoPersonalizedAds", &Wispelle_AdsTrigger::GoPersonalizedAds);
    }
};

}  // namespace Ads
