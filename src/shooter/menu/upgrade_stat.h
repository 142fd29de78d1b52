// The three stats the shop upgrades (health, shot damage, fire rate) as one table: where each
// lives on a unit, the stored-settings key it is kept under, its cap on the shop and its step,
// which stored values are sane, and how the shop shows it. The shop's upgrade operations (its
// AddHealth / AddShootDamage / AddFireRate and their Can... questions) all run through it.
#pragma once

#include <span>
#include <string>

namespace Vexmoor {

class VexPlayer;
class VexShop;

struct UpgradeStat {
    const char* keySuffix;         // the unit's key is "Ardo_" + playerName + keySuffix
    std::string VexPlayer::*key;   // where the unit keeps that key
    bool storedAsInt;
    float VexShop::*cap;           // the shop's cap: the highest value, or the lowest for a falling stat
    float step;                    // added by one upgrade; below 0 the value falls towards its cap
    const char* fillPath;          // the shop's bar and number for it
    const char* textPath;
    bool (*has)(const VexPlayer& unit);  // the unit carries the stat at all
    float (*get)(const VexPlayer& unit);
    void (*set)(VexPlayer& unit, float value);
    bool (*sane)(float stored);    // a stored value a unit could have
    float (*fill)(float value, float cap);
    std::string (*text)(float value, float cap);

    // The value one upgrade gives, held at the cap.
    float Stepped(float value, float capValue) const;
    // Whether `value` is short of the cap, so an upgrade would change it.
    bool BelowCap(float value, float capValue) const;
};

enum class UpgradeStatId { Health, ShootDamage, FireRate };

const UpgradeStat& UpgradeStatOf(UpgradeStatId id);
// Every stat, in the shop's order: health, shot damage, fire rate.
std::span<const UpgradeStat> UpgradeStats();

}  // namespace Vexmoor
