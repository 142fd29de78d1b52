// The translated texts of phrase names, per language, read from a phrase file:
//
//   { "phrases": { "ROUND": { "English": "ROUND", "Chinese": "回合" }, ... } }
//
// A missing or broken file gives one error line naming it and an empty book, so every phrase
// shows its own name; a broken entry is reported and skipped, the rest of the file still counts.
#pragma once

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
    // The phrase file that travels with the app (localization/phrases.json in the asset folder),
    // read once.
    static const PhraseBook& Shipped();

    // The text of `phrase` in `language`, or null when the book has none.
    const std::string* Find(Language language, std::string_view phrase) const;

private:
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
