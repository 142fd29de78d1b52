#include "common/text_by_platform.h"

#include "platform/core/game_object.h"
#include "platform/device/device.h"
#include "platform/ui/text.h"

namespace Dunmarra {

void DunTextByPlatform::Start() {
    Platform::Text* text = GetComponent<Platform::Text>();
    if (!text) return;
    switch (Platform::Device::kind()) {
        case Platform::DeviceKind::Desktop: text->text = computerText; break;
        case Platform::DeviceKind::Phone: text->text = mobileText; break;
        case Platform::DeviceKind::Console: text->text = consoleText; break;
        case Platform::DeviceKind::Editor:
        case Platform::DeviceKind::Other: break;
    }
}

}  // namespace Dunmarra
