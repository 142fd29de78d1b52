/*
 * Turns a list of touch functions into messages, one entry after another. The receiver is looked
 * up afresh for each entry, so what an earlier message did can change whom a later one reaches.
 */
#include "coinchase/touch_functions.h"

#include "coinchase/coinchase_keys.h"
#include "platform/core/log.h"

namespace Pelbrook {

using namespace Platform;

void RunTouchFunctions(GameObject& sender, const std::vector<Types::TouchFunction>& functions, GameObject& touched) {
    static const Name touchTarget(Keys::kTouchTarget);
    // Kept as a handle because a message may destroy the touched object; each entry asks the
    // handle again and sends nothing if it yields null.
    const ObjectRef touchedRef = touched.ref();
    // Index loop on a list that a receiver could not resize, but whose sender may be gone.
    for (std::size_t i = 0; i < functions.size(); ++i) {
        const Types::TouchFunction& entry = functions[i];
        if (entry.functionName.empty() || entry.targetTag.empty()) continue;
        const Name op(entry.functionName);
        const Name tag(entry.targetTag);
        if (tag == touchTarget) {
            // This path passes the sender's handle and leaves functionParameter unused.
            if (GameObject* target = touchedRef.Get()) target->SendMessage(op, sender.ref());
        } else if (GameObject* target = sender.world().FindWithTag(tag)) {
            target->SendMessage(op, entry.functionParameter);
        } else {
            Log::Error("No object tagged " + entry.targetTag + " to receive " + entry.functionName + " from " +
                       sender.Path());
        }
    }
}

}  // namespace Pelbrook
