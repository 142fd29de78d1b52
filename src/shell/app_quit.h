// A quit button's target: asks the platform to end the app.
#pragma once

#include "platform/core/component.h"

namespace Shell {

class AppQuit : public Platform::Component {
    POCKET_COMPONENT(AppQuit)
public:
    void QuitGame();

    static void Describe(Platform::ClassBuilder<AppQuit>& b) { b.Op("QuitGame", &AppQuit::QuitGame); }
};

}  // namespace Shell
