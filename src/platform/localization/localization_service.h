// The current language and the text of a phrase in it. The language is kept in stored settings
// under "Language", so a choice outlives the scene and the app; English until one is made.
// Every switch to another language raises a change counter: texts shown in the language keep
// the count they were written at and compare it each frame (see PhraseLabel), so one switch
// rewrites every visible text without a search or an allocation per frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/localization/phrase_book.h"

namespace Platform {

class SettingsStore;

class LocalizationService {
public:
    static constexpr std::string_view kLanguageKey = "Language";

    // Takes the language stored in `settings`; an unknown stored name is reported and English used.
    LocalizationService(SettingsStore& settings, const PhraseBook& book);

    // The text of `phrase` in the current language, or the phrase name itself when it has none.
    std::string GetText(std::string_view phrase) const;
    // "English" or "Chinese".
    const std::string& CurrentLanguage() const { return LanguageName(language_); }
    // Switches to "English" or "Chinese" and stores the choice; any other name is rejected with a
    // warning and changes nothing.
    bool SetCurrentLanguage(std::string_view language);
    // How many times the language has changed since this service started.
    std::uint32_t changeCount() const { return changes_; }

private:
    SettingsStore& settings_;
    const PhraseBook& book_;
    Language language_ = Language::English;
    std::uint32_t changes_ = 0;
};

}  // namespace Platform
