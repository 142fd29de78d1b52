// The fair random picker: picks entries from a list of candidates so that a candidate passed
// over grows likelier and one just picked grows less likely. One manager serves the app, reached
// through Instance(); a second one warns and stays unused.
//
// A pass draws one number r in 0..1 for the whole list; every candidate whose quotient reaches r
// is picked, in list order, until the pass is full, and loses its divisor; every other candidate
// gains its increment. PickFair runs passes until the minimum is met. A minimum that cannot be
// met is refused instead of looping for ever: min above max before any pass, and after a short
// pass, a list where no candidate can reach a later draw; a bound on passes is the last guard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fairrandom/data.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace FairRandom {

// The outcome of a pick: the entries picked, or the reason there are none. Adjustments made
// before a failure stay with the candidates.
struct PickResult {
    std::vector<Data*> picked;
    std::string error;  // empty on success

    bool ok() const { return error.empty(); }
};

class Manager : public Platform::Component {
    POCKET_COMPONENT(Manager)
public:
    // Most passes one PickFair runs before it gives up.
    static constexpr int kMaxPasses = 10000;

    bool HasShownWarning = false;

    // The manager in use; none once its object is destroyed.
    static Manager* Instance();
    static void SetInstance(Manager* manager);

    // Becomes the instance, or warns when a live one exists.
    void Awake() override;

    // Picks between minPickCount and maxPickCount entries of itemList (empty entries skipped).
    PickResult PickFair(const std::vector<Platform::Ref<Data>>& itemList, unsigned minPickCount,
                        unsigned maxPickCount);
    // One pass picking at most maxPickCount entries.
    PickResult ProcessPickLoop(const std::vector<Platform::Ref<Data>>& itemList, unsigned maxPickCount);
    // Warns of an empty entry, once in this manager's life.
    void WarnNullReference();

    static void Describe(Platform::ClassBuilder<Manager>& b) {
        b.Field("HasShownWarning", &Manager::HasShownWarning);
        b.Op("WarnNullReference", &Manager::WarnNullReference);
    }

private:
    static Platform::Ref<Manager> _instance;
};

}  // namespace FairRandom
