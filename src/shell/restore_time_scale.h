// Puts the time scale back to 1 when its scene starts, since a paused game leaves it at 0 when
// it restarts or goes to the menu.
#pragma once

#include "platform/core/component.h"
#include "platform/core/time.h"

namespace Shell {

class RestoreTimeScale : public Platform::Component {
    POCKET_COMPONENT(RestoreTimeScale)
public:
    void Start() override { Platform::Time::SetTimeScale(1); }

    static void Describe(Platform::ClassBuilder<RestoreTimeScale>&) {}
};

}  // namespace Shell
