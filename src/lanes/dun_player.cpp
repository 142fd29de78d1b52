/*
 * Runs a character hop by hop: held keys and messages both end in Move, which either starts a hop
 * by setting the target position or leaves the word in the one-slot queue. Update then steps the
 * character towards that target each frame, scores a new row on arrival and hands a queued word
 * back to Move. A push-back only swaps the target, so the same stepping brings the character home.
 * Riding suspends the stepping, as the carrier moves its child. The speed factor and the target
 * are static, so all characters share them, and Start has to reset both.
 */
#include "lanes/dun_player.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "lanes/lane_keys.h"
#include "lanes/sound_once.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"

namespace Dunmarra {

using namespace Platform;

float DunPlayer::speedMultiplier = 1;
Vec3 DunPlayer::targetPosition{0};

namespace {
const Name kHorizontal{"Horizontal"};
const Name kVertical{"Vertical"};
const Name kChangeScore{"ChangeScore"};

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Facing is in Euler degrees and offset in grid units, so the model turns to the side it moves to.
struct Hop {
    Vec3 facing;
    Vec3 offset;
};

// The hop a direction word names; false for any other word.
bool HopFor(std::string word, Hop& hop) {
    // Folding case lets "Forward" match as well. The lambda takes an unsigned char because tolower
    // is undefined for negative char values.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (word == Keys::kForward) hop = {{0, 0, 0}, {1, 0, 0}};
    else if (word == Keys::kBackward) hop = {{0, 180, 0}, {-1, 0, 0}};
    else if (word == Keys::kRight) hop = {{0, 90, 0}, {0, 0, -1}};
    else if (word == Keys::kLeft) hop = {{0, -90, 0}, {0, 0, 1}};
    else return false;
    return true;
}

// A null clip or one without a state is passed over, so callers may hand in clips that were not
// set.
void SetClipSpeed(Animation& animation, const AnimationClip* clip, float speed) {
    if (!clip) return;
    if (AnimationState* state = animation.GetState(clip->name)) state->speed = speed;
}
}  // namespace

// The strings are the names used from outside: the controller sends "Spawn" as a message, so
// renaming a method must leave its string alone. Shield has no entry and is called directly.
void DunPlayer::Describe(ClassBuilder<DunPlayer>& b) {
    b.StaticField("speedMultiplier", &DunPlayer::speedMultiplier);
    b.StaticField("targetPosition", &DunPlayer::targetPosition);
    b.Field("health", &DunPlayer::health);
    b.Field("moveProgress", &DunPlayer::moveProgress);
    b.Field("moveScore", &DunPlayer::moveScore);
    b.Field("thisTransform", &DunPlayer::thisTransform);
    b.Field("gameController", &DunPlayer::gameController);
    b.Field("speed", &DunPlayer::speed);
    b.Field("isMoving", &DunPlayer::isMoving);
    b.Field("previousPosition", &DunPlayer::previousPosition);
    b.Field("moveLimits", &DunPlayer::moveLimits);
    b.Field("moveDelay", &DunPlayer::moveDelay);
    b.Field("nextMove", &DunPlayer::nextMove);
    b.Field("currentMove", &DunPlayer::currentMove);
    b.Field("moveHeight", &DunPlayer::moveHeight);
    b.Field("animationMove", &DunPlayer::animationMove);
    b.Field("animationCoin", &DunPlayer::animationCoin);
    b.Field("animationSpawn", &DunPlayer::animationSpawn);
    b.Field("animationVictory", &DunPlayer::animationVictory);
    b.Field("animatorObject", &DunPlayer::animatorObject);
    b.Field("deathEffect", &DunPlayer::deathEffect);
    b.Field("isInvulnerable", &DunPlayer::isInvulnerable);
    b.Field("attachedToObject", &DunPlayer::attachedToObject);
    b.Field("isVictorious", &DunPlayer::isVictorious);
    b.Field("soundMove", &DunPlayer::soundMove);
    b.Field("soundCoin", &DunPlayer::soundCoin);
    b.Field("soundSourceTag", &DunPlayer::soundSourceTag);

    b.Op("Move", &DunPlayer::Move);
    b.Op("CancelMove", &DunPlayer::CancelMove);
    b.Op("ChangeHeight", &DunPlayer::ChangeHeight);
    b.Op("AddCoin", &DunPlayer::AddCoin);
    b.Op("Die", &DunPlayer::Die);
    b.Op("Spawn", &DunPlayer::Spawn);
    b.Op("SetPlayerSpeed", &DunPlayer::SetPlayerSpeed);
    b.Op("AttachToThis", &DunPlayer::AttachToThis);
    b.Op("AttachAnimation", &DunPlayer::AttachAnimation);
    b.Op("Detach", &DunPlayer::Detach);
    b.Op("Victory", &DunPlayer::Victory);
}

Animation* DunPlayer::ClipAnimation() const { return GetComponent<Animation>(); }

void DunPlayer::Start() {
    // Statics outlive a scene, so a speed factor set in an earlier game would otherwise carry
    // over.
    speedMultiplier = 1;
    thisTransform = gameObject().ref();
    targetPosition = gameObject().position();
    gameController = gameObject().world().FindWithTag(Name(Keys::kGameController));
}

void DunPlayer::Update() {
    if (isVictorious) return;
    GameObject& self = gameObject();
    // The limits object is not moved if it is the character or lies beneath it, since placing it
    // would then shift the character or fight its own parent.
    if (GameObject* limits = moveLimits.Get(); limits && limits != &self && !limits->IsChildOf(self))
        limits->SetPosition(Vec3(self.position().x, 0, 0));
    const float dt = Time::deltaTime();
    if (shieldLeft_ > 0) RunShield(dt);
    // The delay runs on the same factor as the hops: with a factor of 2, a delay of 1 lasts half a
    // second.
    if (moveDelay > 0) moveDelay -= dt * speedMultiplier;

    if (Time::timeScale() > 0) {
        const float horizontal = Input::GetAxisRaw(kHorizontal), vertical = Input::GetAxisRaw(kVertical);
        // Each axis counts only while the other is at zero, so holding two directions at once asks
        // for no hop.
        if (vertical == 0) {
            if (horizontal > 0) Move(Keys::kRight);
            else if (horizontal < 0) Move(Keys::kLeft);
        }
        if (horizontal == 0) {
            if (vertical > 0) Move(Keys::kForward);
            else if (vertical < 0) Move(Keys::kBackward);
        }
    }

    if (isMoving && !attachedToObject) {
        const Vec3 at = self.position();
        if (glm::length(targetPosition - at) > 0.1f) {
            self.SetPosition(MoveTowards(at, targetPosition, dt * speed * speedMultiplier));
        } else {
            // Stepping stops within 0.1 of the target, so a hop from row 0 to row 1 may end at x
            // 0.95. That is above progress 0, so it scores and progress becomes 1; coming back to
            // row 1 later does not exceed 1 and scores nothing.
            if (at.x > float(moveProgress)) {
                if (GameObject* controller = gameController.Get()) controller->SendMessage(kChangeScore, moveScore);
                ++moveProgress;
            }
            isMoving = false;
        }
    }
    if (!isMoving && nextMove != Keys::kNoMove && nextMove != currentMove) {
        // The slot is emptied first: a word that still has to wait (a push-back's delay) goes
        // straight back into it instead of being lost.
        std::string queued = std::exchange(nextMove, Keys::kNoMove);
        Move(std::move(queued));
    }
}

void DunPlayer::Move(std::string moveDirection) {
    if (isVictorious) return;
    Hop hop;
    if (!HopFor(moveDirection, hop)) return;
    if (isMoving || moveDelay > 0) {
        nextMove = std::move(moveDirection);
        return;
    }
    currentMove = moveDirection;
    nextMove = Keys::kNoMove;
    // Leaving the carrier comes first because Update does not step a character that is still
    // attached.
    if (attachedToObject) Detach();
    isMoving = true;

    GameObject& self = gameObject();
    self.SetEulerAngles(hop.facing);
    previousPosition = self.position();
    const Vec3 to = previousPosition + hop.offset;
    // Rounding puts the character back on the grid after a ride or an arrival just short: from x
    // 2.4, a forward hop aims at 3.4 and lands on 3.
    targetPosition = Vec3(RoundHalfEven(to.x), moveHeight, RoundHalfEven(to.z));

    if (Animator* animator = animatorObject.Get()) {
        animator->Play("Jump", -1, 0);
    } else if (Animation* animation = ClipAnimation(); animation && animationMove) {
        animation->Stop();
        animation->Play(animationMove->name);
        SetClipSpeed(*animation, animationMove, speed * speedMultiplier);
    }
    PlayRandom(soundMove);
}

// The hop stays marked as moving, so Update walks it back to its start while the clip runs in
// reverse. The delay already counts down during that walk; a value that is not finite leaves the
// old delay in place.
void DunPlayer::CancelMove(float moveDelayTime) {
    if (Animation* animation = ClipAnimation(); animation && animationMove)
        SetClipSpeed(*animation, animationMove, -(speed * speedMultiplier));
    targetPosition = previousPosition;
    if (std::isfinite(moveDelayTime)) moveDelay = moveDelayTime;
}

void DunPlayer::ChangeHeight(ObjectRef targetHeight) {
    GameObject* target = targetHeight.Get();
    if (!target || !std::isfinite(target->position().y)) return;
    moveHeight = target->position().y;
    // The shared target is changed too, so a hop under way ends at the new height.
    targetPosition.y = moveHeight;
}

void DunPlayer::AddCoin(int addValue) {
    // The score is sent before the animation checks, so a coin counts even for a character without
    // clips.
    if (GameObject* controller = gameController.Get()) controller->SendMessage(kChangeScore, addValue);
    if (Animation* animation = ClipAnimation(); animation && animationCoin && animationMove) {
        if (AnimationState* coin = animation->GetState(animationCoin->name)) {
            coin->layer = 1;
            animation->Play(animationCoin->name);
            coin->weight = 0.5f;
        }
    }
    PlayRandom(soundCoin);
}

void DunPlayer::Die(int deathType) {
    // A won game is over: nothing the death line or traffic does afterwards costs a life.
    if (isInvulnerable || isVictorious || shieldLeft_ > 0) return;
    if (attachedToObject) Detach();
    if (GameObject* controller = gameController.Get()) controller->SendMessage(Name("ChangeLives"), -1);
    GameObject& self = gameObject();
    // A type outside the list, or an empty entry, leaves no effect, but the life is still lost.
    if (deathType >= 0 && deathType < int(deathEffect.size()))
        if (GameObject* effect = deathEffect[std::size_t(deathType)].Get())
            self.world().Instantiate(*effect, self.position(), self.rotation());
    // The controller's respawn brings back only a character that is inactive when the wait ends,
    // so this must stay on the death path.
    self.SetActive(false);
}

void DunPlayer::Spawn() {
    gameObject().SetActive(true);
    if (Animation* animation = ClipAnimation(); animation && animationSpawn) animation->Play(animationSpawn->name);
}

void DunPlayer::SetPlayerSpeed(float setValue) {
    // A factor on time: it has to be a number, and a negative one would run hops backwards.
    if (!std::isfinite(setValue) || setValue < 0) return;
    // Zero is accepted: hops and the push-back delay then stand still until another value is set.
    speedMultiplier = setValue;
    if (Animation* animation = ClipAnimation()) {
        SetClipSpeed(*animation, animationMove, speed * speedMultiplier);
        SetClipSpeed(*animation, animationCoin, speed * speedMultiplier);
    }
}

void DunPlayer::AttachToThis(ObjectRef attachedObject) {
    GameObject* carrier = attachedObject.Get();
    GameObject& self = gameObject();
    // A carrier inside the character itself would make the hierarchy a loop.
    if (!carrier || carrier == &self || carrier->IsChildOf(self) || carrier->isTemplate()) return;
    attachedToObject = attachedObject;
    // The rider keeps its facing, whichever way the carrier runs.
    self.SetParent(carrier, true);
    self.SetLocalPosition(Vec3(0));
    // The hop that led here is dropped, so the next word can start a hop at once unless a delay is
    // running.
    isMoving = false;
}

Routine DunPlayer::AttachAnimation(ObjectRef attachTarget) {
    // The target is looked up again on each step, so the slide ends if it disappears.
    while (GameObject* target = attachTarget.Get()) {
        const Vec3 at = gameObject().position(), to = target->position();
        if (!Finite(to)) co_return;
        // Each step covers a share of the remaining distance, 0.2 of it at a delta time of 0.02,
        // so the last 0.1 is closed by a jump.
        if (glm::length(to - at) <= 0.1f) {
            gameObject().SetPosition(to);
            co_return;
        }
        gameObject().SetPosition(Slerp(at, to, 10 * Time::deltaTime()));
        co_await NextPhysicsStep();
    }
}

void DunPlayer::Detach() {
    attachedToObject = nullptr;
    if (gameObject().parent()) gameObject().SetParent(nullptr, true);
}

void DunPlayer::Victory() {
    isVictorious = true;
    if (Animation* animation = ClipAnimation(); animation && animationVictory) animation->Play(animationVictory->name);
}

void DunPlayer::Shield(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return;
    // A call during a running shield only replaces the time left. Recording the renderers again
    // could catch them in a hidden phase and keep them hidden afterwards.
    if (shieldLeft_ <= 0) {
        blinking_.clear();
        drawnBefore_.clear();
        for (Renderer* r : gameObject().GetComponentsInChildren<Renderer>(true)) {
            blinking_.push_back(r);
            drawnBefore_.push_back(r->enabled());
        }
    }
    shieldLeft_ = seconds;
}

void DunPlayer::RunShield(float dt) {
    shieldLeft_ -= dt;
    // Four blinks a second, and drawn as before once it is over.
    const bool drawn = shieldLeft_ <= 0 || int(shieldLeft_ * 8) % 2 == 0;
    // With 2.5 seconds left the product is 20, even, so renderers show; with 2.2 left it is 17.6,
    // cut to 17, and they hide. Those hidden before the shield stay hidden throughout.
    for (std::size_t i = 0; i < blinking_.size(); ++i)
        if (Renderer* r = blinking_[i].Get()) r->SetEnabled(drawn && drawnBefore_[i]);
}

void DunPlayer::PlayRandom(const std::vector<AudioClip*>& clips) {
    if (soundSourceTag.empty() || clips.empty()) return;
    PlayOnTagged(gameObject().world(), soundSourceTag, clips[std::size_t(Random::Range(0, int(clips.size())))]);
}

}  // namespace Dunmarra
