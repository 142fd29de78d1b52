// The app's identifier at the advertising service: seven digits. The built-in value can be
// replaced through the environment (a test account, a second build), and every value is checked
// by the service when it is initialised: a malformed one leaves ads disabled.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

// The environment variable that replaces the built-in identifier.
inline constexpr const char* kAdsGameIdVariable = "POCKET_ADS_GAME_ID";
// The built-in identifier.
inline constexpr const char* kDefaultAdsGameId = "4702135";

// The identifier to initialise the service with: the environment's value when it is set (checked
// later, by the service), else the built-in one.
std::string AdsGameId();
// True for exactly seven ASCII digits.
bool IsWellFormedAdsGameId(std::string_view gameId);

}  // namespace Platform
