// Localization as game code reaches it: the running engine's LocalizationService.
#pragma once

#include <cstdint>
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
    // Rises by one on every change of language; compare it with the count a text was written at.
    static std::uint32_t ChangeCount();

    // The service behind these calls; outside an engine, one over the detached settings store.
    static LocalizationService& Service();
};

// For code that composes a text from phrases: Changed() is true on the first call and on the
// first call after each change of language, so the text is recomposed only then.
class LanguageWatch {
public:
    bool Changed() {
        const std::uint32_t count = Localization::ChangeCount();
        if (primed_ && count == seen_) return false;
        primed_ = true;
        seen_ = count;
        return true;
    }

private:
    std::uint32_t seen_ = 0;
    bool primed_ = false;
};

}  // namespace Platform
