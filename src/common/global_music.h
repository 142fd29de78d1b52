// Music keepers: keep one music object alive across scene loads. A menu scene that is entered
// again builds its music object anew; the new one sees the kept one by its tag and removes
// itself, so the music that already plays goes on without a restart.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace Vexmoor {

// The shooter's music keeper.
class VexGlobalMusic : public Platform::Component {
    POCKET_COMPONENT(VexGlobalMusic)
public:
    std::string musicTag = "Music";
    bool dontDestroyOnLoad = false;

    // Destroys this object when another object already carries `musicTag`.
    void Awake() override;
    // Marks this object to outlive scene loads when `dontDestroyOnLoad` is set.
    void Start() override;

    static void Describe(Platform::ClassBuilder<VexGlobalMusic>& b) {
        b.Field("musicTag", &VexGlobalMusic::musicTag);
        b.Field("dontDestroyOnLoad", &VexGlobalMusic::dontDestroyOnLoad);
    }
};

}  // namespace Vexmoor

namespace Pelbrook {

// The coin-chase game's music keeper; it behaves as the shooter's.
class PelGlobalMusic : public Platform::Component {
    POCKET_COMPONENT(PelGlobalMusic)
public:
    std::string musicTag = "Music";
    bool dontDestroyOnLoad = false;

    // Destroys this object when another object already carries `musicTag`.
    void Awake() override;
    // Marks this object to outlive scene loads when `dontDestroyOnLoad` is set.
    void Start() override;

    static void Describe(Platform::ClassBuilder<PelGlobalMusic>& b) {
        b.Field("musicTag", &PelGlobalMusic::musicTag);
        b.Field("dontDestroyOnLoad", &PelGlobalMusic::dontDestroyOnLoad);
    }
};

}  // namespace Pelbrook
