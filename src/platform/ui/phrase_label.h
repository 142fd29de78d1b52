// A text that shows a phrase in the current language and rewrites itself when the language
// changes. Each frame it compares the localization's change counter with the count it last
// wrote at: no search and no allocation while the language stays.
//
//   Text& play = Kit::MakeLabel(card, "Play", place, "PLAY", 36, ink);
//   PhraseLabel::Attach(play);            // the phrase is the text's own content, "PLAY"
//   PhraseLabel::Attach(caption, "SCORE");
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Platform {

class Text;

class PhraseLabel : public Component {
    POCKET_COMPONENT(PhraseLabel)
public:
    std::string phrase;  // the phrase name; its text in the current language is shown
    Ref<Text> text;      // none: the text on this object

    // Adds a label to `text`'s object showing `phrase` (empty: the text's present content) and
    // writes it at once.
    static PhraseLabel& Attach(Text& text, std::string phrase = {});

    // Shows another phrase, at once.
    void SetPhrase(std::string newPhrase);
    // Writes the phrase's text in the current language.
    void Refresh();

    void Start() override { Refresh(); }
    void LateUpdate() override;

    static void Describe(ClassBuilder<PhraseLabel>& b) {
        b.EngineComponent();
        b.Field("phrase", &PhraseLabel::phrase);
        b.Field("text", &PhraseLabel::text);
        b.Op("SetPhrase", &PhraseLabel::SetPhrase);
        b.Op("Refresh", &PhraseLabel::Refresh);
    }

private:
    std::uint32_t writtenAt_ = 0;
};

}  // namespace Platform
