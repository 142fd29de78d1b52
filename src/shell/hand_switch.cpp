/*
 * Runs the hint hands from two deadlines in game time: T for the next toss and hideTimePoint for
 * the end of the current showing. A won toss hides all hands before it shows one, so no two picks
 * overlap.
 */
#include "shell/hand_switch.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/core/time.h"

namespace Shell {

using namespace Platform;

namespace {
void SetShown(const ObjectRef& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void HandSwitch::HideAll() {
    for (const ObjectRef& hand : hands) SetShown(hand, false);
}

void HandSwitch::Awake() { HideAll(); }

void HandSwitch::Update() {
    const float now = float(Time::time());
    if (now > T) {
        if (Random::Value() < 0.5f && !hands.empty()) {
            HideAll();
            serial = Random::Range(0, int(hands.size()));
            SetShown(hands[std::size_t(serial)], true);
            showing = true;
            hideTimePoint = now + interval;
        }
        T = now + interval;
    }
    if (!showing || serial < 0 || serial >= int(hands.size())) return;
    GameObject* hand = hands[std::size_t(serial)].Get();
    // Both deadlines are set to the same moment, so a lost toss falls through to here and hides
    // the old hand, while a won toss has just moved the deadline on.
    if (now > hideTimePoint) {
        if (hand) hand->SetActive(false);
        showing = false;
        return;
    }
    // The clamp flattens the wave: a sine of 0.2 gives 0.8, from 0.3 up the scale rests at 0.7,
    // and at zero or below it stays at 1.
    const float pulse = std::clamp(std::min(std::abs(1 - std::sin(3.5f * now)), 1.0f), 0.7f, 1.0f);
    if (hand) hand->SetLocalScale(Vec3(pulse));
}
}  // namespace Shell
