/*
 * Remembers the last state written, so an unchanged one costs no phrase lookup.
 */
#include "ads/state_label.h"

#include "platform/ui/text.h"

namespace Ads {

using namespace Platform;

void StateLabel::Show(Text& label, PlacementState state) {
    const bool languageChanged = language_.Changed();
    // `written_` forces the first write even for NotAvailable, the initial `shown_`.
    if (written_ && state == shown_ && !languageChanged) return;
    written_ = true;
    shown_ = state;
    label.text = Localization::GetText(PlacementStateName(state));
}

}  // namespace Ads
