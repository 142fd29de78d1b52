// Button relays: a press on an object passed on to another object as a named message.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Platform {
class AudioClip;
}

namespace Dunmarra {

// The lane game's relay: while the pointer rests on the object's collision shape with the
// primary button held, it sends its message every frame (not while the game is paused).
class DunButtonFunction : public Platform::Component {
    POCKET_COMPONENT(DunButtonFunction)
public:
    Platform::ObjectRef functionTarget;
    std::string functionName;
    std::string functionParameter;
    Platform::AudioClip* soundClick = nullptr;
    Platform::ObjectRef soundSource;

    // Plays the click and sends `functionName` with `functionParameter` to `functionTarget`.
    void ExecuteFunction();

    void Update() override;

    static void Describe(Platform::ClassBuilder<DunButtonFunction>& b) {
        b.Field("functionTarget", &DunButtonFunction::functionTarget);
        b.Field("functionName", &DunButtonFunction::functionName);
        b.Field("functionParameter", &DunButtonFunction::functionParameter);
        b.Field("soundClick", &DunButtonFunction::soundClick);
        b.Field("soundSource", &DunButtonFunction::soundSource);
        b.Op("ExecuteFunction", &DunButtonFunction::ExecuteFunction);
    }

private:
    // Whether the pointer rests on this object's collider, as the main camera sees it.
    bool PointerOnCollider() const;
};

}  // namespace Dunmarra
