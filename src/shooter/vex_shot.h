// A shot: flies straight along its facing and, on touching an enemy or a rock, damages it and
// is gone. It has no lifetime of its own; its template carries a timed remover.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Platform {
class AudioClip;
}

namespace Vexmoor {

class VexShot : public Platform::Component {
    POCKET_COMPONENT(VexShot)
public:
    Platform::ObjectRef thisTransform;
    float moveSpeed = 10;  // units per second
    float shotDamage = 5;
    Platform::AudioClip* soundHit = nullptr;
    std::string soundSourceTag = "GameController";
    Platform::ObjectRef soundSource;
    Platform::ObjectRef shotEffect;  // created with the shot
    Platform::ObjectRef hitEffect;   // created where it hits

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Platform::GameObject& other) override;

    static void Describe(Platform::ClassBuilder<VexShot>& b);
};

}  // namespace Vexmoor
