// A plain chest of the loot demo: a tap only writes " Click on sprite " to the log.
#pragma once

#include "platform/core/component.h"

namespace Loot {

class Chest : public Platform::Component {
    POCKET_COMPONENT(Chest)
public:
    void OnPointerDown() override { Tap(); }
    void Tap();

    static void Describe(Platform::ClassBuilder<Chest>& b) { b.Op("Tap", &Chest::Tap); }
};

}  // namespace Loot
