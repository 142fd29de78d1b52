// What the three revive triggers share: each game's one completion action, and handing it to the
// ads manager when a rewarded video is ready.
#pragma once

#include "ads/completion_action.h"

namespace Ads {

// The revive action of the game whose round controller is `Controller` (a class with a static
// `instance` reference and a `Revive()`): made on first use and kept for the app's life, so every
// trigger of that game hands out the same shared action. It revives the controller that is
// running when the video ends, and does nothing when there is none.
template <class Controller>
const CompletionAction& ReviveActionOf() {
    static const CompletionAction action([] {
        if (Controller* controller = Controller::instance.Get()) controller->Revive();
    });
    return action;
}

// Shows a rewarded video with `action` for its end, if there is a manager and a video is ready.
void ShowRewardedForRevive(const CompletionAction& action);

// Shows a plain video through the manager's ShowPersonalizedAds, if there is a manager.
void ShowPlainVideo();

}  // namespace Ads
