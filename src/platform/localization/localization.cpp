#include "platform/localization/localization.h"

#include "platform/core/engine.h"
#include "platform/storage/settings.h"

namespace Platform {

LocalizationService& Localization::Service() {
    if (Engine::HasCurrent()) return Engine::Current().localization();
    static LocalizationService detached(Settings::Store(), PhraseBook::Shipped());
    return detached;
}

std::string Localization::GetText(std::string_view phrase) {
    return Service().GetText(phrase);
}
const std::string& Localization::CurrentLanguage() {
    return Service().CurrentLanguage();
}
bool Localization::SetCurrentLanguage(std::string_view language) {
    return Service().SetCurrentLanguage(language);
}
std::uint32_t Localization::ChangeCount() { return Service().changeCount(); }

}  // namespace Platform
