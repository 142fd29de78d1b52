/*
 * Fills a lane with copies of randomly picked objects and keeps them moving from one end to the
 * other. The start fixes direction, speed and number once, then spreads the copies along the lane;
 * each frame moves them and sends those that reach the exit back to the entry. One delay counter
 * is shared by all of the lane's objects: while it is above 0 they are hidden and wait, and an
 * arrival sets it again. The copies are destroyed together with the lane.
 */
#include "lanes/dun_lane.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animation.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace Dunmarra {

using namespace Platform;

void DunLane::Describe(ClassBuilder<DunLane>& b) {
    b.Field("thisTransform", &DunLane::thisTransform);
    b.Field("laneStart", &DunLane::laneStart);
    b.Field("laneEnd", &DunLane::laneEnd);
    b.Field("movingObjects", &DunLane::movingObjects);
    b.Field("movingObjectsList", &DunLane::movingObjectsList);
    b.Field("movingObjectsNumber", &DunLane::movingObjectsNumber);
    b.Field("minimumObjectGap", &DunLane::minimumObjectGap);
    b.Field("moveSpeed", &DunLane::moveSpeed);
    b.Field("moveDirection", &DunLane::moveDirection);
    b.Field("randomDirection", &DunLane::randomDirection);
    b.Field("forceReverse", &DunLane::forceReverse);
    b.Field("moveDelay", &DunLane::moveDelay);
    b.Field("moveDelayCount", &DunLane::moveDelayCount);
    b.Field("warningEffect", &DunLane::warningEffect);
    b.Field("warningTime", &DunLane::warningTime);
}

namespace {
void Show(GameObject& o, bool show) {
    if (o.activeSelf() != show) o.SetActive(show);
}
}  // namespace

void DunLane::Start() {
    GameObject& lane = gameObject();
    thisTransform = lane.ref();
    if (forceReverse) moveDirection = -1;
    else if (randomDirection && Random::Value() > 0.5f) moveDirection = -1;
    // From here on x holds the lane's one drawn speed; y is only the upper bound of the draw.
    moveSpeed.x = Random::Range(moveSpeed.x, moveSpeed.y);

    const Vec3 origin = lane.position();
    const Vec3 start = origin + laneStart, end = origin + laneEnd;
    const float length = glm::length(laneEnd - laneStart);
    // The draw is rounded down, so 4.7 gives 4 objects. A result that is not finite gives none,
    // and the clamp keeps the count between 0 and kMaxObjects.
    const float drawn = std::floor(Random::Range(movingObjectsNumber.x, movingObjectsNumber.y));
    const int count = std::isfinite(drawn) ? int(std::clamp(drawn, 0.0f, float(kMaxObjects))) : 0;
    movingObjectsList.clear();
    if (movingObjects.empty()) {
        moveDelayCount = moveDelay;
        return;
    }
    // Each object gets an equal stretch of the lane. A length of 20 with 4 objects gives stretches
    // of 5; with a gap of 1, the object with index 2 lands between 11 and 14 from the start, so
    // neighbours stay at least 2 apart.
    const float slot = count > 0 ? length / float(count) : 0;
    World& world = lane.world();
    for (int i = 0; i < count; ++i) {
        GameObject* original = movingObjects[std::size_t(Random::Range(0, int(movingObjects.size())))].Get();
        if (!original) {
            // An empty entry uses up its stretch, leaving a hole in the row rather than shifting
            // the others.
            movingObjectsList.push_back(ObjectRef());
            continue;
        }
        GameObject& moving = world.Instantiate(*original, start, original->rotation());
        // Must come before the moves below, which go along the object's own forward axis.
        moving.LookAt(end);
        moving.Translate(Vec3(0, 0, float(i) * slot));
        moving.Translate(Vec3(0, 0, Random::Range(minimumObjectGap, slot - minimumObjectGap)));
        movingObjectsList.push_back(moving.ref());
    }
    for (const ObjectRef& ref : movingObjectsList) {
        GameObject* moving = ref.Get();
        if (!moving) continue;
        const Vec3 entry = moveDirection == 1 ? start : end, exit = moveDirection == 1 ? end : start;
        // A lane with a delay gives up the spread: its objects all begin at the entry.
        if (moveDelay > 0) moving->SetPosition(entry);
        moving->LookAt(exit);
        if (auto* animation = moving->GetComponent<Animation>(); animation && animation->clip)
            if (AnimationState* state = animation->GetState(animation->clip->name)) state->speed = moveSpeed.x;
    }
    moveDelayCount = moveDelay;
}

void DunLane::Update() {
    const float dt = Time::deltaTime();
    const Vec3 origin = gameObject().position();
    // Both ends are worked out anew from the lane's position, so the path follows a lane that
    // moves.
    const Vec3 entry = origin + (moveDirection == 1 ? laneStart : laneEnd);
    const Vec3 exit = origin + (moveDirection == 1 ? laneEnd : laneStart);
    GameObject* warning = warningEffect.Get();
    // The pause belongs to the lane: it runs down once a frame, however many objects wait.
    const bool pausedAtStart = moveDelayCount > 0;
    bool waited = false;
    for (const ObjectRef& ref : movingObjectsList) {
        GameObject* moving = ref.Get();
        if (!moving) continue;
        if (moveDelayCount <= 0) {
            Show(*moving, true);
            if (warning) Show(*warning, false);
            const Vec3 at = MoveTowards(moving->position(), exit, moveSpeed.x * dt);
            moving->SetPosition(at);
            // The exact comparison relies on MoveTowards returning the exit itself once it is
            // within one step, as when 0.3 remains and the step is 0.6.
            if (at == exit) {
                moving->SetPosition(entry);
                moving->LookAt(exit);
                // Objects later in the list see this new delay within the same frame and are
                // hidden straight away.
                moveDelayCount = moveDelay;
            }
        } else {
            Show(*moving, false);
            // With a moveDelay of 3 and a warningTime of 1, the warning shows during the last
            // second of the wait.
            if (warning && moveDelayCount < warningTime) Show(*warning, true);
            waited = true;
        }
    }
    // A delay set during this frame's loop starts running down on the next frame. With no live
    // object waiting, the counter stands still.
    if (pausedAtStart && waited) moveDelayCount -= dt;
}

// The copies were created in the world on their own, so the lane has to remove them; those already
// destroyed are passed over.
void DunLane::OnDestroy() {
    World& world = gameObject().world();
    for (const ObjectRef& ref : movingObjectsList)
        if (GameObject* moving = ref.Get(); moving && !moving->destroyed()) world.Destroy(*moving);
}

}  // namespace Dunmarra
