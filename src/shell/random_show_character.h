// A random decorative character on a screen.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Shell {

// Shows one of its characters about three screens in ten, picked at random; the others stay
// hidden.
class RandomShowCharacter : public Platform::Component {
    POCKET_COMPONENT(RandomShowCharacter)
public:
    std::vector<Platform::ObjectRef> characters;

    void Start() override;

    static void Describe(Platform::ClassBuilder<RandomShowCharacter>& b) {
        b.Field("characters", &RandomShowCharacter::characters);
    }
};

}  // namespace Shell
