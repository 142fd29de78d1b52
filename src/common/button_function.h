// Button relays: a press on an object passed on to another object as a named message.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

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

namespace Pelbrook {

// The coin-chase game's button relay.
class PelButtonFunction : public Platform::Component {
    POCKET_COMPONENT(PelButtonFunction)
public:
    std::string targetTag = "GameController";
    Platform::ObjectRef targetObject;  // found by `targetTag` at start
    // The default names no operation of the app: a working relay carries its author's name.
    std::string mouseDownFunction = "ChangeLane";
    int parameter = 0;

    void Start() override;

    // Sends `mouseDownFunction` with `parameter` to the receiver (required), when both exist.
    void ExecuteMouseDown();

    static void Describe(Platform::ClassBuilder<PelButtonFunction>& b) {
        b.Field("targetTag", &PelButtonFunction::targetTag);
        b.Field("targetObject", &PelButtonFunction::targetObject);
        b.Field("mouseDownFunction", &PelButtonFunction::mouseDownFunction);
        b.Field("parameter", &PelButtonFunction::parameter);
        b.Op("ExecuteMouseDown", &PelButtonFunction::ExecuteMouseDown);
    }
};

}  // namespace Pelbrook
