/*
 * Start finds the button and its label and initialises the content service, Update refreshes both
 * on each frame, and a click runs through ShowAd to HandleShowResult. The content service is
 * fetched again at each use; while it is null the button is disabled and a click shows nothing.
 */
#include "ads/content_ads_button.h"

#include "platform/ads/ad_identifier.h"
#include "platform/ads/ad_service.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Ads {

using namespace Platform;

namespace {
AdContentService* Content() {
    AdService* service = AdService::Current();
    return service ? &service->content() : nullptr;
}
}  // namespace

ContentAdsButton::ContentAdsButton() : gameId(AdsGameId()) {}

void ContentAdsButton::Start() {
    adButton = GetComponent<Button>();
    if (Button* button = adButton.Get()) {
        label_ = button->gameObject().GetComponentInChildren<Text>();
        // The button lives and dies with this component's object, so the listener never outlives it.
        button->onClick.AddListener([this] { ShowAd(); });
    }
    AdContentService* content = Content();
    if (content && content->IsSupported()) content->Initialize(gameId, isTestMode);
}

void ContentAdsButton::Update() {
    Button* button = adButton.Get();
    if (!button) return;
    AdContentService* content = Content();
    button->interactable = content && content->IsReady(placementId);
    // The label follows this fixed name while the button follows `placementId`, so with another
    // `placementId` the two describe different placements.
    const PlacementContent* rewarded = content ? content->GetPlacementContent("rewardedVideo") : nullptr;
    // Without rewarded content the label keeps its last text.
    if (!rewarded) return;
    if (Text* label = label_.Get()) stateLabel_.Show(*label, rewarded->state());
}

void ContentAdsButton::ShowAd() {
    AdContentService* content = Content();
    PlacementContent* placement = content ? content->GetPlacementContent(placementId) : nullptr;
    // Tested again at the click, since the button's state dates from the last Update and covers
    // readiness only.
    if (placement && placement->isShowableAd())
        placement->Show(ShowCallback::To(*this, &ContentAdsButton::HandleShowResult));
}

void ContentAdsButton::HandleShowResult(ShowResult result) {
    if (result == ShowResult::Failed) Log::Error("Video failed to show");
    else if (result == ShowResult::Skipped) Log::Warning("The player skipped the video - DO NOT REWARD!");
}

}  // namespace Ads
