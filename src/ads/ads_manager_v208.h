// The older ads manager: the same rewarded flow as AdsManager_v341, through the service's one-shot
// result callback instead of a listener. It neither listens nor initialises the service, so it
// shows nothing until another component has initialised it. No screen of the app uses it.
#pragma once

#include <string>

#include "ads/completion_action.h"
#include "platform/ads/ad_types.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Ads {

class AdsManager_v208 : public Platform::Component {
    POCKET_COMPONENT(AdsManager_v208)
public:
    std::string gameId;  // fixed, from the identifier setting
    std::string placementId = "rewardedVideo";
    static Platform::Ref<AdsManager_v208> instance;
    CompletionAction completeAction;

    AdsManager_v208();

    bool IsAdsAvailable() const;
    // Shows `placementId` when ready and keeps `action` for a Finished result.
    void ShowAd(CompletionAction action);
    // The show's one-shot result: logs it, and runs the stored action when Finished.
    void HandleShowResult(Platform::ShowResult result);

    void Awake() override;

    static void Describe(Platform::ClassBuilder<AdsManager_v208>& b) {
        b.Field("gameId", &AdsManager_v208::gameId);
        b.Field("placementId", &AdsManager_v208::placementId);
        b.Field("completeAction", &AdsManager_v208::completeAction);
    }
};

}  // namespace Ads
