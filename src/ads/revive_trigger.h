// What the three revive triggers share: hand the trigger's action to the ads manager when a
// rewarded video is ready, and ask for a plain video.
#pragma once

#include "ads/completion_action.h"

namespace Ads {

// Shows a rewarded video with `action` for its end, if there is a manager and a video is ready.
void ShowRewardedForRevive(const CompletionAction& action);

}  // namespace Ads
