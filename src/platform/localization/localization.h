// Localization as game code reaches it: the running engine's LocalizationService.
#pragma once

#include <string>
#include <string_view>

#include "platform/localization/localization_service.h"

namespace Platform {

class Localization {
public:
    // The text of `phrase` in the current language, or the phrase name when it has none.
    static std::string GetText(std::string_view phrase);
    // "English" or "Chinese".
    static const std::string& CurrentLanguage();
    // Switches to "English" or "Chinese" (kept in stored settings); other names are rejected
    // with a warning.
    static bool SetCurrentLanguage(std::string_view language);

    // The service behind these calls; outside an engine, one over the detached settings store.
    static LocalizationService& Service();
};

}  // namespace Platform
