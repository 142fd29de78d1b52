// The label of an ad button that shows a placement's state: the state's name (a phrase) in the
// current language, written only when the state or the language changes, so a steady frame
// writes nothing.
#pragma once

#include "platform/ads/ad_types.h"
#include "platform/localization/localization.h"

namespace Platform {
class Text;
}

namespace Ads {

class StateLabel {
public:
    // Shows `state` on `label`.
    void Show(Platform::Text& label, Platform::PlacementState state);

private:
    Platform::PlacementState shown_ = Platform::PlacementState::NotAvailable;
    bool written_ = false;
    Platform::LanguageWatch language_;
};

}  // namespace Ads
