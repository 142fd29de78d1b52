// A stand-alone ad button over the advertising service's content-based interface: pressable
// while its placement is ready, labelled with the state of the "rewardedVideo" content, and
// showing its placement's content when pressed; the result is only logged (no reward).
#pragma once

#include <string>

#include "ads/state_label.h"
#include "platform/ads/ad_types.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Ads {

class ContentAdsButton : public Platform::Component {
    POCKET_COMPONENT(ContentAdsButton)
public:
    std::string placementId = "rewardedVideo";
    Platform::Ref<Platform::Button> adButton;  // found at start
    bool isTestMode = false;
    std::string gameId;  // fixed, from the identifier setting

    ContentAdsButton();

    // Shows the placement's content when it is a showable ad.
    void ShowAd();
    // The show's one-shot finish callback.
    void HandleShowResult(Platform::ShowResult result);

    void Start() override;
    void Update() override;

    static void Describe(Platform::ClassBuilder<ContentAdsButton>& b) {
        b.Field("placementId", &ContentAdsButton::placementId);
        b.Field("adButton", &ContentAdsButton::adButton);
        b.Field("isTestMode", &ContentAdsButton::isTestMode);
        b.Field("gameId", &ContentAdsButton::gameId);
        b.Op("ShowAd", &ContentAdsButton::ShowAd);
    }

private:
    Platform::Ref<Platform::Text> label_;
    StateLabel stateLabel_;
};

}  // namespace Ads
