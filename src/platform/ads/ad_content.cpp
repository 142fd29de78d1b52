/*
 * Forwards the content-based calls to AdService. The constructor fixes the two placements, video
 * and rewarded video, and GetPlacementContent hands out pointers into that array, so they last
 * only as long as the AdContentService object.
 */
#include "platform/ads/ad_content.h"

#include "platform/ads/ad_service.h"

namespace Platform {

PlacementState PlacementContent::state() const { return service_->GetPlacementState(id_); }

void PlacementContent::Show(ShowCallback onFinish) { service_->Show(id_, std::move(onFinish)); }

AdContentService::AdContentService(AdService& service) : service_(service) {
    contents_[0].id_ = std::string(AdService::kVideo);
    contents_[1].id_ = std::string(AdService::kRewardedVideo);
    // state() and Show() go through this pointer, which is null until set here.
    for (PlacementContent& c : contents_) c.service_ = &service;
}

bool AdContentService::IsSupported() const { return service_.options_.contentSupported; }

void AdContentService::Initialize(std::string_view gameId, bool testMode) { service_.Initialize(gameId, testMode); }

bool AdContentService::IsReady(std::string_view placementId) const { return service_.IsReady(placementId); }

PlacementContent* AdContentService::GetPlacementContent(std::string_view placementId) {
    for (PlacementContent& c : contents_)
        if (c.id_ == placementId) return &c;
    return nullptr;
}

}  // namespace Platform
