// Keeps its object alive across scene loads. It does not look for an earlier copy: opening the
// same scene again adds another persistent copy.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Shell {

class DontDestroy : public Platform::Component {
    POCKET_COMPONENT(DontDestroy)
public:
    void Start() override { gameObject().world().DontDestroyOnLoad(gameObject()); }

    static void Describe(Platform::ClassBuilder<DontDestroy>&) {}
};

}  // namespace Shell
