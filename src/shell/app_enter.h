// The entry screen: opens the first real scene three seconds (game time) after it appears, or at
// once when its button is pressed.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace Shell {

class AppEnter : public Platform::Component {
    POCKET_COMPONENT(AppEnter)
public:
    std::string levelName;  // the scene to open

    // Opens `levelName` now.
    void EnterGame();

    void Start() override;

    static void Describe(Platform::ClassBuilder<AppEnter>& b) {
        b.Field("levelName", &AppEnter::levelName);
        b.Op("EnterGame", &AppEnter::EnterGame);
    }

private:
    Platform::Routine EnterAfterWait();
};

}  // namespace Shell
