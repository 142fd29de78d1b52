#include "ads/ready_ads_trigger.h"

#include "ads/ads_manager_v341.h"
#include "platform/core/random.h"
#include "platform/storage/stored_values.h"

namespace Ads {

using namespace Platform;

namespace {
// The ad request waiting for the next scene: a choice, taken once.
Choice<std::string> PendingAd() { return Choice<std::string>(kPendingAdKey); }
}  // namespace

void ReadyAdsTrigger::SetAdsTrigger() {
    if (Random::Value() <= happenRate) PendingAd().Choose(placementId);
}

void GoAdsEnterScene::Start() {
    const Choice<std::string> pending = PendingAd();
    if (!pending.IsMade()) return;
    placementId = pending.Get({});
    if (AdsManager_v341* manager = AdsManager_v341::instance.Get()) manager->ShowAds(placementId);
    pending.Clear();
}

}  // namespace Ads
