#include "platform/localization/phrase_book.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/resources/resources.h"

namespace Platform {

const std::string& LanguageName(Language language) {
    static const std::string names[kLanguageCount] = {"English", "Chinese"};
    return names[int(language)];
}

bool LanguageFromName(std::string_view name, Language& language) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (LanguageName(Language(i)) == name) {
            language = Language(i);
            return true;
        }
    return false;
}

PhraseBook PhraseBook::Load(const std::string& path) {
    PhraseBook book;
    const std::string fallback = "; phrase names are shown instead";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Phrase file " + path + " cannot be read" + fallback);
        return book;
    }
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded()) {
        Log::Error("Phrase file " + path + " is not valid JSON" + fallback);
        return book;
    }
    const auto phrases = root.is_object() ? root.find("phrases") : root.end();
    if (!root.is_object() || phrases == root.end() || !phrases->is_object()) {
        Log::Error("Phrase file " + path + " has no \"phrases\" object" + fallback);
        return book;
    }
    for (const auto& [phrase, texts] : phrases->items()) {
        if (!texts.is_object()) {
            Log::Error("Phrase file " + path + ": \"" + phrase +
                       "\" is not an object of texts; skipped");
            continue;
        }
        for (const auto& [languageName, text] : texts.items()) {
            Language language;
            if (!LanguageFromName(languageName, language) || !text.is_string()) {
                Log::Error("Phrase file " + path + ": \"" + phrase + "\" has a bad entry \"" +
                           languageName + "\"; skipped");
                continue;
            }
            book.tables_[int(language)][phrase] = text.get<std::string>();
        }
    }
    return book;
}

const PhraseBook& PhraseBook::Shipped() {
    static const PhraseBook book =
        Load((Resources::AssetDirectory() / "localization" / "phrases.json").string());
    return book;
}

const std::string* PhraseBook::Find(Language language, std::string_view phrase) const {
    const Table& table = tables_[int(language)];
    const auto it = table.find(phrase);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace Platform
