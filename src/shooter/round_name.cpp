/*
 * Translates one keyword within a round name and copies the text around it unchanged.
 */
#include "shooter/round_name.h"

namespace Vexmoor {

std::string LocalizeRoundName(const std::string& roundName,
                              const std::function<std::string(const std::string&)>& translate) {
    static const char* const keywords[] = {"ROUND", "FAST", "HORDE", "FINAL"};
    for (const char* keyword : keywords) {
        const std::string word = keyword;
        if (roundName.find(word) == std::string::npos) continue;
        const std::string text = translate(word);
        std::string out;
        std::size_t from = 0;
        // Searches the original name, never the output, so a translation that contains the keyword
        // is not replaced again. "ROUND 2 FINAL" has its "ROUND" translated and keeps "FINAL".
        for (std::size_t at; (at = roundName.find(word, from)) != std::string::npos; from = at + word.size())
            out.append(roundName, from, at - from).append(text);
        out.append(roundName, from, std::string::npos);
        return out;
    }
    return roundName;
}

}  // namespace Vexmoor
