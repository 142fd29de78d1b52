// Stand-alone ad buttons that talk to the advertising service directly, without the ads
// manager: each keeps its button pressable while its placement is ready, shows the state of its
// class's placement as the button's label, and shows its placement when pressed, with no reward.
// They listen to the service and initialise it too. VideoAdsButton serves "video",
// RewardedAdsButton "rewardedVideo"; the placement whose state is shown is fixed per class,
// whatever `myPlacementId` says.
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

class DirectAdsButton : public Platform::Component, public Platform::AdsListener {
public:
    std::string gameId;  // fixed, from the identifier setting
    Platform::Ref<Platform::Button> myButton;  // found at start
    std::string myPlacementId;
    bool isTestMode = false;

    void Start() override;
    void Update() override;

    void OnAdReady(const std::string& placementId) override;
    void OnAdError(const std::string& message) override;
    void OnAdStarted(const std::string& placementId) override;
    void OnAdFinished(const std::string& placementId, Platform::ShowResult result) override;

protected:
    DirectAdsButton(std::string placementId, const char* shownPlacement);
    // Shows `myPlacementId`, with no readiness check and no reward.
    void ShowPlacement();

    template <class T>
    static void DescribeButton(Platform::ClassBuilder<T>& b) {
        b.Field("gameId", static_cast<std::string T::*>(&DirectAdsButton::gameId));
        b.Field("myButton", static_cast<Platform::Ref<Platform::Button> T::*>(&DirectAdsButton::myButton));
        b.Field("myPlacementId", static_cast<std::string T::*>(&DirectAdsButton::myPlacementId));
        b.Field("isTestMode", static_cast<bool T::*>(&DirectAdsButton::isTestMode));
    }

private:
    const char* shownPlacement_;
    Platform::Ref<Platform::Text> label_;
    StateLabel stateLabel_;
};

class VideoAdsButton : public DirectAdsButton {
    POCKET_COMPONENT(VideoAdsButton)
public:
    VideoAdsButton() : DirectAdsButton("video", "video") {}
    void ShowVideoAds() { ShowPlacement(); }
    static void Describe(Platform::ClassBuilder<VideoAdsButton>& b) {
        DescribeButton(b);
        b.Op("ShowVideoAds", &VideoAdsButton::ShowVideoAds);
    }
};

class RewardedAdsButton : public DirectAdsButton {
    POCKET_COMPONENT(RewardedAdsButton)
public:
    RewardedAdsButton() : DirectAdsButton("rewardedVideo", "rewardedVideo") {}
    void ShowRewardedVideo() { ShowPlacement(); }
    static void Describe(Platform::ClassBuilder<RewardedAdsButton>& b) {
        DescribeButton(b);
        b.Op("ShowRewardedVideo", &RewardedAdsButton::ShowRewardedVideo);
    }
};

}  // namespace Ads
