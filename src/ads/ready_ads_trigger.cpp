/*
 * The two components meet only in Settings, under one key, so a second request stored before the
 * menu opens replaces the first. A request gets one attempt, shown or not.
 */
#include "ads/ready_ads_trigger.h"

#include "ads/ads_manager_v341.h"
#include "platform/core/random.h"
#include "platform/storage/settings.h"

namespace Ads {

using namespace Platform;

void ReadyAdsTrigger::SetAdsTrigger() {
    if (Random::Value() <= happenRate) Settings::SetString(kPendingAdKey, placementId);
}

void GoAdsEnterScene::Start() {
    if (!Settings::HasKey(kPendingAdKey)) return;
    placementId = Settings::GetString(kPendingAdKey);
    if (AdsManager_v341* manager = AdsManager_v341::instance.Get()) manager->ShowAds(placementId);
    Settings::DeleteKey(kPendingAdKey);
}

}  // namespace Ads
