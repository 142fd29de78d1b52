// The translated texts of phrase names, per language, read from phrase files:
//
//   { "phrases": { "ROUND": { "English": "ROUND", "Chinese": "回合" }, ... } }
//
// A missing or broken file gives one error line naming it and an empty book, so every phrase
// shows its own name; a broken entry is reported and skipped, the rest of the file still counts.
// The shipped book reads every *.json of the asset folder's localization/ (one file per game or
// service, so each owns its phrases), in name order.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Platform {

enum class Language { English, Chinese };
constexpr int kLanguageCount = 2;

// "English" or "Chinese".
const std::string& LanguageName(Language language);
// The language of that name; false for any other name.
bool LanguageFromName(std::string_view name, Language& language);

class PhraseBook {
public:
    // Reads the phrase file at `path`.
    static PhraseBook Load(const std::string& path);
    // Reads every *.json file in `folder`, in name order; a later file's text of a phrase wins.
    static PhraseBook LoadFolder(const std::filesystem::path& folder);
    // The phrase files that travel with the app (localization/ in the asset folder), read once.
    static const PhraseBook& Shipped();

    // The text of `phrase` in `language`, or null when the book has none.
    const std::string* Find(Language language, std::string_view phrase) const;

private:
    void Merge(const std::string& path);

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    using Table = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;
    Table tables_[kLanguageCount];
};

}  // namespace Platform
