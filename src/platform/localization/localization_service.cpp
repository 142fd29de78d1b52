/*
 * Ties the chosen language to the settings store and looks phrases up in the book. Both are held
 * by reference, so they must outlive the service.
 */
#include "platform/localization/localization_service.h"

#include "platform/core/log.h"
#include "platform/storage/settings_store.h"

namespace Platform {

LocalizationService::LocalizationService(SettingsStore& settings, const PhraseBook& book)
    : settings_(settings), book_(book) {
    if (!settings_.HasKey(kLanguageKey)) return;
    const std::string stored = settings_.GetString(kLanguageKey);
    // A failed lookup leaves language_ untouched, so the English default stays.
    if (!LanguageFromName(stored, language_))
        Log::Warning("Stored language \"" + stored +
                     "\" is not \"English\" or \"Chinese\"; using English");
}

std::string LocalizationService::GetText(std::string_view phrase) const {
    const std::string* text = book_.Find(language_, phrase);
    return text ? *text : std::string(phrase);
}

bool LocalizationService::SetCurrentLanguage(std::string_view language) {
    Language chosen;
    if (!LanguageFromName(language, chosen)) {
        Log::Warning("Unknown language \"" + std::string(language) +
                     "\"; expected \"English\" or \"Chinese\"");
        return false;
    }
    // Compared before language_ is overwritten; choosing the current language again stores it but
    // leaves the count alone, so no text is rewritten.
    if (chosen != language_) ++changes_;
    language_ = chosen;
    settings_.SetString(kLanguageKey, LanguageName(language_));
    return true;
}

}  // namespace Platform
