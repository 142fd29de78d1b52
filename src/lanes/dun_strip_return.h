// The strip's outer edge for a character nothing can kill: a rider that a log carries past it
// (anyone else dies there) is taken off its carrier and put back on the strip's last place in
// its row, so it can hop on instead of riding away out of reach.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Dunmarra {

class DunStripReturn : public Platform::Component {
    POCKET_COMPONENT(DunStripReturn)
public:
    float stripHalfWidth = 4;  // the strip's last places lie at this distance from its middle
    std::string touchTargetTag = "Player";

    void OnTriggerEnter(Platform::GameObject& other) override;

    static void Describe(Platform::ClassBuilder<DunStripReturn>& b) {
        b.Field("stripHalfWidth", &DunStripReturn::stripHalfWidth);
        b.Field("touchTargetTag", &DunStripReturn::touchTargetTag);
    }
};

}  // namespace Dunmarra
