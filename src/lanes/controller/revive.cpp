// The revive after a watched rewarded video, and the spots it may put the character back on.
//
// A revived character should get a fair go, not the death it just had: it comes back on the
// latest spot it stood still on (for kStandSeconds, on its own feet: not riding, not mid-hop) in a
// row with no traffic lane, so never in the water it sank in nor under the train that hit it. The
// death line falls back behind that spot, the camera goes there at once, and the character is
// shielded, blinking, for kShieldSeconds. Score, coins credited, lanes and power-ups stay as they
// were; the lives are full again.
#include <algorithm>
#include <cmath>

#include "lanes/controller/dun_game_controller.h"
#include "lanes/dun_lane.h"
#include "lanes/dun_player.h"
#include "lanes/lane_keys.h"

namespace Dunmarra {

using namespace Platform;

namespace {
constexpr float kStandSeconds = 0.25f;  // standing this long makes a spot one to come back to
constexpr float kShieldSeconds = 2.5f;
constexpr float kLineRoom = 2;          // the death line's place this far behind the spot
constexpr float kFurthestBack = 10;     // a spot further back than this is not taken

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Whether a lane with traffic (a road, river or rail) lies on the row at `x`.
bool TrafficRow(const World& world, float x) {
    for (const DunLane* lane : world.FindObjectsOfType<DunLane>())
        if (std::abs(lane->gameObject().position().x - x) < 0.5f) return true;
    return false;
}
}  // namespace

void DunGameController::NoteStandingSpot(float dt) {
    const GameObject* character = CurrentPlayerObject();
    const DunPlayer* player = character ? character->GetComponent<DunPlayer>() : nullptr;
    if (!player || !character->activeInHierarchy() || player->isMoving || player->attachedToObject) {
        standTime_ = 0;
        return;
    }
    standTime_ += dt;
    const Vec3 at = character->position();
    if (standTime_ < kStandSeconds || !Finite(at)) return;
    const int newest = (spotNext_ + kSpotHistory - 1) % kSpotHistory;
    if (spotCount_ > 0 && glm::length(spots_[std::size_t(newest)] - at) < 0.5f) return;
    spots_[std::size_t(spotNext_)] = at;
    spotNext_ = (spotNext_ + 1) % kSpotHistory;
    spotCount_ = std::min(spotCount_ + 1, kSpotHistory);
}

Vec3 DunGameController::ReviveSpot() const {
    const GameObject* character = CurrentPlayerObject();
    const Vec3 here = character ? character->position() : Vec3(0);
    const World& world = gameObject().world();
    for (int i = 1; i <= spotCount_; ++i) {
        const Vec3 spot = spots_[std::size_t((spotNext_ + kSpotHistory - i) % kSpotHistory)];
        if (Finite(here) && spot.x < here.x - kFurthestBack) break;
        if (!TrafficRow(world, spot.x)) return spot;
    }
    // Nowhere safer seen (the game was lost at once): the newest spot, else where it is.
    if (spotCount_ > 0) return spots_[std::size_t((spotNext_ + kSpotHistory - 1) % kSpotHistory)];
    return here;
}

void DunGameController::Revive() {
    ShowObject(gameOverCanvas, false);
    ShowObject(gameCanvas, true);
    const Vec3 spot = ReviveSpot();
    SetPlayer(currentPlayer);
    isGameOver = false;
    standTime_ = 0;
    GameObject* character = CurrentPlayerObject();
    if (!character || !Finite(spot)) return;
    if (DunPlayer* player = character->GetComponent<DunPlayer>()) {
        if (player->attachedToObject) player->Detach();
        player->isMoving = false;
        player->nextMove = Keys::kNoMove;
        player->moveDelay = 0;
        player->Shield(kShieldSeconds);
    }
    character->SetPosition(spot);
    character->SetEulerAngles(Vec3(0));
    DunPlayer::targetPosition = spot;
    if (GameObject* holder = cameraObject.Get()) holder->SetPosition(Vec3(spot.x, 0, spot.z));
    if (GameObject* line = deathLineObject.Get()) {
        const Vec3 at = line->position();
        line->SetPosition(Vec3(std::min(at.x, spot.x - kLineRoom), at.y, at.z));
        deathLineTargetPosX = std::min(deathLineTargetPosX, spot.x);
    }
}

}  // namespace Dunmarra
