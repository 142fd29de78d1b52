// A character of the lane game (and the respawn marker that stands in for it after a death). It
// turns direction words into hops of one unit on the lane grid, reads the arrows and W/A/S/D,
// scores each new row, collects coins, rides moving objects, is pushed back by obstacles, dies,
// reappears and celebrates. Axes: "forward" is +x, "backward" -x, "left" +z, "right" -z; the
// model faces +x at no rotation.
//
// A shield (after a revive) keeps every death away for a while and blinks the character's
// renderers meanwhile, so the player sees how long it holds.
//
// The move queue has one slot: a word asked for during a hop or a push-back waits there (the
// last one wins) and runs once the character is free; a word equal to the hop just made does not
// run again. A hop that starts empties the slot, so nothing asked before it fires after it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Platform {
class Animation;
class AnimationClip;
class Animator;
class AudioClip;
class Renderer;
}  // namespace Platform

namespace Dunmarra {

class DunPlayer : public Platform::Component {
    POCKET_COMPONENT(DunPlayer)
public:
    // Shared by every character of the scene: the hop-speed factor and the current hop's end.
    static float speedMultiplier;
    static Platform::Vec3 targetPosition;

    int health = 3;        // the lives the controller grants when this character plays
    int moveProgress = 0;  // the furthest row scored
    int moveScore = 1;
    Platform::ObjectRef thisTransform;
    Platform::ObjectRef gameController;
    float speed = 2.8f;  // units per second (also the hop clip's playback speed)
    bool isMoving = false;
    Platform::Vec3 previousPosition{0};
    Platform::ObjectRef moveLimits;  // kept at the character's x: the strip's edges
    float moveDelay = 0;             // while above 0, new hops wait in the queue
    std::string nextMove = "stop";
    std::string currentMove;
    float moveHeight = 0;
    Platform::AnimationClip* animationMove = nullptr;
    Platform::AnimationClip* animationCoin = nullptr;
    Platform::AnimationClip* animationSpawn = nullptr;
    Platform::AnimationClip* animationVictory = nullptr;
    Platform::Ref<Platform::Animator> animatorObject;  // when set, a hop plays its state "Jump"
    std::vector<Platform::ObjectRef> deathEffect;      // effect templates by death type
    bool isInvulnerable = false;
    Platform::ObjectRef attachedToObject;
    bool isVictorious = false;
    std::vector<Platform::AudioClip*> soundMove;
    std::vector<Platform::AudioClip*> soundCoin;
    std::string soundSourceTag = "GameController";

    // Starts a hop the word names, or queues it while a hop or a push-back runs.
    void Move(std::string moveDirection);
    // Turns the hop under way back to where it began; new hops wait for `moveDelayTime`.
    void CancelMove(float moveDelayTime);
    // Hops go on at the height of `targetHeight` from now on.
    void ChangeHeight(Platform::ObjectRef targetHeight);
    void AddCoin(int addValue);
    // Loses a life (unless invulnerable or victorious), leaves effect `deathType`, hides.
    void Die(int deathType);
    void Spawn();
    void SetPlayerSpeed(float setValue);
    // Rides `attachedObject` from its origin until the next hop.
    void AttachToThis(Platform::ObjectRef attachedObject);
    // Slides onto `attachTarget` over a few physics steps, without riding it.
    Platform::Routine AttachAnimation(Platform::ObjectRef attachTarget);
    void Detach();
    void Victory();
    // Keeps deaths away for `seconds` of game time, blinking meanwhile.
    void Shield(float seconds);
    bool shielded() const { return shieldLeft_ > 0; }

    void Start() override;
    void Update() override;

    static void Describe(Platform::ClassBuilder<DunPlayer>& b);

private:
    Platform::Animation* ClipAnimation() const;
    // Counts the shield down and shows or hides the renderers by its blink.
    void RunShield(float dt);
    void PlayRandom(const std::vector<Platform::AudioClip*>& clips);

    float shieldLeft_ = 0;
    // The renderers the shield blinks, and whether each was drawn before it began.
    std::vector<Platform::Ref<Platform::Renderer>> blinking_;
    std::vector<bool> drawnBefore_;
};

}  // namespace Dunmarra
