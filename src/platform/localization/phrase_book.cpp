/*
 * Builds one table of texts per language from JSON files and looks phrases up in them. Load and
 * LoadFolder both start with an empty book and pass files to Merge, which adds to the tables entry
 * by entry. Bad content is logged and passed over, so callers notice it only as texts that Find
 * lacks. Shipped keeps a single book for the whole run.
 */
#include "platform/localization/phrase_book.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/resources/resources.h"

namespace Platform {

// The names stand in the order of the Language enum, whose value is the index.
const std::string& LanguageName(Language language) {
    static const std::string names[kLanguageCount] = {"English", "Chinese"};
    return names[int(language)];
}

// The match is exact, so "english" fails; `language` is written only on success.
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
    book.Merge(path);
    return book;
}

PhraseBook PhraseBook::LoadFolder(const std::filesystem::path& folder) {
    PhraseBook book;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing;
    // the test after the loop reports it.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".json") continue;
        // A folder or a pipe under a phrase file's name would stop the start (a read that fails
        // or never ends): only plain files are phrase files.
        std::error_code kind;
        if (!entry.is_regular_file(kind)) {
            Log::Warning("Phrase folder " + folder.string() + ": " + entry.path().filename().string() +
                         " is not a plain file; skipped");
            continue;
        }
        files.push_back(entry.path());
    }
    if (error || files.empty()) {
        Log::Error("Phrase folder " + folder.string() + " holds no phrase file; phrase names are shown instead");
        return book;
    }
    // Sorted, so that a phrase given twice ends the same way on every machine.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) book.Merge(file.string());
    return book;
}

void PhraseBook::Merge(const std::string& path) {
    PhraseBook& book = *this;
    const std::string fallback = "; phrase names are shown instead";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Phrase file " + path + " cannot be read" + fallback);
        return;
    }
    // The false turns parse exceptions off: bad text comes back as a discarded value.
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded()) {
        Log::Error("Phrase file " + path + " is not valid JSON" + fallback);
        return;
    }
    const auto phrases = root.is_object() ? root.find("phrases") : root.end();
    // The end test must precede phrases->, which may not be dereferenced at the end.
    if (!root.is_object() || phrases == root.end() || !phrases->is_object()) {
        Log::Error("Phrase file " + path + " has no \"phrases\" object" + fallback);
        return;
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
            // Assignment replaces one language's text only: if a.json gives a phrase in both
            // languages and b.json only in Chinese, the English of a.json stays.
            book.tables_[int(language)][phrase] = text.get<std::string>();
        }
    }
}

const PhraseBook& PhraseBook::Shipped() {
    static const PhraseBook book = LoadFolder(Resources::AssetDirectory() / "localization");
    return book;
}

// The pointer leads into the book's own table, so it must not outlive the book.
const std::string* PhraseBook::Find(Language language, std::string_view phrase) const {
    const Table& table = tables_[int(language)];
    const auto it = table.find(phrase);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace Platform
