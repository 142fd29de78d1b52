// A plain video when the next scene opens: ReadyAdsTrigger (on a finished game's menu button)
// stores the request under "pov_trigger", and GoAdsEnterScene (in the menu) consumes it once at
// its start, asking the ads manager to show it. Only "video" and "PersonalizedAds" show anything.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace Ads {

// The stored pending ad request.
inline constexpr const char* kPendingAdKey = "pov_trigger";

class ReadyAdsTrigger : public Platform::Component {
    POCKET_COMPONENT(ReadyAdsTrigger)
public:
    std::string placementId = "PersonalizedAds";
    float happenRate = 1.0f;  // fixed: the chance that a request is stored

    // Stores `placementId` as the pending request, with chance `happenRate`.
    void SetAdsTrigger();

    static void Describe(Platform::ClassBuilder<ReadyAdsTrigger>& b) {
        b.Field("placementId", &ReadyAdsTrigger::placementId);
        b.Field("happenRate", &ReadyAdsTrigger::happenRate);
        b.Op("SetAdsTrigger", &ReadyAdsTrigger::SetAdsTrigger);
    }
};

class GoAdsEnterScene : public Platform::Component {
    POCKET_COMPONENT(GoAdsEnterScene)
public:
    std::string placementId = "PersonalizedAds";  // overwritten by the stored request

    // Consumes the pending request: shows it through the manager, then deletes it in any case.
    void Start() override;

    static void Describe(Platform::ClassBuilder<GoAdsEnterScene>& b) {
        b.Field("placementId", &GoAdsEnterScene::placementId);
    }
};

}  // namespace Ads
