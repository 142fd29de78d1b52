/*
 * Puts an invulnerable character that touches the trigger back on the strip's edge.
 */
#include "lanes/dun_strip_return.h"

#include <cmath>

#include "lanes/dun_player.h"

namespace Dunmarra {

using namespace Platform;

void DunStripReturn::OnTriggerEnter(GameObject& other) {
    if (!other.activeInHierarchy() || !other.CompareTag(Name(touchTargetTag))) return;
    DunPlayer* player = other.GetComponent<DunPlayer>();
    if (!player || !player->isInvulnerable || !std::isfinite(stripHalfWidth)) return;
    if (player->attachedToObject) player->Detach();
    // Otherwise Update would go on pulling it toward the old hop target.
    player->isMoving = false;
    const Vec3 at = other.position();
    // The sign of z picks the side: with half width 4, z -4.6 becomes -4.
    other.SetPosition(Vec3(std::round(at.x), player->moveHeight, std::copysign(stripHalfWidth, at.z)));
}

}  // namespace Dunmarra
