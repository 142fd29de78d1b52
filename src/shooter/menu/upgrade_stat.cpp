/*
 * Describes each upgradable stat as a row of data and small functions, so the shop can load, step,
 * store and draw them all with the same code. The shop fetches one row by id for a purchase, and
 * walks the whole table to apply stored upgrades or refresh its displays. The sign of a row's step
 * decides which way its value moves and on which side of the cap it must stay.
 */
#include "shooter/menu/upgrade_stat.h"

#include <algorithm>
#include <cmath>

#include "platform/core/field_traits.h"
#include "platform/core/saturate.h"
#include "shooter/menu/vex_shop.h"
#include "shooter/vex_keys.h"
#include "shooter/vex_player.h"
#include "shooter/vex_shot.h"

namespace Vexmoor {
namespace {

// Damage is kept on the shot, not the unit, so units referring to the same shot share it; null
// means no damage stat.
VexShot* ShotOf(const VexPlayer& p) { return p.shotObject.Get(); }

float Ratio(float part, float whole) { return whole > 0 ? part / whole : 0.0f; }

// The displayed fire-rate number: how many times faster than the slowest allowed the unit fires,
// on a scale of 10, rounded up.
int FireRateNumber(float fireRateMax, float fireRate) {
    // The negated test also catches NaN, and zero would make the division infinite, which cannot
    // become an int.
    if (!(fireRate > 0)) return 0;
    // With a cap of 0.1, a pause of 0.15 gives 6.67, shown as 7; at the cap it shows 10.
    return int(std::ceil(fireRateMax / fireRate * 10));
}

// Rows must stay in UpgradeStatId order, because the id is used as the index.
const UpgradeStat kStats[] = {
    {.keySuffix = "_health",
     .key = &VexPlayer::health_Pref,
     .storedAsInt = true,
     .cap = &VexShop::healthMax,
     .step = float(VexShop::kHealthStep),
     .fillPath = Keys::kShopHealthFill,
     .textPath = Keys::kShopHealthText,
     .has = [](const VexPlayer&) { return true; },
     .get = [](const VexPlayer& p) { return float(p.health); },
     .set = [](VexPlayer& p, float v) { p.health = Platform::SaturateToInt(v); },
     .sane = [](float v) { return v >= 1; },
     .fill = [](float v, float cap) { return Ratio(v, cap); },
     .text = [](float v, float) { return std::to_string(int(v)); }},
    {.keySuffix = "_shotDamage",
     .key = &VexPlayer::shotDamage_Pref,
     .storedAsInt = false,
     .cap = &VexShop::damageMax,
     .step = VexShop::kDamageStep,
     .fillPath = Keys::kShopDamageFill,
     .textPath = Keys::kShopDamageText,
     .has = [](const VexPlayer& p) { return ShotOf(p) != nullptr; },
     .get = [](const VexPlayer& p) { return ShotOf(p) ? ShotOf(p)->shotDamage : 0.0f; },
     .set = [](VexPlayer& p, float v) {
         if (VexShot* shot = ShotOf(p)) shot->shotDamage = v;
     },
     .sane = [](float v) { return std::isfinite(v) && v >= 0; },
     .fill = [](float v, float cap) { return Ratio(v, cap); },
     .text = [](float v, float) { return Platform::FormatFloat(v); }},
    {.keySuffix = "_fireRate",
     .key = &VexPlayer::fireRate_Pref,
     .storedAsInt = false,
     .cap = &VexShop::fireRateMax,
     .step = -VexShop::kFireRateStep,
     .fillPath = Keys::kShopFireRateFill,
     .textPath = Keys::kShopFireRateText,
     .has = [](const VexPlayer&) { return true; },
     .get = [](const VexPlayer& p) { return p.fireRate; },
     .set = [](VexPlayer& p, float v) { p.fireRate = v; },
     .sane = [](float v) { return std::isfinite(v) && v > 0; },
     .fill = [](float v, float cap) { return Ratio(cap, v); },
     .text = [](float v, float cap) { return std::to_string(FireRateNumber(cap, v)); }},
};

}  // namespace

// A falling 0.13 with step -0.04 and cap 0.1 gives 0.1, not 0.09. A value already past the cap is
// pulled back to it, so ask BelowCap first.
float UpgradeStat::Stepped(float value, float capValue) const {
    return step > 0 ? std::min(value + step, capValue) : std::max(value + step, capValue);
}

// Strict, so a value at its cap cannot be upgraded. Loading also uses it, with the stored value as
// the cap, to detect one out of reach.
bool UpgradeStat::BelowCap(float value, float capValue) const {
    return step > 0 ? value < capValue : value > capValue;
}

const UpgradeStat& UpgradeStatOf(UpgradeStatId id) { return kStats[int(id)]; }

std::span<const UpgradeStat> UpgradeStats() { return kStats; }

}  // namespace Vexmoor
