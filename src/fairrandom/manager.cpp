/*
 * Repeats passes over a candidate list until enough entries are picked. PickFair keeps the total
 * and hands ProcessPickLoop the room that is left; each pass picks or raises the candidates and
 * returns its share. Adjustments live in the candidates, so they carry over between passes and
 * calls. The same entry can appear twice in a result, since each pass offers the whole list again.
 */
#include "fairrandom/manager.h"

#include "platform/core/log.h"
#include "platform/core/random.h"

namespace FairRandom {

using Platform::Ref;

Ref<Manager> Manager::_instance;

Manager* Manager::Instance() { return _instance.Get(); }

// Replaces the instance without the check that Awake makes.
void Manager::SetInstance(Manager* manager) { _instance = manager; }

void Manager::Awake() {
    Manager* current = Instance();
    if (current && current != this) {
        Platform::Log::Warning("An instance of FairRandomManager already exists");
        return;
    }
    _instance = this;
}

void Manager::WarnNullReference() {
    if (HasShownWarning) return;
    HasShownWarning = true;
    Platform::Log::Warning("FairRandom : One ore more items in list are null");
}

PickResult Manager::ProcessPickLoop(const std::vector<Ref<Data>>& itemList, unsigned maxPickCount) {
    PickResult result;
    const float r = Platform::Random::Value();
    for (const Ref<Data>& entry : itemList) {
        Data* data = entry.Get();
        if (!data) {
            WarnNullReference();
            continue;
        }
        // An invalid divisor ends the pass here: entries before it keep the adjustment just made,
        // later ones get none.
        result.error = Data::ValidateDivisor(*data);
        if (!result.ok()) {
            result.picked.clear();
            return result;
        }
        // A candidate with chance 1, divisor 3 and increment 1 is picked at r = 0.3; its chance
        // falls to -2, and three passes without a pick bring it back to 1. Once the pass is full,
        // even a certain candidate takes the else branch.
        if (data->GetQuotient() >= r && result.picked.size() < maxPickCount) {
            result.picked.push_back(data);
            data->IsPicked();
        } else {
            data->IncrementChances();
        }
    }
    return result;
}

namespace {

// A candidate that a later draw can still reach: its quotient is above 0 or rises pass by pass.
bool CanStillBePicked(const Data& data) {
    // Dividing by the divisor gives the true direction: an increment of -1 over a divisor of -2
    // raises the quotient by 0.5 a pass.
    return data.GetQuotient() > 0 || data.Increment / data.Divisor > 0;
}

}  // namespace

PickResult Manager::PickFair(const std::vector<Ref<Data>>& itemList, unsigned minPickCount, unsigned maxPickCount) {
    PickResult result;
    const std::string counts = std::to_string(minPickCount) + " to " + std::to_string(maxPickCount);
    if (minPickCount > maxPickCount) {
        result.error = "Cannot pick " + counts + " entries: the least is above the most";
        return result;
    }
    for (int pass = 1;; ++pass) {
        // The subtraction cannot wrap below 0, because each pass returns at most the room it was
        // given.
        PickResult step = ProcessPickLoop(itemList, maxPickCount - unsigned(result.picked.size()));
        if (!step.ok()) return step;
        result.picked.insert(result.picked.end(), step.picked.begin(), step.picked.end());
        // Tested after the pass, so a minimum of 0 still runs one pass and may return an empty
        // list.
        if (result.picked.size() >= minPickCount) return result;
        const std::string got = std::to_string(result.picked.size()) + " of " + counts + " entries picked";
        bool reachable = false;
        for (const Ref<Data>& entry : itemList)
            if (const Data* data = entry.Get(); data && CanStillBePicked(*data)) reachable = true;
        if (!reachable) {
            result.error = "Cannot pick " + counts + " entries: " + got + " and no candidate can be picked any more";
            result.picked.clear();
            return result;
        }
        if (pass >= kMaxPasses) {
            result.error = "Cannot pick " + counts + " entries: " + got + " after " + std::to_string(pass) + " passes";
            result.picked.clear();
            return result;
        }
    }
}

}  // namespace FairRandom
