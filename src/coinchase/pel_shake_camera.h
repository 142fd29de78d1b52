// Shakes the main camera around its resting position with an amplitude that shrinks every frame:
// once after the scene starts (after a delay) and again on every StartShake, such as a kill.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Pelbrook {

class PelShakeCamera : public Platform::Component {
    POCKET_COMPONENT(PelShakeCamera)
public:
    Platform::ObjectRef cameraObject;  // whose position is the resting one; else the "MainCamera"
    Platform::Vec3 cameraOrigin{0};
    Platform::Vec3 strength{0};  // the largest offset on each axis, shrinking as it shakes
    Platform::Vec3 strengthDefault{0};
    float decay = 0.8f;    // factor on the strength every shaking frame
    float shakeTime = 1;   // the shake's length, then the time left
    float shakeTimeDefault = 0;
    bool playOnAwake = true;
    float delay = 0;  // before the first shake
    bool isShaking = false;

    // Starts a shake at full strength and length (again, if one runs).
    void StartShake();
    // Waits `time` seconds of game time.
    Platform::Routine WaitASec(float time);

    void Start() override;
    void Update() override;

    static void Describe(Platform::ClassBuilder<PelShakeCamera>& b);

private:
    Platform::Routine Begin();
};

}  // namespace Pelbrook
