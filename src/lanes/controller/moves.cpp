// Moves: swipes along the screen's diagonals become direction words, which go to the character
// in play, or to the respawn marker while it stands in for the character.
#include <cmath>

#include "lanes/controller/dun_game_controller.h"
#include "lanes/lane_keys.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace Dunmarra {

using namespace Platform;

// A touch arms the timeout when it begins, and its swipe counts only if it ends before that time
// runs out. The end point is the last one a Moved phase reported.
void DunGameController::ReadSwipes() {
    if (swipeTimeoutCount > 0) swipeTimeoutCount -= Time::deltaTime();
    const int count = Input::touchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        const Vec3 point(touch.position, 0);
        if (touch.phase == TouchPhase::Began) {
            swipeStart = swipeEnd = point;
            swipeTimeoutCount = swipeTimeout;
        } else if (touch.phase == TouchPhase::Moved) {
            swipeEnd = point;
        } else if (touch.phase == TouchPhase::Ended && swipeTimeoutCount > 0) {
            // Both differences are start minus end, so a positive dx means the finger went left.
            // With a swipeDistance of 10, a swipe from (100, 100) to (60, 140) gives dx 40 and dy
            // -40, which is left. Both axes must pass the distance, so a purely horizontal or
            // vertical swipe sends nothing.
            const float dx = swipeStart.x - swipeEnd.x, dy = swipeStart.y - swipeEnd.y, d = swipeDistance;
            if (dx > d && dy < -d) MovePlayer(Keys::kLeft);
            else if (dx < -d && dy > d) MovePlayer(Keys::kRight);
            else if (dx < -d && dy < -d) MovePlayer(Keys::kForward);
            else if (dx > d && dy > d) MovePlayer(Keys::kBackward);
        }
    }
}

void DunGameController::MovePlayer(std::string moveDirection) {
    if (GameObject* target = MoveTarget()) target->SendMessage(Name("Move"), Arg(moveDirection));
}

void DunGameController::SetPlayerSpeed(float setValue) {
    if (GameObject* target = MoveTarget()) target->SendMessage(Name("SetPlayerSpeed"), Arg(setValue));
}

}  // namespace Dunmarra
