// Presses on colliders: when the left mouse button or a touch goes down away from the user
// interface, a ray from the main camera through the pointer finds the nearest collider, and its
// object's components get OnPointerDown. Runs at the start of each frame, after input is
// latched and the interface has seen the pointers.
#pragma once

#include "platform/core/engine.h"

namespace Platform {

class InputSystem;

class PointerOnColliderSystem : public EngineSystem {
public:
    void BeginFrame() override;

private:
    InputSystem* input_ = nullptr;
};

}  // namespace Platform
