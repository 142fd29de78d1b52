#include "common/text_by_platform.h"

#include "platform/core/game_object.h"
#include "platform/device/device.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/phrase_label.h"
#include "platform/ui/text.h"

namespace {

// A text that follows the language (a phrase label on it) takes the prompt as its phrase, so the
// prompt is rewritten on a change of language; true when there is one.
bool GiveToPhraseLabel(Platform::Component& prompt, const std::string& text) {
    Platform::PhraseLabel* label = prompt.GetComponent<Platform::PhraseLabel>();
    if (!label) return false;
    label->SetPhrase(text);
    return true;
}

}  // namespace

namespace Dunmarra {

void DunTextByPlatform::Start() {
    Platform::Text* text = GetComponent<Platform::Text>();
    if (!text) return;
    const std::string* prompt = nullptr;
    switch (Platform::Device::kind()) {
        case Platform::DeviceKind::Desktop: prompt = &computerText; break;
        case Platform::DeviceKind::Phone: prompt = &mobileText; break;
        case Platform::DeviceKind::Console: prompt = &consoleText; break;
        case Platform::DeviceKind::Editor:
        case Platform::DeviceKind::Other: return;
    }
    if (!GiveToPhraseLabel(*this, *prompt)) text->text = *prompt;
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
    if (!prompt || GiveToPhraseLabel(*this, *prompt)) return;
    if (auto* text = GetComponent<Platform::Text>()) text->text = *prompt;
    if (auto* mesh = GetComponent<Platform::TextMesh>()) mesh->text = *prompt;
}

}  // namespace Pelbrook::Types
