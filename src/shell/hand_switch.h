// Blinking hint hands on a menu: every `interval` seconds of game time a coin is tossed; on
// heads one hand picked at random is shown for the next `interval` seconds, pulsing between 70 %
// and full size. At time scale 0 nothing changes.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Shell {

class HandSwitch : public Platform::Component {
    POCKET_COMPONENT(HandSwitch)
public:
    float interval = 3.0f;
    float T = 0;  // game time of the next toss
    std::vector<Platform::ObjectRef> hands;
    int serial = 0;  // the hand last shown
    bool showing = false;
    float hideTimePoint = 0;

    // Hides every hand.
    void Awake() override;
    void Update() override;

    static void Describe(Platform::ClassBuilder<HandSwitch>& b) {
        b.Field("interval", &HandSwitch::interval);
        b.Field("T", &HandSwitch::T);
        b.Field("hands", &HandSwitch::hands);
        b.Field("serial", &HandSwitch::serial);
        b.Field("showing", &HandSwitch::showing);
        b.Field("hideTimePoint", &HandSwitch::hideTimePoint);
    }

private:
    void HideAll();
};

}  // namespace Shell
