// The advertising service's second, content-based interface, over the same placements: ask
// whether it works on this device, initialise it, and get a placement's content, which tells its
// state and, being a showable ad, is shown with a one-shot finish callback.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/ads/ad_types.h"

namespace Platform {

class AdService;

// One placement's content. Every placement the service knows is a showable ad.
class PlacementContent {
public:
    const std::string& placementId() const { return id_; }
    PlacementState state() const;
    bool isShowableAd() const { return true; }
    // Shows the ad; `onFinish` hears how it ended.
    void Show(ShowCallback onFinish);

private:
    friend class AdContentService;
    AdService* service_ = nullptr;
    std::string id_;
};

class AdContentService {
public:
    explicit AdContentService(AdService& service);

    bool IsSupported() const;
    // The same initialisation as the service's own; only the first call counts.
    void Initialize(std::string_view gameId, bool testMode);
    bool IsReady(std::string_view placementId) const;
    // The content of a placement, or nullptr for an id the service does not know.
    PlacementContent* GetPlacementContent(std::string_view placementId);

private:
    AdService& service_;
    std::array<PlacementContent, 2> contents_;
};

}  // namespace Platform
