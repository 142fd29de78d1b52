/*
 * Start wires the click and joins the service as a listener, then Update polls readiness and state
 * on each frame. Polling decides whether the button is pressable; the callbacks only enable it
 * early or log a failure.
 */
#include "ads/direct_ads_buttons.h"

#include "platform/ads/ad_identifier.h"
#include "platform/ads/ad_service.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Ads {

using namespace Platform;

// `shownPlacement` is kept as a bare pointer, so the text must outlive the component; both
// subclasses pass string literals.
DirectAdsButton::DirectAdsButton(std::string placementId, const char* shownPlacement)
    : gameId(AdsGameId()), myPlacementId(std::move(placementId)), shownPlacement_(shownPlacement) {}

void DirectAdsButton::Start() {
    AdService* service = AdService::Current();
    myButton = GetComponent<Button>();
    if (Button* button = myButton.Get()) {
        label_ = button->gameObject().GetComponentInChildren<Text>();
        button->interactable = service && service->IsReady(myPlacementId);
        // The button lives and dies with this component's object, so the listener never outlives it.
        button->onClick.AddListener([this] { ShowPlacement(); });
    }
    // Leaving only after the button is wired means Update can still disable it when there is no
    // service.
    if (!service) return;
    service->AddListener(*this);
    service->Initialize(gameId, isTestMode);
}

void DirectAdsButton::Update() {
    Button* button = myButton.Get();
    if (!button) return;
    const AdService* service = AdService::Current();
    button->interactable = service && service->IsReady(myPlacementId);
    // No service reads as NotAvailable, so the label still gets a text.
    const PlacementState state = service ? service->GetPlacementState(shownPlacement_) : PlacementState::NotAvailable;
    if (Text* label = label_.Get()) stateLabel_.Show(*label, state);
}

void DirectAdsButton::ShowPlacement() {
    if (AdService* service = AdService::Current()) service->Show(myPlacementId);
}

void DirectAdsButton::OnAdReady(const std::string& placementId) {
    // The listener may hear of other placements, which must not enable this button.
    if (placementId != myPlacementId) return;
    if (Button* button = myButton.Get()) button->interactable = true;
}

void DirectAdsButton::OnAdError(const std::string&) {}

void DirectAdsButton::OnAdStarted(const std::string&) {}

void DirectAdsButton::OnAdFinished(const std::string&, ShowResult result) {
    // The placement is not compared, so another ad's failure is logged here too.
    if (result == ShowResult::Failed) Log::Warning("The ad did not finish due to an error.");
}

}  // namespace Ads
