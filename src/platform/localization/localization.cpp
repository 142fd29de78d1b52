#include "platform/localization/localization.h"

#include "platform/core/engine.h"
#include "platform/storage/settings.h"

namespace Platform {

namespace {

// The language is read from stored settings as the engine starts, so a stored name it does not
// know is reported then.
LocalizationService& ServiceOf(Engine& engine) {
    if (LocalizationService* service = engine.Find<LocalizationService>()) return *service;
    return engine.AddService<LocalizationService>(Settings::Store(), PhraseBook::Shipped());
}

void StartLocalization(Engine& engine) { ServiceOf(engine); }

const EngineStartRegistration start(&StartLocalization);

}  // namespace

LocalizationService& Localization::Service() {
    if (Engine::HasCurrent()) return ServiceOf(Engine::Current());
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
