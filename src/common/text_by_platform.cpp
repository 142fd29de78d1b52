#include "common/text_by_platform.h"

#include "platform/core/game_object.h"
#include "platform/device/device.h"
#include "platform/ui/text.h"
#include "platform/render/text_mesh.h"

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

namespace Pelbrook::Types {

using Platform::DeviceKind;

void PelTextByPlatform::Start() {
    const std::string* prompt = nullptr;
    switch (Platform::Device::kind()) {
        case DeviceKind::Desktop:
        case DeviceKind::Editor: prompt = &computerText; break;
        case DeviceKind::Phone: prompt = &mobileText; break;
        case DeviceKind::Console: prompt = &consoleText; break;
        case DeviceKind::Other: return;
    }
    if (!prompt) return;
    if (auto* text = GetComponent<Platform::Text>()) text->text = *prompt;
    if (auto* mesh = GetComponent<Platform::TextMesh>()) mesh->text = *prompt;
}

}  // namespace Pelbrook::Types
