/*
 * Chooses the advertising identifier and checks its form; a variable that is set but empty still
 * replaces the built-in value, then fails the length test.
 */
#include "platform/ads/ad_identifier.h"

#include <cstdlib>

namespace Platform {

std::string AdsGameId() {
    const char* fromEnvironment = std::getenv(kAdsGameIdVariable);
    return fromEnvironment ? std::string(fromEnvironment) : std::string(kDefaultAdsGameId);
}

bool IsWellFormedAdsGameId(std::string_view gameId) {
    if (gameId.size() != 7) return false;
    for (char c : gameId)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace Platform
